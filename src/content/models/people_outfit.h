// Dresses a pooled figure afresh each time it comes out of the pool: a look drawn from the engine's random source
// (so a seeded game meets the same people), its part meshes swapped in and its build applied. The looks' meshes
// are made once and shared by every copy of the figure.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Mesh;
class MeshRenderer;
class Node;
}  // namespace engine

namespace content::models {

struct PersonLook;

class PersonOutfit final : public engine::ComponentOf<PersonOutfit> {
public:
    struct Look {
        std::vector<std::shared_ptr<engine::Mesh>> parts;  // one per kPersonParts entry
        std::vector<std::shared_ptr<engine::Mesh>> far;    // their stand-ins for afar
        float height = 1;
    };

    // ---- set by whoever builds the figure
    std::shared_ptr<const std::vector<Look>> looks;
    std::vector<engine::Weak<engine::MeshRenderer>> parts;  // in kPersonParts order
    engine::Weak<engine::Node> model;                       // takes the build's scale
    engine::Weak<engine::Animator> animator;                // slowed for taller people, so strides keep pace

    // The meshes of every look in `looks`, in that order.
    static std::shared_ptr<const std::vector<Look>> MakeLooks(const std::vector<const PersonLook*>& looks);
    // Wires the outfit to a figure built by BuildPerson below `root`.
    void Wire(engine::Node& root);

    // Puts on look `index` (wrapped into range); -1 before the first.
    void Dress(int index);
    int Current() const { return _current; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    int _current = -1;
};

}  // namespace content::models
