// A sign printed on one side only, such as the shop's name over the front: its words show only to a camera on the
// side they face (the sign's -Z), so that from inside the shop they never read backwards through the wall.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace content::level {

class OneSidedSign final : public engine::ComponentOf<OneSidedSign> {
public:
    OneSidedSign();
    void LateUpdate() override;

    engine::Weak<engine::Node> face;  // what is printed: hidden from behind

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace content::level
