/*
 * Builds the three dialogs that can cover the loading screen: consent, update and lost connection.
 * Each starts from a full-screen node, gets its dimmed panel from QuestionPanel and its words from
 * PanelTexts, then has its buttons made and their components stored in the service component on
 * the root. The dialogs are handed back hidden, and what the buttons do is left to those service
 * components.
 */
#include "content/loading/loading_parts.h"
#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "hud/widgets/item_ipoint.h"
#include "services/loading/consent_loading_screen.h"
#include "services/loading/popup_connect_network.h"
#include "services/loading/popup_update_version.h"

namespace content::loading {

namespace p = palette;
using engine::Color;
using engine::Vec2;

namespace {
constexpr Vec2 kPanel{1120, 580};
constexpr Vec2 kButton{340, 112};
constexpr float kButtonsY = 60;                   // from the panel's bottom edge
constexpr Color kDim(0.2f, 0.13f, 0.07f, 0.55f);  // nothing behind a question takes a touch
// Raised over the middle so that the goods on the loading screen's counter stay clear under the panel.
constexpr float kLift = 60;

// The panel hangs from the parent's centre, so with the lift its 580 of height runs from 230 below
// the middle to 350 above it.
engine::Node& QuestionPanel(const ui::Theme& theme, engine::Node& parent) {
    engine::Node& panel = theme.Modal(parent, "Panel", kPanel, kDim);
    ui::Theme::Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kLift});
    return panel;
}

// `x` is the button's centre measured from the panel's middle. The result is dereferenced
// unchecked, so this relies on theme.Button putting an ItemIPointBtn on the node it returns.
Game::UI::ItemIPointBtn& ButtonAt(const ui::Theme& theme, engine::Node& parent, const std::string& name,
                                  const std::string& text, ui::Tone tone, float x) {
    engine::Node& button = theme.Button(parent, name, text, kButton, tone);
    ui::Theme::Place(button, {0.5f, 0}, {0.5f, 0}, {x, kButtonsY});
    return *button.GetComponent<Game::UI::ItemIPointBtn>();
}
}  // namespace

void PanelTexts(const ui::Theme& theme, engine::Node& panel, const std::string& icon, const std::string& title,
                const std::string& message) {
    // The size delta serves as the panel's width, which holds only while its anchors don't
    // stretch. A panel 1120 wide gives texts 980 wide, 70 clear on each side.
    const float width = panel.GetComponent<engine::RectTransform>()->SizeDelta().x - 140;
    engine::Node& badge = theme.Label(panel, "Icon", icon, 84);
    // Pivoted on its centre, unlike the two texts below, which hang from their top edge. Measured
    // down from the panel's top, the icon takes 29 to 139, the title 150 to 226 and the message
    // 240 to 390. In a panel 580 high the buttons begin at 408, so a taller message box would soon
    // run into them.
    ui::Theme::Place(badge, {0.5f, 1}, {0.5f, 0.5f}, {0, -84});
    badge.GetComponent<engine::RectTransform>()->SetSizeDelta({140, 110});
    engine::Node& head = theme.Label(panel, "Title", title, 56, p::kTomatoDark);
    ui::Theme::Place(head, {0.5f, 1}, {0.5f, 1}, {0, -150});
    head.GetComponent<engine::RectTransform>()->SetSizeDelta({width, 76});
    engine::Node& body = theme.Label(panel, "Message", message, ui::kBodyText, p::kInkSoft);
    ui::Theme::Place(body, {0.5f, 1}, {0.5f, 1}, {0, -240});
    body.GetComponent<engine::RectTransform>()->SetSizeDelta({width, 150});
    body.GetComponent<engine::Label>()->SetLineSpacing(1.15f);
}

