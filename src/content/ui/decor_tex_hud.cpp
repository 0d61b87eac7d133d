#include "content/ui/decor_tex_hud.h"

#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "hud/decor/decor_tex_container_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::Hud::DecorTexConfirmContainer;
using Game::UI::Hud::DecorTexContainerHudView;

namespace {

constexpr Vec2 kCard{820, 250};
// Dark, so the message's yellow name reads.
constexpr Color kCardGround = Color::Hex(0x3a3530);

engine::RoundedSprite CardSprite() {
    engine::RoundedRectStyle style;
    style.radius = 36;
    style.shadowBlur = 18;
    return engine::MakeRoundedRectSprite(style, "decortex/card");
}

// A group that holds one button, so the group can be switched as a whole.
engine::Node& ButtonGroup(const Theme& theme, engine::Node& card, const char* name, float x) {
    engine::Node& group = theme.Box(card, name, {340, 104});
    Theme::Place(group, {0.5f, 0}, {0.5f, 0}, {x, 34});
    return group;
}

}  // namespace

DecorTexContainerHudView& BuildDecorTexHudView(const Theme& theme, const engine::UiSystem& /*ui*/,
                                               engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "DecorTexContainerHud");
    auto& view = root.AddComponent<DecorTexContainerHudView>();

    engine::Node& card = theme.Box(root, "DecorTexConfirm", kCard);
    Theme::Place(card, {0.5f, 0}, {0.5f, 0}, {0, 56});
    // The card takes its own touches; the rest of the screen stays free to look around.
    PlainBack(card, CardSprite(), kCardGround).SetRaycastTarget(true);
    auto& box = card.AddComponent<DecorTexConfirmContainer>();

    engine::Node& message =
        theme.Label(card, "TextMessage", "Use <color=#fadc2e>Style</color>?", kTitleText, p::kPaper);
    message.GetComponent<engine::RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -26}, {kCard.x - 80, 80});
    auto& label = *message.GetComponent<engine::Label>();
    label.SetBold(true);
    label.SetWrap(false);
    label.SetBestFit(true, 30, kTitleText);
    box._textMessger = &label;

    engine::Node& buy = ButtonGroup(theme, card, "ParentBtnBuy", -190);
    engine::Node& equip = theme.Button(buy, "BtnEquip", "Equip", {340, 104}, Tone::Primary);
    box._parentBtnBuy = &buy;
    box._btnEquip = equip.GetComponent<Game::UI::ItemIPointBtn>();

    engine::Node& cancelGroup = ButtonGroup(theme, card, "ParentBtnCancel", 190);
    engine::Node& cancel = theme.Button(cancelGroup, "BtnCancel", "Cancel", {340, 104}, Tone::Secondary);
    box._parentBtnCancel = &cancelGroup;
    box._btnCancel = cancel.GetComponent<Game::UI::ItemIPointBtn>();

    // For a style that cannot be taken here: one button that only goes back. Hidden until asked for.
    engine::Node& okGroup = ButtonGroup(theme, card, "ParentBtnOk", 0);
    engine::Node& ok = theme.Button(okGroup, "BtnOk", "OK", {340, 104}, Tone::Secondary);
    box._parentBtnOk = &okGroup;
    box._btnOk = ok.GetComponent<Game::UI::ItemIPointBtn>();
    okGroup.SetActive(false);

    view.DecorTexConfirmContainer = &box;
    card.SetActive(false);
    root.SetActive(false);
    return view;
}

}  // namespace content::ui
