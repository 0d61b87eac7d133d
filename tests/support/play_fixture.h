// A small playable world for the game's own tests: an offscreen window (so canvases can make textures), an
// engine on a simulated 60 Hz clock with the systems the game runs, in the game's order, and builders for a
// floor, the player's body and a gameplay screen with the movement joystick. Touches go through engine::Input,
// so hit-testing decides who gets them. Nothing is drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "characters/player/first_person_controller.h"
#include "characters/player/first_person_inputs.h"
#include "characters/player/joysticks/joystick_controller.h"
#include "characters/player/joysticks/variable_joystick.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace play {

constexpr int kPlayerLayer = 3;

struct Player {
    engine::Node& body;
    engine::Node& pivot;
    engine::CharacterController& controller;
    Game::Level::Player::FirstPersonInputs& inputs;
    Game::Level::Player::FirstPersonController& look;
};

// The movement joystick as the gameplay screen builds it: a large invisible touch area holding the ring
// ("Background") and its knob ("Handle").
struct Stick {
    engine::Node& canvas;
    engine::Node& area;
    engine::RectTransform& ring;
    engine::RectTransform& knob;
    Game::Level::Player::Joystick2& joystick;
};

class PlayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    PlayFixture() : _window(MakeWindow()) {
        screen.size = {1280, 720};
        screen.drawThisFrame = false;
        world.SetSystem<engine::Screen>(&screen);
        input = &engine.AddSystem(std::make_unique<engine::Input>());
        engine.AddSystem(std::make_unique<engine::Physics>(engine));
        engine.AddSystem(std::make_unique<engine::Navigation>(engine));
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        engine.AddSystem(std::make_unique<engine::AnimationSystem>());
        engine.AddSystem(std::make_unique<engine::Audio>(engine));
        engine.AddSystem(std::make_unique<engine::Renderer>(world));
        ui = &engine.AddSystem(std::make_unique<engine::UiSystem>(world, *input));
        // Built asleep, as a scene under construction is; Wake() starts it.
        level.SetActive(false);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrame);
            engine.Frame();
        }
    }
    void Seconds(float seconds) { Frame(int(std::lround(seconds * 60))); }
    void Wake() {
        level.SetActive(true);
        Frame();
    }

    // ---- building
    engine::Node& Floor() {
        engine::Node& floor = level.AddChild("Floor");
        floor.SetLocalPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>(engine::Vec3(60, 1, 60));
        return floor;
    }

    // The player's body as the level builds it: feet at `feet`, a pitching pivot at eye height holding the
    // main camera, ground checks that ignore the body itself.
    Player MakePlayer(engine::Vec3 feet = {0, 0.08f, 0}) {
        using namespace Game::Level::Player;
        engine::Node& body = level.AddChild("Player");
        body.SetLayer(kPlayerLayer);
        body.SetLocalPosition(feet);
        auto& controller = body.AddComponent<engine::CharacterController>();
        controller.SetRadius(0.3f);
        controller.SetHeight(1.7f);
        controller.SetCenter({0, 0.85f, 0});
        controller.SetStepOffset(0.25f);
        auto& inputs = body.AddComponent<FirstPersonInputs>();
        engine::Node& pivot = body.AddChild("PlayerCameraRoot");
        pivot.SetLocalPosition({0, 1.6f, 0});
        engine::Node& eye = pivot.AddChild("MainCamera");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
        auto& look = body.AddComponent<FirstPersonController>();
        look.CameraTarget = &pivot;
        look.GroundLayers = ~(1u << kPlayerLayer);
        return {body, pivot, controller, inputs, look};
    }

    // Scrolls the scroll view holding `node` in steps of `step` of its length until the node shows whole.
    void Reveal(engine::Node& node, float step = 0.02f) {
        auto* scroll = node.GetComponentInParent<engine::ScrollView>();
        if (!scroll) return;
        engine::RectTransform* rect = node.GetComponent<engine::RectTransform>();
        engine::RectTransform* view = scroll->GetNode().GetComponent<engine::RectTransform>();
        for (int i = 0; i < 200; ++i) {
            ui->UpdateLayout();
            const engine::Rect r = rect->ScreenRect(), v = view->ScreenRect();
            if (r.Intersect(v) == r) return;
            const float up = r.min.y < v.min.y ? 1.f : -1.f;
            engine::Vec2 n = scroll->NormalizedPosition();
            scroll->SetNormalizedPosition({n.x, std::clamp(n.y - up * step, 0.f, 1.f)});
        }
    }
    // Draws a frame into $QV_LOOK_DIR/`file` for a person to judge; nothing when that is not set.
    void LookShot(const std::string& file) {
        const char* look = std::getenv("QV_LOOK_DIR");
        if (!look) return;
        screen.drawThisFrame = true;
        Frame();
        engine::WritePng(world.System<engine::Renderer>().ReadScreen(), std::filesystem::path(look) / file);
        screen.drawThisFrame = false;
    }

    // A screen canvas filling the window (reference 1920×1080, scaled by height).
    engine::Node& ScreenCanvas(const std::string& name, int sortingOrder = 0) {
        engine::Node& node = level.AddChild(name);
        node.AddComponent<engine::RectTransform>();
        auto& canvas = node.AddComponent<engine::Canvas>();
        canvas.SetScreenMatch(engine::Canvas::ScreenMatch::Match, 1.0f);
        canvas.SetSortingOrder(sortingOrder);
        return node;
    }

    // A box of `size` reference pixels, its lower-left corner `offset` from the parent's lower-left corner.
    static engine::RectTransform& Box(engine::Node& parent, const std::string& name, engine::Vec2 offset,
                                      engine::Vec2 size) {
        engine::RectTransform& rect = engine::AddUiNode(parent, name);
        rect.Set({0, 0}, {0, 0}, {0, 0}, offset, size);
        return rect;
    }
    // A box that takes touches (an invisible image).
    static engine::RectTransform& TouchBox(engine::Node& parent, const std::string& name, engine::Vec2 offset,
                                           engine::Vec2 size) {
        engine::RectTransform& rect = Box(parent, name, offset, size);
        auto& image = rect.GetNode().AddComponent<engine::Image>();
        image.SetColor(engine::Color(1, 1, 1, 0));
        image.SetRaycastTarget(true);
        return rect;
    }

    // The gameplay screen's joystick at the bottom left: a 560 touch area with a 250 ring (at 1280×720 its centre
    // is at pixel (206.7, 180) and its radius 83.3 pixels); a VariableJoystick is linked to `body`'s walking
    // input when given.
    template <class Kind = Game::Level::Player::VariableJoystick>
    Stick MakeStick(Game::Level::Player::FirstPersonController* body = nullptr) {
        using namespace Game::Level::Player;
        engine::Node& canvas = ScreenCanvas("GameplayHud");
        engine::RectTransform& area = TouchBox(canvas, "UiVirtualJoystick", {40, 30}, {560, 560});
        engine::RectTransform& ring = engine::AddUiNode(area.GetNode(), "Background");
        ring.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-10, -40}, {250, 250});
        ring.GetNode().AddComponent<engine::Image>().SetRaycastTarget(false);
        engine::RectTransform& knob = engine::AddUiNode(ring.GetNode(), "Handle");
        knob.SetSizeDelta({110, 110});
        knob.GetNode().AddComponent<engine::Image>().SetRaycastTarget(false);
        auto& joystick = area.GetNode().AddComponent<Kind>();
        joystick.background = &ring;
        joystick.handle = &knob;
        if constexpr (std::is_same_v<Kind, VariableJoystick>) {
            if (body) {
                auto& link = canvas.AddComponent<JoystickController>();
                link.firstPersonController = body;
                link.variableJoystick = &joystick;
            }
        }
        return {canvas, area.GetNode(), ring, knob, joystick};
    }

    // ---- touches (window pixels, bottom-left origin), queued for the next frame
    void Down(std::int32_t finger, engine::Vec2 at) { input->FingerDown(finger, at); }
    void MoveTo(std::int32_t finger, engine::Vec2 at) { input->FingerMove(finger, at); }
    void Up(std::int32_t finger) { input->FingerUp(finger); }
    void Cancel(std::int32_t finger) { input->FingerCancel(finger); }
    // The same, each followed by one frame.
    void Press(std::int32_t finger, engine::Vec2 at) {
        Down(finger, at);
        Frame();
    }
    void DragTo(std::int32_t finger, engine::Vec2 at) {
        MoveTo(finger, at);
        Frame();
    }
    void Lift(std::int32_t finger) {
        Up(finger);
        Frame();
    }

    static engine::Vec2 Centre(const engine::RectTransform& rect) { return rect.ScreenRect().Center(); }

private:
    static std::unique_ptr<engine::Window> MakeWindow() {
        engine::WindowOptions options;
        options.offscreen = true;
        options.size = {1280, 720};
        return std::make_unique<engine::Window>(options);
    }

    std::unique_ptr<engine::Window> _window;  // first made, last gone: the GL context outlives the engine

protected:
    engine::Screen screen;  // read by the engine's systems, so it outlives them
    std::unique_ptr<engine::SimulatedClock> _clock = std::make_unique<engine::SimulatedClock>(0);
    engine::SimulatedClock& clock = *_clock;  // owned by the engine from here on
    engine::Engine engine{std::move(_clock), 7};
    engine::World& world = engine.GetWorld();
    engine::Input* input = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::Node& level = world.CreateScene("play", 0).CreateNode("Level");
};

}  // namespace play
