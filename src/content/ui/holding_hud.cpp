// The holding HUDs' widgets. Every button is a round face with an icon and a short label on a dark pill under it,
// placed by its centre from the bottom-right corner in reference pixels. The slots:
//
//   up-left (-480, 640)             furniture: put to storage
//   up      (-250, 520)             box: open / close        furniture: cancel
//   main    (-250, 250), largest    box: place / its stand-in furniture: place
//   near    (-505, 280)             box: throw               furniture: rotate right
//   far     (-750, 325)             box: take back           furniture: rotate left
//
// At 4:3 the gameplay HUD's look-at line (under the crosshair) reaches to 340 from the right edge between 406 and
// 482 from the bottom, so only the main and up slots rise that high there; the far slot stops short of the
// joystick's touch area and stays above the held box's count, which floats over the box at the bottom middle.
// Where the two HUDs show together (a piece out of a box), the box shows only Close, in the up slot, where the
// furniture HUD's Cancel would be: closing the box is how such a piece goes back.
#include "content/ui/holding_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/selectable.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;

namespace {

constexpr Color kPill = Color(0.204f, 0.188f, 0.169f, 0.84f);  // ink, as the gameplay HUD's lines
constexpr float kMain = 200, kSide = 156;                      // diameters
constexpr float kLabelHeight = 44, kLabelGap = 8;
constexpr float kLabelText = 28;

constexpr Vec2 kSlotUpLeft{-480, 640}, kSlotUp{-250, 520}, kSlotMain{-250, 250}, kSlotNear{-505, 280},
    kSlotFar{-750, 325};

// Material Icons code points.
constexpr char32_t kIconPlace = 0xF090;      // download: down onto the shelf
constexpr char32_t kIconTakeBack = 0xF09B;   // upload: up into the box
constexpr char32_t kIconThrow = 0xF1E1;      // north east: a toss
constexpr char32_t kIconOpen = 0xEA74;       // a carton with its flaps up
constexpr char32_t kIconClose = 0xE1A1;      // a carton shut
constexpr char32_t kIconConfirm = 0xE5CA;    // check
constexpr char32_t kIconTurnLeft = 0xE419;   // rotate left
constexpr char32_t kIconTurnRight = 0xE41A;  // rotate right
constexpr char32_t kIconCancel = 0xE5CD;     // close
constexpr char32_t kIconStorage = 0xEBB8;    // a storehouse

struct Sprites {
    engine::RoundedSprite main, side, pill, line;
};

Sprites MakeSprites() {
    auto style = [](float radius, float blur) {
        engine::RoundedRectStyle s;
        s.radius = radius;
        s.shadowBlur = blur;
        s.shadowOffset = {0, -blur * 0.35f};
        s.shadowColor = p::kShadow;
        return s;
    };
    return {engine::MakeRoundedRectSprite(style(kMain / 2, 16), "holding/main"),
            engine::MakeRoundedRectSprite(style(kSide / 2, 12), "holding/side"),
            engine::MakeRoundedRectSprite(style(kLabelHeight / 2, 6), "holding/pill"),
            engine::MakeRoundedRectSprite(style(30, 14), "holding/line")};
}

struct Round {
    const char* name;
    const char* label;
    char32_t icon;
    Vec2 slot;
    bool main;
    Color face, ink;
    float labelWidth;
};

class Builder {
public:
    Builder(const Theme& theme, const engine::UiSystem& ui) : _theme(theme), _ui(ui), _sprites(MakeSprites()) {}

