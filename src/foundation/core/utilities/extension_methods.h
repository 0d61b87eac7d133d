// Helpers on scene objects and collections used throughout the HUD and the world.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"

namespace Game::Core {

struct ExtensionMethods {
    // Sets the object's own active flag only when the object exists and the flag differs (a change of
    // activation wakes and notifies a whole subtree, so setting it to what it is must cost nothing).
    static void SetActiveIfNot(engine::Node* node, bool active) {
        if (node && node->ActiveSelf() != active) node->SetActive(active);
    }
    static void SetActiveIfNot(const engine::Weak<engine::Node>& node, bool active) {
        SetActiveIfNot(node.Get(), active);
    }

    // The first node of that name: the given one, then its children depth first.
    static engine::Node* FindChildRecursive(engine::Node& node, std::string_view name) {
        if (node.Name() == name) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (engine::Node* found = FindChildRecursive(node.Child(i), name)) return found;
        return nullptr;
    }

    // A uniformly chosen element, from the engine's random source or a given one; none when empty.
    template <class C>
    static auto GetRandom(const C& collection, engine::Random& random)
        -> std::optional<std::decay_t<decltype(*std::begin(collection))>> {
        auto count = std::distance(std::begin(collection), std::end(collection));
        if (count <= 0) return std::nullopt;
        auto it = std::begin(collection);
        std::advance(it, random.Range(0, int(count)));
        return *it;
    }
    template <class C>
    static auto GetRandom(const C& collection) {
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) throw std::logic_error("no game is running");
        return GetRandom(collection, engine->GetRandom());
    }

    // The last `count` elements in order (all of them when fewer; none for a count of 0 or less).
    template <class C>
    static auto TakeLast(const C& collection, int count) {
        std::vector<std::decay_t<decltype(*std::begin(collection))>> out(std::begin(collection), std::end(collection));
        std::size_t keep = count <= 0 ? 0 : std::min(out.size(), std::size_t(count));
        out.erase(out.begin(), out.end() - std::ptrdiff_t(keep));
        return out;
    }
};

}  // namespace Game::Core
