// The quest panel at the right of the gameplay HUD, under the staff countdowns and clear of the action button: a
// top line of one quest beside a honey list button; the list drops down in the top line's place, four rows high.
// Rewards read on the dark ground in their own colours (cash green, tickets sand), each after its icon.
#include "content/ui/quest_panel.h"

#include <memory>
#include <string>
#include <vector>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/selectable.h"
#include "hud/quest/item_quest_info_ui.h"
#include "hud/quest/quest_container.h"
#include "hud/widgets/item_ipoint.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::Hud::ItemQuestInfoShowUI;
using Game::UI::Hud::ItemQuestInfoUI;
using Game::UI::Hud::QuestContainer;

namespace {

constexpr Color kInkGround = Color(0.204f, 0.188f, 0.169f, 0.86f);  // the HUD's dark pills
constexpr Color kRowGround = Color(0.25f, 0.23f, 0.21f, 0.92f);
constexpr Color kLocked = Color(0.42f, 0.40f, 0.37f, 1);
constexpr float kWidth = 550;       // the whole panel
constexpr float kLine = 96;         // the top line's height, and each row's
constexpr float kListButton = 100;  // beside the top line; the line stands 110 from the right edge
constexpr float kLineWidth = kWidth - 110;
constexpr float kClaim = 88;
constexpr float kBar = 106;
constexpr float kTop = 312;  // under the staff countdowns

struct Sprites {
    engine::RoundedSprite pill, row, track, dot;
};

Sprites MakeSprites() {
    auto style = [](float radius, float blur) {
        engine::RoundedRectStyle s;
        s.radius = radius;
        s.shadowBlur = blur;
        s.shadowOffset = {0, -blur * 0.3f};
        s.shadowColor = p::kShadow;
        return s;
    };
    return {engine::MakeRoundedRectSprite(style(30, 14), "quest/pill"),
            engine::MakeRoundedRectSprite(style(22, 8), "quest/row"),
            engine::MakeRoundedRectSprite(style(12, 0), "quest/track"),
            engine::MakeRoundedRectSprite(style(14, 0), "quest/dot")};
}

engine::RectTransform& Rect(engine::Node& node) { return *node.GetComponent<engine::RectTransform>(); }

// A box at the lower-left corner of its parent, `at` from it.
engine::Node& Corner(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    Theme::Place(node, {0, 0}, {0, 0}, at);
    return node;
}

engine::Label& Text(const Theme& theme, engine::Node& parent, const std::string& name, float size, Color color,
                    engine::TextAnchor align, float smallest = 26) {
    engine::Node& node = theme.Label(parent, name, "", size, color, align);
    auto& label = *node.GetComponent<engine::Label>();
    label.SetWrap(false);
    label.SetBestFit(true, smallest, size);
    return label;
}

engine::Image& Icon(engine::Node& parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite, Vec2 size,
                    Color tint) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    return image;
}

// A progress bar: a faint rounded track with a plain fill inside its ends. Returns the fill.
engine::Image& Bar(const Sprites& sprites, engine::Node& track) {
    PlainBack(track, sprites.track, Color(1, 1, 1, 0.16f), "Track");
    engine::Node& fillNode = track.AddChild("Fill");
    fillNode.AddComponent<engine::RectTransform>().Stretch({8, 8, 6, 6});
    auto& fill = fillNode.AddComponent<engine::Image>();
    fill.SetColor(p::kSage);
    fill.SetRaycastTarget(false);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    return fill;
}

// The reward icons by the names the reward texts use.
std::vector<std::shared_ptr<engine::Sprite>> RewardSprites(const engine::UiSystem& ui) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    const std::pair<const char*, char32_t> icons[] = {
        {"Money", U'\U0001F4B5'}, {"Energy", U'\U0001F39F'}, {"Exp", U'\U00002B50'}, {"ProductBox", U'\U0001F4E6'}};
    for (auto [name, glyph] : icons)
        if (auto sprite = GlyphSprite(ui, "emoji", glyph, 64)) {
            auto named = std::make_shared<engine::Sprite>(*sprite);
            named->name = name;
            out.push_back(std::move(named));
        }
    return out;
}

// The top line: the quest's icon, its description and its progress; the whole line is a button.
ItemQuestInfoShowUI& BuildTopLine(const Theme& theme, const engine::UiSystem& ui, const Sprites& sprites,
                                  engine::Node& slide, QuestContainer& panel) {
    engine::Node& line = theme.Box(slide, "QuestInfo", {kLineWidth, kLine});
    Theme::Place(line, {1, 1}, {1, 1}, {-110, 0});
    engine::Image& ground = PlainBack(line, sprites.pill, kInkGround);
    ground.SetRaycastTarget(true);
    auto& button = line.AddComponent<engine::Button>();
    button.targetGraphic = &ground;
    auto& press = line.AddComponent<Game::UI::ItemIPointBtn>();
    press.button = &button;
    press.objTargetScale = &line;

    engine::Image& icon = Icon(line, "Icon", GlyphSprite(ui, "emoji", U'\U0001F4CB', 64), {52, 52}, Color(1, 1, 1));
    Theme::Place(icon.GetNode(), {0, 0.5f}, {0, 0.5f}, {20, 0});
    engine::Label& text = Text(theme, line, "Text", 30, p::kPaper, engine::TextAnchor::MiddleLeft);
    Rect(text.GetNode()).Stretch({86, 20, 8, 46});
    engine::Node& track = Corner(theme, line, "Progress", {86, 12}, {226, 28});
    engine::Image& fill = Bar(sprites, track);
    engine::Label& value = Text(theme, line, "Value", 26, p::kHoney, engine::TextAnchor::MiddleRight);
    Rect(value.GetNode()).Stretch({320, 20, 52, 4});

    auto& top = line.AddComponent<ItemQuestInfoShowUI>();
    top._textContentQuest = &text;
    top._textProgessQuest = &value;
    top.sliderProgessQuest = &fill;
    panel._itemQuestInfoShowUI = &top;
    panel._rectTransformInfoShowUI = &Rect(line);
    panel._btnInfoQuest = &press;
    return top;
}

