// Buttons on a screen canvas, built as the game's theme builds them: a box with a touchable back image, a UI
// button and the press feedback that shrinks the box.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/selectable.h"
#include "hud/widgets/item_ipoint.h"
#include "support/play_fixture.h"

namespace play {

class WidgetTest : public PlayFixture {
protected:
    struct Built {
        engine::Node& node;
        engine::Button& button;
    };

    // A 200×120 button whose lower-left corner is at `offset` reference pixels; clicks are journaled by name.
    template <class Feedback = Game::UI::ItemIPointBtn>
    Built MakeButton(const std::string& name, engine::Vec2 offset) {
        engine::RectTransform& box = Box(canvas, name, offset, {200, 120});
        engine::RectTransform& back = engine::AddUiNode(box.GetNode(), "Back");
        back.Stretch();
        back.GetNode().AddComponent<engine::Image>().SetRaycastTarget(true);
        auto& button = box.GetNode().AddComponent<engine::Button>();
        button.onClick.Connect([this, name] { journal.push_back("click " + name); });
        if constexpr (!std::is_same_v<Feedback, void>) {
            auto& feedback = box.GetNode().AddComponent<Feedback>();
            feedback.button = &button;
            feedback.objTargetScale = &box.GetNode();
        }
        return {box.GetNode(), button};
    }

    // Screen pixels of the middle of a built box.
    engine::Vec2 Middle(const Built& b) const { return Centre(*b.node.GetComponent<engine::RectTransform>()); }
    static float ScaleOf(const Built& b) { return b.node.LocalScale().x; }

    engine::Node& canvas = ScreenCanvas("Hud");
    std::vector<std::string> journal;
};

}  // namespace play
