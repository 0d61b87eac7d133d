// The level-up card: a ribbon banner across its top (one of three colourways, picked at each show) with a star,
// the title under it, the unlock lines in a column centred in the room below and "Great!" at the bottom.
#include "content/ui/level_up_hud.h"

#include <string>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "hud/levelup/level_up_hud_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::Hud::ItemLevelUp;
using Game::UI::Hud::LevelUpHudView;

namespace {

constexpr Vec2 kCard{820, 680};
// The unlock lines fill the room between the title and the button, up to three of them, centred in it.
constexpr float kListTop = 284, kButtonFoot = 40, kButtonHeight = 104;
constexpr float kListHeight = kCard.y - kListTop - kButtonFoot - kButtonHeight - 8;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.55f);

engine::RoundedSprite Rounded(float radius, const char* name) {
    engine::RoundedRectStyle style;
    style.radius = radius;
    style.shadowBlur = 0;
    return engine::MakeRoundedRectSprite(style, name);
}

}  // namespace

LevelUpHudView& BuildLevelUpHudView(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    engine::Node& root = Theme::FullScreen(screens, "LevelUpHud");
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);
    auto& view = root.AddComponent<LevelUpHudView>();

    // The banner: a ribbon across the top, tinted from a few colourways.
    engine::Node& ribbon = theme.Box(card, "Banner", {kCard.x - 80, 150});
    Theme::Place(ribbon, {0.5f, 1}, {0.5f, 1}, {0, -36});
    const engine::RoundedSprite ribbonSprite = Rounded(34, "levelup/ribbon");
    engine::Image& banner = PlainBack(ribbon, ribbonSprite, Color(1, 1, 1, 1));
    view._banner = &banner;
    // The colourways are whole sprites, so the one drawn is the one picked.
    for (auto [name, tint] :
         {std::pair{"levelup/ribbon-sage", p::kSageDark}, std::pair{"levelup/ribbon-honey", p::kHoney},
          std::pair{"levelup/ribbon-tomato", p::kTomato}}) {
        engine::RoundedRectStyle style;
        style.radius = 34;
        style.shadowBlur = 0;
        style.fill = tint;
        view._banners.push_back(engine::MakeRoundedRectSprite(style, name).sprite);
    }
    banner.SetSprite(view._banners.front());
    engine::Node& star = theme.Box(ribbon, "Star", {112, 112});
    Theme::Place(star, {0, 0.5f}, {0, 0.5f}, {34, 0});
    auto& starImage = star.AddComponent<engine::Image>();
    starImage.SetSprite(GlyphSprite(ui, "emoji", U'\U0001F31F', 112));
    starImage.SetPreserveAspect(true);
    starImage.SetRaycastTarget(false);
    engine::Node& shout = theme.Label(ribbon, "Shout", "LEVEL UP!", kTitleText + 18, p::kPaper);
    shout.GetComponent<engine::RectTransform>()->Stretch({150, 30, 0, 0});
    shout.GetComponent<engine::Label>()->SetBold(true);

    engine::Node& title = theme.Label(card, "TxtLevelUp", "Level 2", kTitleText + 6, p::kInk);
    title.GetComponent<engine::RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -206}, {kCard.x - 80, 70});
    title.GetComponent<engine::Label>()->SetBold(true);
    view._txtLevelUp = title.GetComponent<engine::Label>();

    // The unlock lines, a column of cream pills.
    engine::Node& list = theme.Box(card, "Root", {kCard.x - 120, kListHeight});
    Theme::Place(list, {0.5f, 1}, {0.5f, 1}, {0, -kListTop});
    auto& column = list.AddComponent<engine::VerticalLayout>();
    column.spacing = 8;
    column.childForceExpandHeight = false;
    column.childAlignment = engine::TextAnchor::MiddleCenter;
    view._root = &list;
    engine::Node& line = theme.Box(list, "ItemLevelUp", {kCard.x - 120, 76});
    PlainBack(line, Rounded(24, "levelup/line"), p::kCream);
    engine::Node& text = theme.Label(line, "Description", "", kBodyText, p::kInk);
    text.GetComponent<engine::RectTransform>()->Stretch({28, 28, 4, 4});
    auto& label = *text.GetComponent<engine::Label>();
    label.SetWrap(false);
    label.SetBestFit(true, 26, kBodyText);
    auto& item = line.AddComponent<ItemLevelUp>();
    item._txtDescription = &label;
    line.SetActive(false);
    view._itemLevelUp = &item;

    engine::Node& close = theme.Button(card, "BtnClose", "Great!", {360, kButtonHeight}, Tone::Primary);
    Theme::Place(close, {0.5f, 0}, {0.5f, 0}, {0, kButtonFoot});
    view._btnClose = close.GetComponent<Game::UI::ItemIPointBtn>();

    root.SetActive(false);
    return view;
}

}  // namespace content::ui