// One row of the list.
ItemQuestInfoUI& BuildRow(const Theme& theme, const engine::UiSystem& ui, const Sprites& sprites, engine::Node& list,
                          int number, const std::vector<std::shared_ptr<engine::Sprite>>& rewardIcons) {
    engine::Node& node = theme.Box(list, "QuestRow" + std::to_string(number), {kLineWidth, kLine});
    PlainBack(node, sprites.row, kRowGround);
    auto& row = node.AddComponent<ItemQuestInfoUI>();

    engine::Label& description = Text(theme, node, "Description", 28, p::kPaper, engine::TextAnchor::MiddleLeft);
    Rect(description.GetNode()).Stretch({20, kClaim + 24, 6, 48});

    // The bar holds "current/target" for targets up to three digits; the reward takes the rest.
    engine::Node& progress = Corner(theme, node, "Progress", {20, 10}, {kBar, 34});
    engine::Image& fill = Bar(sprites, progress);
    engine::Label& value = Text(theme, progress, "Value", 26, p::kPaper, engine::TextAnchor::MiddleCenter);
    Rect(value.GetNode()).Stretch({4, 4, 0, 0});

    const float rewardAt = 20 + kBar + 6;
    engine::Node& rewardBox = Corner(theme, node, "Reward", {rewardAt, 10}, {kLineWidth - rewardAt - kClaim - 14, 34});
    engine::Label& reward = Text(theme, rewardBox, "Text", 28, p::kPaper, engine::TextAnchor::MiddleLeft);
    reward.SetSprites(rewardIcons);

    engine::Node& claim =
        theme.Button(node, "BtnClaimQuest" + std::to_string(number), "", {kClaim, kClaim}, Tone::Secondary);
    Theme::Place(claim, {1, 0.5f}, {1, 0.5f}, {-10, 0});
    Icon(claim, "Icon", GlyphSprite(ui, "icons", 0xE8B1, 64), {54, 54}, p::kInk);  // a gift
    engine::Node& lock = theme.Box(claim, "Lock", {kClaim, kClaim});
    Rect(lock).Stretch();
    PlainBack(lock, sprites.row, kLocked);
    Icon(lock, "Icon", GlyphSprite(ui, "icons", 0xE897, 64), {46, 46}, Color(1, 1, 1, 0.72f));  // a padlock

    row._textDescription = &description;
    row._textReward = &reward;
    row._textValue = &value;
    row._sliderValue = &fill;
    row._parentValue = &progress;
    row._fillObject = &fill.GetNode();
    row._btnClaim = claim.GetComponent<Game::UI::ItemIPointBtn>();
    row._lockClaim = &lock;
    row.UpdateActiveBtn(false);
    node.SetActive(false);
    return row;
}

}  // namespace

QuestContainer& BuildQuestPanel(const Theme& theme, const engine::UiSystem& ui, engine::Node& root) {
    const Sprites sprites = MakeSprites();
    const float listHeight = 4 * kLine + 9;
    engine::Node& node = theme.Box(root, "QuestContainer", {kWidth, listHeight});
    Theme::Place(node, {1, 1}, {1, 1}, {-32, -kTop});
    auto& panel = node.AddComponent<QuestContainer>();

    engine::Node& content = Theme::FullScreen(node, "Content");
    engine::Node& slide = Theme::FullScreen(content, "Slide");

    // The list takes the top line's place, left of the list button; it rolls down inside its clipped area.
    engine::Node& left = Theme::FullScreen(slide, "Left");
    Rect(left).Stretch({0, 110, 0, 0});
    engine::Node& area = left.AddChild("ListArea");
    area.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    area.AddComponent<engine::RectMask>();
    engine::Node& list = area.AddChild("List");
    list.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, listHeight});
    auto& grid = list.AddComponent<engine::GridLayout>();
    grid.cellSize = {kLineWidth, kLine};
    grid.spacing = {0, 3};
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.SetEnabled(false);
    const auto rewardIcons = RewardSprites(ui);
    for (int i = 1; i <= 4; ++i) panel._itemQuestsInfo.push_back(&BuildRow(theme, ui, sprites, list, i, rewardIcons));
    list.SetActive(false);

    BuildTopLine(theme, ui, sprites, slide, panel);

    // The list button after the line, so the line slides away under it.
    engine::Node& toggle = theme.Button(slide, "BtnQuestList", "", {kListButton, kLine}, Tone::Secondary);
    Theme::Place(toggle, {1, 1}, {1, 1}, {0, 0});
    engine::Image& arrow = Icon(toggle, "Arrow", GlyphSprite(ui, "icons", 0xE5CF, 72), {64, 64}, p::kInk);
    engine::Node& dot = theme.Box(toggle, "QuestRedDot", {34, 34});
    Theme::Place(dot, {1, 1}, {0.5f, 0.5f}, {-10, -10});
    PlainBack(dot, sprites.dot, p::kTomato);
    dot.SetActive(false);

    panel._parent = &content;
    panel.rectTransformCurrent = &Rect(slide);
    panel._notification = &dot;
    panel._btnInfoQuestByInfoQuest = toggle.GetComponent<Game::UI::ItemIPointBtn>();
    panel._arrowList = &arrow.GetNode();
    panel._containerViewLst = &Rect(area);
    panel._containerList = &Rect(list);
    panel._GridLayoutGroup = &grid;
    content.SetActive(false);
    return panel;
}

}  // namespace content::ui