    // A round button with its label under it (none: no label); both take the touch, and the label shrinks with the
    // face while pressed.
    ItemIPointBtn& Button(engine::Node& parent, const Round& r) const {
        const float size = r.main ? kMain : kSide;
        engine::Node& node = _theme.Box(parent, r.name, {size, size});
        Theme::Place(node, {1, 0}, {0.5f, 0.5f}, r.slot);
        engine::Image& face = PlainBack(node, r.main ? _sprites.main : _sprites.side, r.face);
        face.SetRaycastTarget(true);
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &face;
        auto& feedback = node.AddComponent<ItemIPointBtn>();
        feedback.button = &button;
        feedback.objTargetScale = &node;

        const float iconSize = std::round(size * 0.46f);
        engine::Node& iconNode = _theme.Box(node, "Icon", {iconSize, iconSize});
        Theme::Place(iconNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        auto& icon = iconNode.AddComponent<engine::Image>();
        icon.SetSprite(GlyphSprite(_ui, "icons", r.icon, int(iconSize)));
        icon.SetPreserveAspect(true);
        icon.SetColor(r.ink);
        icon.SetRaycastTarget(false);

        if (!r.label) {
            node.SetActive(false);
            return feedback;
        }
        engine::Node& pill = _theme.Box(node, "Label", {r.labelWidth, kLabelHeight});
        Theme::Place(pill, {0.5f, 0}, {0.5f, 1}, {0, -kLabelGap});
        // A tap on the label counts as one on its button.
        PlainBack(pill, _sprites.pill, kPill).SetRaycastTarget(true);
        engine::Node& text = _theme.Label(pill, "Text", r.label, kLabelText, p::kPaper);
        text.GetComponent<engine::RectTransform>()->Stretch({14, 14, 2, 2});
        auto& label = *text.GetComponent<engine::Label>();
        label.SetWrap(false);
        label.SetBestFit(true, 26, kLabelText);
        node.SetActive(false);
        return feedback;
    }

    const Theme& theme() const { return _theme; }
    const engine::RoundedSprite& LineSprite() const { return _sprites.line; }

private:
    const Theme& _theme;
    const engine::UiSystem& _ui;
    Sprites _sprites;
};

// The width of a label pill: the text at 28 in the rounded bold face, with room either side.
float PillWidth(const char* text) { return text ? std::max(120.f, float(std::string(text).size()) * 15.5f + 36) : 0; }

Round Action(const char* name, const char* label, char32_t icon, Vec2 slot, Color face, Color ink, bool main = false) {
    return {name, label, icon, slot, main, face, ink, PillWidth(label)};
}

Game::UI::Hud::HoldingProductBoxHudView& BuildBoxView(const Builder& build, engine::Node& screens) {
    const Theme& theme = build.theme();
    engine::Node& root = Theme::FullScreen(screens, "HoldingProductBoxHud");
    auto& view = root.AddComponent<Game::UI::Hud::HoldingProductBoxHudView>();

    engine::Node& pad = Theme::FullScreen(root, "GamePad");
    view._gamePadGroup = &pad;
    // The stand-in keeps Place's spot, faded and unlabelled, and does nothing when touched.
    ItemIPointBtn& none =
        build.Button(pad, Action("ButtonNone", nullptr, kIconPlace, kSlotMain, Color(1, 0.98f, 0.94f, 0.5f),
                                 Color(0.204f, 0.188f, 0.169f, 0.45f), true));
    none.button->SetInteractable(false);
    view._buttonNone = &none;
    view._buttonPlace =
        &build.Button(pad, Action("ButtonPlace", "Place", kIconPlace, kSlotMain, p::kSageDark, p::kPaper, true));
    view._buttonOpen = &build.Button(pad, Action("ButtonOpen", "Open", kIconOpen, kSlotUp, p::kHoney, p::kInk));
    view._buttonClose = &build.Button(pad, Action("ButtonClose", "Close", kIconClose, kSlotUp, p::kHoney, p::kInk));
    view._buttonThrow = &build.Button(pad, Action("ButtonThrow", "Throw", kIconThrow, kSlotNear, p::kPaper, p::kInk));
    view._buttonTakeBack =
        &build.Button(pad, Action("ButtonTakeBack", "Take back", kIconTakeBack, kSlotFar, p::kPaper, p::kInk));

    // The message above the crosshair, clear of the look-at line below it; narrow enough (two lines) to stay clear
    // of the side panels down the left at 4:3, which reach 488 in from the edge of its 1440.
    engine::Node& message = theme.Box(root, "MessageGroup", {460, 104});
    Theme::Place(message, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 118});
    PlainBack(message, build.LineSprite(), kPill);
    engine::Node& text = theme.Label(message, "MessageText", "", kBodyText - 2, p::kPaper);
    text.GetComponent<engine::RectTransform>()->Stretch({26, 26, 6, 6});
    auto& label = *text.GetComponent<engine::Label>();
    label.SetWrap(true);
    label.SetBestFit(true, 26, kBodyText - 2);
    message.SetActive(false);
    view._messageGroup = &message;
    view._messageText = &label;
    return view;
}

Game::UI::Hud::HoldingShelfHudView& BuildShelfView(const Builder& build, engine::Node& screens) {
    const Theme& theme = build.theme();
    engine::Node& root = Theme::FullScreen(screens, "HoldingShelfHud");
    auto& view = root.AddComponent<Game::UI::Hud::HoldingShelfHudView>();

    view._buttonPlace =
        &build.Button(root, Action("ButtonPlace", "Place", kIconConfirm, kSlotMain, p::kSageDark, p::kPaper, true));
    view._buttonRotateRight =
        &build.Button(root, Action("ButtonRotateRight", "Rotate right", kIconTurnRight, kSlotNear, p::kPaper, p::kInk));
    view._buttonRotateLeft =
        &build.Button(root, Action("ButtonRotateLeft", "Rotate left", kIconTurnLeft, kSlotFar, p::kPaper, p::kInk));
    view._buttonCancel =
        &build.Button(root, Action("ButtonCancel", "Cancel", kIconCancel, kSlotUp, p::kTomato, p::kPaper));
    engine::Node& bottom = Theme::FullScreen(root, "BottomGroup");
    view._bottomGroup = &bottom;
    view._buttonPutToStorage = &build.Button(
        bottom, Action("ButtonPutToStorage", "Put to storage", kIconStorage, kSlotUpLeft, p::kHoney, p::kInk));
    for (ItemIPointBtn* button : {view.ButtonPlace(), view.ButtonRotateLeft(), view.ButtonRotateRight(),
                                  view.ButtonCancel(), view.ButtonPutToStorage()})
        button->GetNode().SetActive(true);  // the state picks which of them show

    // Never written: the placing hints go to the gameplay HUD's look-at line.
    engine::Node& message = theme.Box(root, "MessageGroup", {10, 10});
    message.SetActive(false);
    view._messageGroup = &message;
    return view;
}

}  // namespace

HoldingHudViews BuildHoldingHudViews(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    const Builder build(theme, ui);
    HoldingHudViews views;
    views.box = &BuildBoxView(build, screens);
    views.shelf = &BuildShelfView(build, screens);
    views.box->GetNode().SetActive(false);
    views.shelf->GetNode().SetActive(false);
    return views;
}

}  // namespace content::ui
