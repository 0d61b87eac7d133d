// The customer the customer module's pool copies: a figure dressed afresh from the customers' looks each time it
// comes out of the pool, with its customer view, animator, navigation agent, basket, cash note, card and bubble.
// Needs a current GL context.
#pragma once

namespace engine {
class Node;
}

namespace content::templates {

// Built inactive under `storage` (which must be inactive too, or the template would walk); `walkSpeed` in metres
// per second, the speed the walking clips keep pace with.
engine::Node& CustomerTemplate(engine::Node& storage, float walkSpeed);

}  // namespace content::templates
