// The set-price card, laid out in reference pixels from its top-left corner: the product and its figures on the
// left, with the price large under them, the slider below and the tutorial's advice at the foot; the numpad with its
// display and OK on the right.
// The card (1296 x 880) fits the 1440-wide reference screen of 4:3 with room to spare.
#include "content/ui/set_price_hud.h"

#include <string>

#include "content/models/products.h"
#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/core/utilities/enum_utils.h"
#include "hud/price/set_price_product_mediator.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using Game::UI::Hud::NumpadContrainer;
using Game::UI::Hud::SetPriceProductContainer;
using Game::UI::Hud::SetPriceProductHudView;

namespace {

constexpr Vec2 kCard{1296, 880};
constexpr float kPad = 44;
constexpr float kLeftWidth = 760;
constexpr float kRightX = kPad + kLeftWidth + 56;
constexpr float kKey = 120, kKeyGap = 16;
constexpr float kSliderY = 584;  // the top of the slider row
constexpr float kTipHeight = 80;
constexpr float kRightWidth = 3 * kKey + 2 * kKeyGap;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.55f);
constexpr Color kTile = p::kCream;
constexpr Color kProfit = Color::Hex(0x2f7d45);  // reads on the cream tile
constexpr Color kLoss = p::kTomatoDark;
constexpr const char* kIconPrefix = "icon/product/";
// Material Icons.
constexpr const char* kIconRemove = "\xEE\x85\x9B";
constexpr const char* kIconAdd = "\xEE\x85\x85";

engine::RoundedSprite TileSprite(float radius, float border, Color borderColor, const char* name) {
    engine::RoundedRectStyle style;
    style.radius = radius;
    style.borderWidth = border;
    style.borderColor = borderColor;
    style.shadowBlur = 0;
    return engine::MakeRoundedRectSprite(style, name);
}

// A box of `size` whose top-left corner is `at` from its parent's top-left corner.
engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    Theme::Place(node, {0, 1}, {0, 1}, {at.x, -at.y});
    return node;
}

void Fill(engine::Node& node, const engine::RoundedSprite& sprite, Color tint) {
    engine::Node& back = node.AddChild("Back");
    back.AddComponent<engine::RectTransform>().Stretch();
    auto& image = back.AddComponent<engine::Image>();
    image.SetSprite(sprite.sprite);
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(tint);
    image.SetRaycastTarget(false);
}

engine::Label& Text(const Theme& theme, engine::Node& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Node& node = theme.Label(parent, name, text, size, color, align);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    label.SetBestFit(true, 26, size);
    return label;
}

// A figure tile: a small caption over its value; returns the value's label.
engine::Label& Figure(const Theme& theme, const engine::RoundedSprite& tile, engine::Node& parent,
                      const std::string& name, const std::string& caption, float x, engine::Node** valueGroup) {
    engine::Node& node = At(theme, parent, name, {x, 180}, {240, 140});
    Fill(node, tile, kTile);
    engine::Node& top = At(theme, node, "Caption", {0, 16}, {240, 40});
    Text(theme, top, "Text", caption, kSmallText, p::kInkSoft);
    // Pivoted in its middle, so that the market price pulses in place.
    engine::Node& value = theme.Box(node, "Value", {240, 66});
    Theme::Place(value, {0, 1}, {0.5f, 0.5f}, {120, -(60 + 33)});
    if (valueGroup) *valueGroup = &value;
    return Text(theme, value, "Text", "", kTitleText, p::kInk);
}

ItemIPointBtn& ButtonOf(engine::Node& node) { return *node.GetComponent<ItemIPointBtn>(); }

// The product models' icons by their configured names.
std::shared_ptr<engine::Sprite> ProductIconNamed(const std::string& icon) {
    const std::string_view name(icon);
    if (name.substr(0, std::string_view(kIconPrefix).size()) != kIconPrefix) return nullptr;
    const auto type =
        Game::Core::EnumUtils::TryParse<models::ProductType>(name.substr(std::string_view(kIconPrefix).size()));
    if (!type || *type == models::ProductType::None) return nullptr;
    return models::ProductIcon(*type);
}

}  // namespace

