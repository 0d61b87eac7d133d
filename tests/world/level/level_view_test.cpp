// The level view switches the store lights and plays the light switch's clip when its object has one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"

namespace Game::Level {
namespace {

// Builds a level node with lamps and a light switch, then checks what LevelView does to them. A
// test fills refs through AddLamps and AddSwitch before passing it to the view it creates, since
// the view finds its lamps and switch there. Time is simulated and moves only in Frames, so a clip
// that has started keeps playing until a test runs enough frames. The animation system is added by
// hand, in the constructor, before any node exists.
struct LevelViewTest : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("level");
    engine::Node& root = scene.CreateNode("Level");
    LevelView::References refs;

    LevelViewTest() { engine.AddSystem(std::make_unique<engine::AnimationSystem>()); }

    void AddLamps(int count) {
        for (int i = 0; i < count; ++i)
            refs.storeLights.emplace_back(&root.AddChild("Lamp").AddComponent<engine::Light>());
    }
    // The switch's item, with its two clips when `animated`.
    Entity::ItemView& AddSwitch(bool animated) {
        engine::Node& node = root.AddChild("LightSwitch");
        if (animated) {
            auto& animation = node.AddComponent<engine::Animation>();
            for (const char* name : {"LightSwitch_On", "LightSwitch_Off"}) {
                auto clip = std::make_shared<engine::AnimationClip>(name, 0.25f);
                clip->AddRotation("", {{0, engine::Quat(1, 0, 0, 0)}, {0.25f, engine::Quat(0, 1, 0, 0)}});
                animation.AddClip(clip);
            }
        }
        auto& view = node.AddComponent<Entity::ItemView>();
        refs.lightSwitchView = &view;
        return view;
    }
    void Frames(int n) {
        // The cast holds because the fixture builds its engine with a SimulatedClock. Changing the
        // clock there means changing this too.
        auto& clock = static_cast<engine::SimulatedClock&>(engine.GetClock());
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so each frame sees 1/60 s gone by. Without it
            // the clips would never advance.
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
    }
    // Dereferences each lamp, so it's only for views whose lamps all still exist. With no lamps it
    // returns true, so a test must add some for the answer to mean anything.
    static bool AllEnabled(const LevelView& view, bool on) {
        for (const auto& lamp : view.StoreLights())
            if (lamp->Enabled() != on) return false;
        return true;
    }
};

TEST_F(LevelViewTest, SwitchesEveryStoreLightAndPlaysTheMatchingClipEachTime) {
    AddLamps(3);
    Entity::ItemView& lightSwitch = AddSwitch(true);
    auto& view = root.AddComponent<LevelView>(refs);
    auto* animation = lightSwitch.GetNode().GetComponent<engine::Animation>();
    EXPECT_FALSE(view.IsLightOn());

    // The view already reports its light as off, yet the call still disables the lamps and plays
    // the clip.
    view.SetStoreLightOnOff(false);
    EXPECT_TRUE(AllEnabled(view, false));
    EXPECT_FALSE(view.IsLightOn());
    EXPECT_TRUE(animation->IsPlaying("LightSwitch_Off"));

    view.SetStoreLightOnOff(true);
    EXPECT_TRUE(AllEnabled(view, true));
    EXPECT_TRUE(view.IsLightOn());
    EXPECT_TRUE(animation->IsPlaying("LightSwitch_On"));
    // 30 frames are 0.5 s, twice the clip's 0.25 s, so it has ended by the next check.
    Frames(30);
    EXPECT_FALSE(animation->IsPlaying());
    view.SetStoreLightOnOff(true);  // on again: the clip plays again, the lights stay on
    EXPECT_TRUE(animation->IsPlaying("LightSwitch_On"));
    EXPECT_TRUE(AllEnabled(view, true));
}

TEST_F(LevelViewTest, WithoutAnAnimationOrASwitchTheLightsStillSwitch) {
    AddLamps(2);
    // This switch has an item view but no Animation component, so there is no clip to play.
    AddSwitch(false);
    auto& plain = root.AddComponent<LevelView>(refs);
    plain.SetStoreLightOnOff(false);
    EXPECT_TRUE(AllEnabled(plain, false));

    LevelView::References none;
    // The second view drives the same lamps but has no switch at all. The first view left them
    // off, so turning them on here is a visible change.
    none.storeLights = refs.storeLights;
    auto& bare = root.AddChild("Other").AddComponent<LevelView>(none);
    bare.SetStoreLightOnOff(true);
    EXPECT_TRUE(AllEnabled(bare, true));
    EXPECT_TRUE(bare.IsLightOn());
    EXPECT_EQ(bare.LightSwitchView(), nullptr);
    EXPECT_FLOAT_EQ(bare.YShelfOffset(), 0.7f);

    refs.storeLights.front()->GetNode().Destroy();  // a lamp that is gone is passed over
    // The frame lets the destruction take effect before the view walks its lamps again.
    Frames(1);
    bare.SetStoreLightOnOff(false);
    // Only the surviving lamp is read. AllEnabled would also dereference the front one, whose node
    // was destroyed.
    EXPECT_FALSE(bare.StoreLights().back()->Enabled());
}

}  // namespace
}  // namespace Game::Level
