/*
 * Opens a section by showing its room and hiding the block's own node, at once or after an unlock
 * clip. PlayAnimationUnlock starts the clip and hands over to HideAfterClip, which waits it out
 * and ends in SetUnLockBlock, so both ways leave the same state. The dictionary finds a block by
 * its growth key through a linear search of weak references.
 */
#include "world/expand/store_block_helper.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/scene/node.h"

namespace Game::Level::Modules {

// Key 3 gives UnlockBlock_3, which must match the clip's name in the animation.
std::string StoreBlockHelper::ClipName(int key) { return fmt::format("UnlockBlock_{}", key); }

void StoreBlockHelper::SetAnimation(engine::Animation* animation) { _animation = animation; }

void StoreBlockHelper::SetRoom(engine::Node* room) { _room = room; }

void StoreBlockHelper::ShowRoom() {
    if (engine::Node* room = _room.Get()) room->SetActive(true);
}

void StoreBlockHelper::SetUnLockBlock() {
    ShowRoom();
    GetNode().SetActive(false);
}

void StoreBlockHelper::PlayAnimationUnlock(int key) {
    engine::Animation* animation = _animation.Get();
    // A block already gone has nothing left to show.
    if (!animation || !GetNode().ActiveInHierarchy()) {
        SetUnLockBlock();
        return;
    }
    ShowRoom();
    const std::string clip = ClipName(key);
    animation->Play(clip);
    HideAfterClip(clip);
}

// The name is taken by value, because the caller's local string is gone while this is suspended.
engine::Task StoreBlockHelper::HideAfterClip(std::string clipName) {
    co_await engine::Delay(kSettleTime);
    engine::Animation* animation = _animation.Get();
    const engine::AnimationClip* clip = animation ? animation->GetClip(clipName) : nullptr;
    if (clip) {
        // The length is cut to whole milliseconds, so 1.2345 becomes 1234. A missing clip skips
        // this and the block is hidden after the first wait.
        const auto length = std::chrono::milliseconds(int(clip->Length() * 1000));
        co_await engine::Delay(length);
        co_await engine::Delay(kSettleTime);
    }
    SetUnLockBlock();
}

void StoreBlockHelper::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_animation);
    map.Remap(_room);
}

// Keeps one entry for each key: setting a key again replaces its block.
void BlockStoreDictionary::Set(int key, StoreBlockHelper* block) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [key](const auto& e) { return e.first == key; });
    if (it == _entries.end())
        _entries.emplace_back(key, block);
    else
        it->second = block;
}

StoreBlockHelper* BlockStoreDictionary::Find(int key) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [key](const auto& e) { return e.first == key; });
    return it == _entries.end() ? nullptr : it->second.Get();
}

void BlockStoreDictionary::RemapReferences(const engine::CloneMap& map) {
    for (auto& entry : _entries) map.Remap(entry.second);
}

}  // namespace Game::Level::Modules
