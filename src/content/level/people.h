// Where the customers come and go: the customer module's view on the level's root with its pool of customers,
// the spawn point at the left end of the street and the exit at the right (people walk the pavement past the
// shop), and inside the door the stack of baskets with the spot a new shopper walks to first,
// "BasketTakingPosition".
#pragma once

namespace engine {
class Node;
}

namespace content::level {

// Adds the CustomerModuleView to `root` (the node that carries the LevelView) with its points and pool; the
// customer template is built under an inactive "PeopleTemplates" on first use. Call before the LevelView is made.
void BuildPeople(engine::Node& root);

}  // namespace content::level
