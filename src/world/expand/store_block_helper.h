// What closes off a store section until it is bought: a wall (and whatever goes with it) standing where the floor
// will extend. Hidden for good once the section is owned, at once or after its unlock clip. A block is never shown
// again.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"

namespace engine {
class Animation;
class Node;
}  // namespace engine

namespace Game::Level::Modules {

class StoreBlockHelper final : public engine::ComponentOf<StoreBlockHelper> {
public:
    // Before the clip is looked up, and again after it has played out.
    static constexpr std::chrono::milliseconds kSettleTime{100};

    // The clip that opens the section of growth key `key`: "UnlockBlock_{key}".
    static std::string ClipName(int key);

    // ---- authored (both optional)
    // Plays the unlock clip.
    void SetAnimation(engine::Animation* animation);
    // The section behind the block (its lamps, bands, fittings): kept out of the world while the block stands,
    // shown as soon as it starts to open.
    void SetRoom(engine::Node* room);

    // Hides the block now and shows the room behind it.
    void SetUnLockBlock();
    // Plays "UnlockBlock_{key}" and hides the block 100 ms + the clip + 100 ms after it starts; without an
    // animation, hides it now; when the clip is missing, 100 ms after the start.
    void PlayAnimationUnlock(int key);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Task HideAfterClip(std::string clipName);
    void ShowRoom();

    engine::Weak<engine::Animation> _animation;
    engine::Weak<engine::Node> _room;
};

// The block of each store section, by growth key.
class BlockStoreDictionary {
public:
    // Adds or replaces the block of `key`.
    void Set(int key, StoreBlockHelper* block);
    // None when the key has no block or its block is gone.
    StoreBlockHelper* Find(int key) const;
    std::size_t Count() const { return _entries.size(); }

    void RemapReferences(const engine::CloneMap& map);

private:
    std::vector<std::pair<int, engine::Weak<StoreBlockHelper>>> _entries;
};

}  // namespace Game::Level::Modules
