// The store's sections: at start the module hides the blocks of the sections the save owns (whatever that list
// holds) and shows the rooms behind them; an unlock plays the block's clip and hides it once the clip is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/core/clock.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/injection.h"
#include "world/expand/expand_store_module.h"
#include "world/hub/hub_fixture.h"

namespace Game::Level::Modules {
namespace {

// Runs the store module against a level built by hand, in which each block stands in front of a
// hidden room. The constructor gives the engine its routines and animation, puts the injector and
// the hub into the root context and fills in an empty block dictionary. A test then adds blocks,
// starts the module, asks for unlocks and moves simulated time with Seconds, while Open and Closed
// read the outcome from the nodes. Each test also disposes the module it started.
class ExpandStoreTest : public Managers::HubFixture {
protected:
    static constexpr float kClip = 0.5f;

    ExpandStoreTest() {
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::AnimationSystem>());
        root->Install(std::make_shared<Injection::Injector>(root));
        root->InstallByType<Managers::GameManager>(*hub);
        // The dictionary is optional and must hold a value before AddBlock writes through it.
        view.BlockStoreDictionary.emplace();
    }

    struct Section {
        StoreBlockHelper* block;
        engine::Node* room;
    };
    // A block of `key` with the room behind it; with an animation when `animated`, holding the key's clip when
    // `withClip`.
    Section AddBlock(int key, bool animated = true, bool withClip = true) {
        engine::Node& room = level.AddChild("Room");
        // A section begins closed: its room is off and its block is on.
        room.SetActive(false);
        engine::Node& node = level.AddChild("Block");
        auto& block = node.AddComponent<StoreBlockHelper>();
        block.SetRoom(&room);
        if (animated) {
            auto& animation = node.AddComponent<engine::Animation>();
            // Without the right clip the animation still gets one, but under a name that an unlock
            // of this key does not look for: block 2 carries the clip named for 102.
            const int clipKey = withClip ? key : key + 100;
            auto clip = std::make_shared<engine::AnimationClip>(StoreBlockHelper::ClipName(clipKey), kClip);
            clip->AddPosition("", {{0, engine::Vec3(0)}, {kClip, engine::Vec3(0, -3, 0)}});
            animation.AddClip(clip);
            block.SetAnimation(&animation);
        }
        view.BlockStoreDictionary->Set(key, &block);
        sections[key] = {&block, &room};
        return sections[key];
    }
    // The order matters. The module must have its dependencies injected before Initialize, which
    // reads the save to decide what is open, so a test sets up its blocks and owned keys before
    // calling this.
    std::shared_ptr<ExpandStoreModule> StartModule() {
        auto module = std::make_shared<ExpandStoreModule>(&view);
        root->Get<Injection::Injector>().Inject(*module);
        module->Initialize();
        return module;
    }
    // Both halves must hold. While a clip plays, the room already shows and the block still
    // stands, so the section is neither Open nor Closed.
    bool Open(int key) {
        const Section& s = sections.at(key);
        return !s.block->GetNode().ActiveSelf() && s.room->ActiveSelf();
    }
    bool Closed(int key) {
        const Section& s = sections.at(key);
        return s.block->GetNode().ActiveSelf() && !s.room->ActiveSelf();
    }
    // Moves time in steps of a sixtieth of a second, advancing the clock before each frame so that
    // the frame sees the new time. Rounding keeps a product just under a whole number from losing
    // a frame: 0.05 s is 3 frames and 0.1 s is 6.
    void Seconds(double seconds) {
        auto& clock = static_cast<engine::SimulatedClock&>(engine.GetClock());
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
    }

    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    // The scene, level and view are each made from the one before, so these members must keep
    // their order.
    engine::Scene& scene = engine.GetWorld().CreateScene("level");
    engine::Node& level = scene.CreateNode("Level");
    ExpandStoreModuleView& view = level.AddComponent<ExpandStoreModuleView>();
    std::map<int, Section> sections;
};

TEST_F(ExpandStoreTest, AtStartTheOwnedSectionsAreOpenWithoutTheirClipsAndTheOthersClosed) {
    struct Case {
        const char* what;
        std::optional<std::vector<int>> owned;
    };
    // Keys 0 and 7 have no block and must be passed over without upsetting the keys beside them;
    // the order of the list does not matter either, as 2 before 1 shows.
    const Case cases[] = {
        {"no list", std::nullopt},
        {"an empty list", std::vector<int>{}},
        {"the new store's key, which has no block", std::vector<int>{0}},
        {"the first", std::vector<int>{1}},
        {"both", std::vector<int>{2, 1}},
        {"the second alone", std::vector<int>{2}},
        {"the first and third, with keys unknown", std::vector<int>{7, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sections.clear();
        // Nodes from the previous case stay in the level, but a new dictionary keeps the next
        // module from seeing them.
        view.BlockStoreDictionary.emplace();
        for (int key : {1, 2, 3}) AddBlock(key);
        Data().GrowthKeysActive = c.owned;
        auto module = StartModule();
        // A missing list is expected to behave like an empty one: everything stays closed.
        const std::vector<int> owned = c.owned.value_or(std::vector<int>{});
        for (int key : {1, 2, 3}) {
            const bool isOwned = std::find(owned.begin(), owned.end(), key) != owned.end();
            EXPECT_EQ(Open(key), isOwned) << "section " << key;
            EXPECT_EQ(Closed(key), !isOwned) << "section " << key;
            auto* animation = sections[key].block->GetNode().GetComponent<engine::Animation>();
            EXPECT_FALSE(animation->IsPlaying()) << "no clip plays at start";
        }
        module->Dispose();
    }
}

TEST_F(ExpandStoreTest, AnUnlockPlaysTheClipAndHidesTheBlockOnceItIsOver) {
    AddBlock(1);
    AddBlock(2);
    auto module = StartModule();
    ASSERT_EQ(ExpandStoreModule::Instance(), module.get());

    module->PlayAnimationUnlock(1);
    auto* animation = sections[1].block->GetNode().GetComponent<engine::Animation>();
    EXPECT_TRUE(animation->IsPlaying(StoreBlockHelper::ClipName(1)));
    EXPECT_TRUE(sections[1].room->ActiveSelf()) << "the room shows as the wall starts to open";
    EXPECT_TRUE(sections[1].block->GetNode().ActiveSelf()) << "the block stands while its clip plays";
    // 100 ms, the clip, 100 ms more.
    Seconds(0.1 + kClip + 0.05);
    // Of the 0.1 + 0.5 + 0.1 = 0.7 s an unlock takes, 0.65 s have passed, so the block must still
    // stand. The next 0.1 s ends at 0.75 s, past the limit.
    EXPECT_TRUE(sections[1].block->GetNode().ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(Closed(2)) << "the other section is untouched";

    // Unknown keys and a block already gone change nothing.
    module->PlayAnimationUnlock(9);
    module->PlayAnimationUnlock(1);
    // Longer than a whole unlock, so a clip wrongly started by either call would have had its
    // effect by now.
    Seconds(1);
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(Closed(2));
    module->Dispose();
    EXPECT_EQ(ExpandStoreModule::Instance(), nullptr);
}

TEST_F(ExpandStoreTest, WithoutAnAnimationTheBlockGoesAtOnceAndWithoutItsClipAfter100Ms) {
    AddBlock(1, false);
    AddBlock(2, true, false);
    auto module = StartModule();
    module->PlayAnimationUnlock(1);
    // Read before any frame has run: with no animation there is nothing to wait for.
    EXPECT_TRUE(Open(1));

    module->PlayAnimationUnlock(2);
    EXPECT_TRUE(sections[2].room->ActiveSelf());
    Seconds(0.05);
    // At 0.05 s the block stands and at 0.15 s it is gone, well before the 0.5 s that a clip would
    // have taken.
    EXPECT_TRUE(sections[2].block->GetNode().ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(Open(2));
    module->Dispose();
}

TEST_F(ExpandStoreTest, ADelayedUnlockWaitsItsTimeOnTheModuleItself) {
    // A block without an animation opens at once, so the only time measured here is the delay
    // itself.
    AddBlock(1, false);
    auto module = StartModule();
    module->PlayAnimationUnlockAfter(std::chrono::milliseconds(100), 1);
    EXPECT_TRUE(Closed(1));
    Seconds(0.05);
    EXPECT_TRUE(Closed(1));
    Seconds(0.1);
    EXPECT_TRUE(Open(1));

    // A module that has gone before its wait is over opens nothing.
    AddBlock(2, false);
    module->PlayAnimationUnlockAfter(std::chrono::milliseconds(100), 2);
    module->Dispose();
    module.reset();
    // Three times the delay, enough for the wait to end if it had outlived the module.
    Seconds(0.3);
    EXPECT_TRUE(Closed(2));
}

}  // namespace
}  // namespace Game::Level::Modules
