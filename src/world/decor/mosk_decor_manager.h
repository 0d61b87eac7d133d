// The level's repaintable surfaces in three groups: floors (Sans), walls (Tuongs) and ceilings (Trans). The
// walls of the store sections are listed on the expansion module's view instead. One per level: the first made
// is the instance, and a later one neither replaces it nor is destroyed.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Game::Level::Decor {

class ItemDecorTexObject;

class MoskDecorManager final : public engine::ComponentOf<MoskDecorManager> {
public:
    using Surfaces = std::vector<engine::Weak<ItemDecorTexObject>>;

    MoskDecorManager() = default;
    // Authored lists.
    MoskDecorManager(Surfaces sans, Surfaces tuongs, Surfaces trans)
        : _sans(std::move(sans)), _tuongs(std::move(tuongs)), _trans(std::move(trans)) {}

    // The cached instance; before any has woken, the first one in the loaded scenes (then cached). None when
    // the level has none, and before any game runs.
    static MoskDecorManager* Instance();

    const Surfaces& Sans() const { return _sans; }
    const Surfaces& Tuongs() const { return _tuongs; }
    const Surfaces& Trans() const { return _trans; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Surfaces _sans, _tuongs, _trans;
};

}  // namespace Game::Level::Decor