Game::Services::ConsentLoadingScreen& BuildConsentPanel(const ui::Theme& theme, engine::Node& canvas) {
    engine::Node& root = ui::Theme::FullScreen(canvas, "ConsentPanel");
    engine::Node& panel = QuestionPanel(theme, root);
    PanelTexts(theme, panel, "\xF0\x9F\x94\x92", "Your privacy",  // lock
               "May we keep a private note of how you play?\n"
               "It helps us make the shop better. You can still say no.");
    auto& consent = root.AddComponent<Game::Services::ConsentLoadingScreen>();
    // Centres at -200 and 200 with buttons 340 wide leave a gap of 60 between them, the same as
    // the spacing in the update popup's row.
    consent._btnClose = &ButtonAt(theme, panel, "ConsentClose", "No thanks", ui::Tone::Quiet, -200);
    consent._btnOk = &ButtonAt(theme, panel, "ConsentOk", "Allow", ui::Tone::Primary, 200);
    // Switching off the root hides the dimming along with the panel, as both sit under it.
    root.SetActive(false);
    return consent;
}

Game::Services::PopupUpdateVersion& BuildUpdatePopup(const ui::Theme& theme, engine::Node& canvas) {
    engine::Node& root = ui::Theme::FullScreen(canvas, "UpdatePopup");
    engine::Node& panel = QuestionPanel(theme, root);
    PanelTexts(theme, panel, "\xF0\x9F\x8E\x81", "A fresh version is here",  // wrapped present
               "Update Quorvel Market for new shelves, goods and fixes.");
    auto& popup = root.AddComponent<Game::Services::PopupUpdateVersion>();
    // Finds the label by the name PanelTexts gave it, so the texts must be built first and the
    // name "Message" must stay the same in both places.
    popup.textMessger = panel.Find("Message")->GetComponent<engine::Label>();
    // A row that centres what it shows: a forced update hides "Later" and "Update" stands alone in the middle.
    engine::Node& row = panel.AddChild("Buttons");
    // Room for both buttons and the gap: 2 * 340 + 60 = 740. With one hidden, the other has 200
    // free on either side.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({2 * kButton.x + 60, kButton.y});
    ui::Theme::Place(row, {0.5f, 0}, {0.5f, 0}, {0, kButtonsY});
    auto& layout = row.AddComponent<engine::HorizontalLayout>();
    layout.spacing = 60;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout sets the children's sizes but doesn't stretch them over spare room, so each
    // direct child of the row needs the preferred size that `sized` gives it.
    layout.controlChildWidth = layout.controlChildHeight = true;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto sized = [](engine::Node& node) {
        auto& element = node.AddComponent<engine::LayoutElement>();
        element.preferredWidth = kButton.x;
        element.preferredHeight = kButton.y;
    };
    // The row lays out this holder, not the button inside it. The popup gets the holder as
    // parentCancel, and the button stretches to fill it.
    engine::Node& cancel = row.AddChild("CancelHolder");
    cancel.AddComponent<engine::RectTransform>().SetSizeDelta(kButton);
    sized(cancel);
    popup.parentCancel = &cancel;
    engine::Node& later = theme.Button(cancel, "UpdateLater", "Later", kButton, ui::Tone::Quiet);
    later.GetComponent<engine::RectTransform>()->Stretch();
    popup.btnCancel = later.GetComponent<Game::UI::ItemIPointBtn>();
    engine::Node& update = theme.Button(row, "UpdateNow", "Update", kButton, ui::Tone::Primary);
    sized(update);
    popup.btnUpdate = update.GetComponent<Game::UI::ItemIPointBtn>();
    root.SetActive(false);
    return popup;
}

Game::Services::PopupConnectNetwork& BuildNetworkPopup(const ui::Theme& theme, engine::Node& canvas,
                                                       engine::Node& bar) {
    engine::Node& root = ui::Theme::FullScreen(canvas, "NetworkPopup");
    // The service component goes on the root, which stays active, and only this inner node is
    // switched off. The other two dialogs switch off the node that carries their component.
    engine::Node& shown = ui::Theme::FullScreen(root, "Popup");
    engine::Node& panel = QuestionPanel(theme, shown);
    PanelTexts(theme, panel, "\xF0\x9F\x93\xB6", "No connection",  // signal bars
               "The shop needs the internet to open. Check your connection, then try again.");
    auto& popup = root.AddComponent<Game::Services::PopupConnectNetwork>();
    popup.parent = &shown;
    popup.Slider = &bar;
    popup.btnTryConnect = &ButtonAt(theme, panel, "TryConnect", "Try again", ui::Tone::Primary, 0);
    shown.SetActive(false);
    return popup;
}

}  // namespace content::loading