SetPriceProductHudView& BuildSetPriceHudView(const Theme& theme, const engine::UiSystem&, engine::Node& screens) {
    const engine::RoundedSprite tile = TileSprite(24, 0, Color(0, 0, 0, 0), "price/tile");
    const engine::RoundedSprite field = TileSprite(28, 4, p::kSage, "price/field");
    engine::Node& root = Theme::FullScreen(screens, "SetPriceHud");
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);
    // A little below the middle, so the card clears the cash and tickets at the top.
    Theme::Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40});
    auto& view = root.AddComponent<SetPriceProductHudView>();
    auto& panel = root.AddComponent<SetPriceProductContainer>();
    view._setPriceProductContainer = &panel;
    panel.profitColor = kProfit;
    panel.lossColor = kLoss;
    panel.iconOf = ProductIconNamed;

    // ---- the product
    engine::Node& iconTile = At(theme, card, "IconTile", {kPad, kPad}, {112, 112});
    Fill(iconTile, tile, kTile);
    engine::Node& iconNode = At(theme, iconTile, "Icon", {8, 8}, {96, 96});
    auto& icon = iconNode.AddComponent<engine::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    panel._iconAvt = &icon;
    engine::Node& title = At(theme, card, "Title", {kPad + 136, kPad + 6}, {kLeftWidth - 136, 60});
    panel._textName = &Text(theme, title, "Name", "", kTitleText + 4, p::kInk, engine::TextAnchor::MiddleLeft);
    panel._textName->SetBold(true);
    engine::Node& subtitle = At(theme, card, "Subtitle", {kPad + 136, kPad + 66}, {kLeftWidth - 136, 40});
    Text(theme, subtitle, "Text", "Set your selling price", kSmallText + 2, p::kInkSoft,
         engine::TextAnchor::MiddleLeft);

    // ---- its figures: cost, market (pulsing), profit
    engine::Node& figures = At(theme, card, "Figures", {kPad, 0}, {kLeftWidth, 320});
    engine::Node* market = nullptr;
    panel._textValueCost = &Figure(theme, tile, figures, "Cost", "COST", 0, nullptr);
    panel._textValueMarketPrice = &Figure(theme, tile, figures, "MarketPrice", "MARKET", 260, &market);
    panel.parentMarketPrice = market;
    panel._textValueProfit = &Figure(theme, tile, figures, "Profit", "PROFIT", 520, nullptr);

    // ---- the price, large
    engine::Node& price = At(theme, card, "PriceField", {kPad, 352}, {kLeftWidth, 200});
    Fill(price, field, p::kPaper);
    engine::Node& priceCaption = At(theme, price, "Caption", {0, 16}, {kLeftWidth, 40});
    Text(theme, priceCaption, "Text", "YOUR PRICE", kSmallText, p::kSageDark);
    engine::Node& priceValue = At(theme, price, "Value", {0, 56}, {kLeftWidth, 132});
    panel._textValuePrice = &Text(theme, priceValue, "Text", "", 116, p::kInk);
    panel._textValuePrice->SetBold(true);

    // ---- the slider between - and +, with its ends under it
    engine::Node& sub = theme.Button(card, "BtnSub", kIconRemove, {110, 110}, Tone::Quiet);
    Theme::Place(sub, {0, 1}, {0, 1}, {kPad, -kSliderY});
    panel._btnSub = &ButtonOf(sub);
    engine::Node& add = theme.Button(card, "BtnAdd", kIconAdd, {110, 110}, Tone::Quiet);
    Theme::Place(add, {0, 1}, {1, 1}, {kPad + kLeftWidth, -kSliderY});
    panel._btnAdd = &ButtonOf(add);
    for (engine::Node* button : {&sub, &add}) button->Find("Text")->GetComponent<engine::Label>()->SetFontSize(64);
    const float sliderWidth = kLeftWidth - 2 * 110 - 2 * 28;
    engine::Node& slider = theme.Slider(card, "SliderPrice", {sliderWidth, 110});
    Theme::Place(slider, {0, 1}, {0, 1}, {kPad + 110 + 28, -kSliderY});
    if (engine::Node* knob = slider.Find("Handle")) knob->GetComponent<engine::RectTransform>()->SetSizeDelta({76, 76});
    if (engine::Node* track = slider.Find("Track")) track->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 28});
    panel._sliderPrice = slider.GetComponent<engine::Slider>();
    engine::Node& ends = At(theme, card, "SliderEnds", {kPad + 110 + 28, kSliderY + 114}, {sliderWidth, 40});
    panel._textMinPrice = &Text(theme, ends, "Min", "", kSmallText, p::kInkSoft, engine::TextAnchor::MiddleLeft);
    panel._textMaxPrice = &Text(theme, ends, "Max", "", kSmallText, p::kInkSoft, engine::TextAnchor::MiddleRight);

    // ---- the numpad with its display, and OK
    engine::Node& display = At(theme, card, "NumpadDisplay", {kRightX, kPad}, {kRightWidth, 96});
    Fill(display, tile, kTile);
    engine::Node& typed = At(theme, display, "Typed", {24, 0}, {kRightWidth - 48, 96});
    auto& typedText = Text(theme, typed, "Text", "", kTitleText + 6, p::kInk, engine::TextAnchor::MiddleRight);
    engine::Node& placeholder = At(theme, display, "Placeholder", {24, 0}, {kRightWidth - 48, 96});
    Text(theme, placeholder, "Text", "Type a price", kBodyText, p::kInkSoft, engine::TextAnchor::MiddleLeft);
    engine::Node& keys = theme.Numpad(card, "Numpad", kKey);
    Theme::Place(keys, {0, 1}, {0, 1}, {kRightX, -(kPad + 96 + 20)});
    auto& numpad = keys.AddComponent<NumpadContrainer>();
    for (int digit = 0; digit < 10; ++digit)
        numpad._btnNum[digit] = &ButtonOf(*keys.Find("Key" + std::to_string(digit)));
    numpad._btnNumDot = &ButtonOf(*keys.Find("KeyDot"));
    numpad._btnNumBack = &ButtonOf(*keys.Find("KeyDelete"));
    numpad._textShowValue = &typedText;
    numpad._placeholder = &placeholder;
    panel._numpadContrainer = &numpad;
    engine::Node& ok = theme.Button(card, "BtnOk", "OK", {kRightWidth, 128}, Tone::Primary);
    Theme::Place(ok, {0, 0}, {0, 0}, {kRightX, kPad});
    ok.Find("Text")->GetComponent<engine::Label>()->SetFontSize(kTitleText + 10);
    panel._btnOk = &ButtonOf(ok);

    // ---- the tutorial's word, in the card under the slider, level with OK's foot: over the card's edge it would
    // cover the cash and tickets
    engine::Node& tut =
        At(theme, card, "TutDescription", {kPad, kCard.y - kPad - kTipHeight}, {kLeftWidth, kTipHeight});
    Fill(tut, tile, p::kHoney);
    // The tutorial's advice runs to two lines.
    panel._textDesTut = &Text(theme, tut, "Text", "", kBodyText - 4, p::kInk);
    panel._textDesTut->SetWrap(true);
    panel._textDesTut->GetNode().GetComponent<engine::RectTransform>()->Stretch({20, 20, 4, 4});
    tut.SetActive(false);
    panel._tutDesContainer = &tut;

    root.SetActive(false);
    return view;
}

}  // namespace content::ui
