// A store that grows by touches: the shop window's Manager tab, its cards and their buttons, scrolled into view.
#pragma once

#include <fmt/core.h>

#include <fstream>
#include <string>
#include <vector>

#include "checkout_journey.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace journeys {

class GrowJourney : public CheckoutJourney {
protected:
    // The saved game each journey starts from.
    virtual Game::Domain::GameData Save() = 0;

    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "remote-config.json") << R"({"RemoteInGameConfig": {"DayInRealTime": 4}})";
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(Save());
    }

    void OpenManager() {
        Play("tap \"Shop\"\nwait 0.6\ntap \"Manager\"\nwait 0.6");
        ASSERT_TRUE(Hub().IsStoreUI());
    }
    void CloseShop() {
        if (Hub().IsStoreUI()) Play("tap \"BtnClose\"\nwait 0.8");
    }
    // The card (a row with a button) whose label reads `title`, and a real tap on its button `button`, scrolled
    // into view by a drag first when the list has to move.
    void TapOnCard(const std::string& title, const std::string& button) {
        engine::Node* card = CardTitled(title);
        ASSERT_NE(card, nullptr) << "no card \"" << title << "\" shown";
        engine::Node* target = card->FindDescendant(button);
        ASSERT_NE(target, nullptr) << title << " has no " << button;
        ScrollIntoView(*target);
        const engine::Vec2 at = target->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.4", at.x, at.y));
    }
    engine::Node* CardTitled(const std::string& title) {
        for (auto* label : World().FindObjectsOfType<engine::Label>())
            if (label->IsActiveAndEnabled() && label->PlainText() == title)
                for (engine::Node* up = label->GetNode().Parent(); up; up = up->Parent())
                    if (up->Name().ends_with("Card")) return up;
        return nullptr;
    }
    // Drags the list under `node` until the node lies inside it.
    void ScrollIntoView(engine::Node& node) {
        auto* scroll = node.GetComponentInParent<engine::ScrollView>();
        if (!scroll) return;
        auto* view = scroll->GetNode().GetComponent<engine::RectTransform>();
        auto* rect = node.GetComponent<engine::RectTransform>();
        for (int i = 0; i < 12; ++i) {
            World().GetSystem<engine::UiSystem>()->UpdateLayout();
            const engine::Rect r = rect->ScreenRect(), v = view->ScreenRect();
            if (r.Intersect(v) == r) return;
            const engine::Vec2 from = v.Center();
            const float dy = r.min.y < v.min.y ? std::min(v.min.y - r.min.y + 20, v.size.y * 0.4f)
                                               : -std::min(r.Max().y - v.Max().y + 20, v.size.y * 0.4f);
            Play(
                fmt::format("down 2 {:.1f} {:.1f}\nwait 0.05\nmove 2 {:.1f} {:.1f}\nwait 0.05\nmove 2 {:.1f} "
                            "{:.1f}\nwait 0.1\nup 2\nwait 0.6",
                            from.x, from.y, from.x, from.y + dy / 2, from.x, from.y + dy));
        }
    }
    bool Says(const std::string& text) {
        std::string error;
        return TryPlay("until \"" + text + "\" 1", error);
    }
    std::vector<std::string> Owned() { return Data().LicenseKeysActive.value_or(std::vector<std::string>{}); }
};

}  // namespace journeys
