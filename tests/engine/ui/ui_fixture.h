// A small game for canvas tests: an engine on a simulated clock with Input and the canvas system, a screen of
// a chosen size (not drawn unless a test draws), the standard fonts, and ways to build boxes and to touch them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

struct UiFixture : ::testing::Test {
    Screen screen;  // outlives the engine, which reads it
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    World& world = engine.GetWorld();
    Input& input = engine.AddSystem(std::make_unique<Input>());
    UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(world, input));
    Scene& scene = world.CreateScene("ui", 0);

    UiFixture() {
        screen.size = {1920, 1080};
        screen.drawThisFrame = false;
        world.SetSystem<Screen>(&screen);
        ui.LoadStandardFonts();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            static_cast<SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
            engine.Frame();
        }
    }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        Node& n = scene.CreateNode(name);
        n.AddComponent<RectTransform>();
        Canvas& c = n.AddComponent<Canvas>();
        c.SetSortingOrder(order);
        return c;
    }

    // A box under `parent`: anchors, pivot, position and size in one go.
    static RectTransform& Box(Node& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                              Vec2 position, Vec2 size) {
        RectTransform& rt = AddUiNode(parent, name);
        rt.Set(anchorMin, anchorMax, pivot, position, size);
        return rt;
    }
    static RectTransform& Centered(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
        return Box(parent, name, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), position, size);
    }

    struct Clicks {
        int count = 0;
    };
    // A button with an image, counting its clicks into `clicks`.
    static Button& MakeButton(Node& parent, const std::string& name, Vec2 position, Vec2 size, Clicks& clicks,
                              const std::string& text = {}) {
        RectTransform& rt = Centered(parent, name, position, size);
        Image& image = rt.GetNode().AddComponent<Image>();
        Button& b = rt.GetNode().AddComponent<Button>();
        b.targetGraphic = &image;
        b.onClick.Connect([&clicks] { ++clicks.count; });
        if (!text.empty()) {
            RectTransform& lr = AddUiNode(rt.GetNode(), name + " Label");
            lr.Stretch();
            Label& l = lr.GetNode().AddComponent<Label>();
            l.SetText(text);
            l.SetRaycastTarget(false);
        }
        return b;
    }

    // Screen pixels of a canvas point on the screen canvas (origin bottom-left).
    Vec2 Center(const RectTransform& rt) const { return rt.ScreenRect().Center(); }

    void Tap(Vec2 p, std::int32_t finger = 1) {
        input.FingerDown(finger, p);
        Frame();
        input.FingerUp(finger);
        Frame();
    }
};

}  // namespace engine::testing
