// The rating card: a question, five large star buttons (a gold star over a pale one when chosen), a one-line
// comment field, Submit; after it, a thank-you panel with Close in the same card.
#include "content/ui/rating_hud.h"

#include <string>

#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_field.h"
#include "hud/popup/popup_pool.h"
#include "hud/rating/rating_view.h"

namespace content::ui {

namespace p = palette;
using engine::Color;
using engine::Vec2;
using Game::UI::ItemIPointBtn;
using Game::UI::RatingView;

namespace {

constexpr Vec2 kCard{900, 700};
constexpr float kStar = 120;
constexpr Color kDim = Color(0.12f, 0.09f, 0.06f, 0.55f);

engine::Node& At(const Theme& theme, engine::Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::Node& node = theme.Box(parent, name, size);
    Theme::Place(node, {0, 1}, {0, 1}, {at.x, -at.y});
    return node;
}

engine::Image& Picture(engine::Node& node, std::shared_ptr<engine::Sprite> sprite, Color tint) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

RatingView& BuildRatingPopup(const Theme& theme, const engine::UiSystem& ui, engine::Node& screens) {
    screens.AddComponent<Game::UI::PopupPool>();
    // The view stays awake on a holder that draws nothing, so it is set up before the popup first opens.
    engine::Node& holder = Theme::FullScreen(screens, "Rating");
    auto& view = holder.AddComponent<RatingView>();
    engine::Node& root = Theme::FullScreen(holder, "RatingPopup");
    engine::Node& card = theme.Modal(root, "Card", kCard, kDim);
    view.ParentContainer = &root;

    engine::Node& close = theme.Button(card, "BtnClose", "\xEE\x97\x8D", {kMinTouch, kMinTouch}, Tone::Quiet);
    Theme::Place(close, {1, 1}, {1, 1}, {-24, -24});
    view._btnClose = close.GetComponent<ItemIPointBtn>();

    // ---- the stars and the comment
    engine::Node& board = Theme::FullScreen(card, "BoardRating");
    view.BoardRating = &board;
    // Centred in the card, clear of the close button at its corner.
    engine::Node& title = At(theme, board, "Title", {130, 56}, {kCard.x - 260, 70});
    theme.Label(title, "Text", "Enjoying your store?", kTitleText + 4, p::kInk)
        .GetComponent<engine::Label>()
        ->SetBold(true);
    engine::Node& body = At(theme, board, "Body", {60, 128}, {kCard.x - 120, 44});
    theme.Label(body, "Text", "Tap a star to tell us how we are doing.", kSmallText + 2, p::kInkSoft);
    const auto star = GlyphSprite(ui, "emoji", U'\u2B50', 112);
    const float rowWidth = 5 * kStar + 4 * 20;
    for (int i = 0; i < 5; ++i) {
        engine::Node& node = At(theme, board, "Star" + std::to_string(i + 1),
                                {(kCard.x - rowWidth) / 2 + float(i) * (kStar + 20), 200}, {kStar, kStar});
        // The pale star is the button's own face; the gold one, its first child, shows over it when chosen.
        engine::Image& paleImage = Picture(node, star, Color(0.55f, 0.5f, 0.45f, 0.35f));
        paleImage.SetRaycastTarget(true);
        engine::Node& filled = Theme::FullScreen(node, "Filled");
        Picture(filled, star, Color(1, 1, 1, 1));
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &paleImage;
        view._stars.emplace_back(&button);
    }
    engine::Node& field = At(theme, board, "Feedback", {90, 360}, {kCard.x - 180, 96});
    engine::Node& fieldBack = theme.Row(field, "Back", {kCard.x - 180, 96});
    fieldBack.GetComponent<engine::RectTransform>()->Stretch();
    auto& input = field.AddComponent<engine::TextField>();
    engine::Node& typed = theme.Label(field, "Text", "", kBodyText, p::kInk, engine::TextAnchor::MiddleLeft);
    typed.GetComponent<engine::RectTransform>()->Stretch({28, 28, 0, 0});
    engine::Node& hint = theme.Label(field, "Placeholder", "Anything to tell us? (optional)", kBodyText, p::kInkSoft,
                                     engine::TextAnchor::MiddleLeft);
    hint.GetComponent<engine::RectTransform>()->Stretch({28, 28, 0, 0});
    input.textLabel = typed.GetComponent<engine::Label>();
    input.placeholder = hint.GetComponent<engine::Label>();
    input.characterLimit = 200;
    view._feedbackField = &input;
    engine::Node& submit = theme.Button(board, "BtnSubmit", "Submit", {360, 104}, Tone::Primary);
    Theme::Place(submit, {0.5f, 0}, {0.5f, 0}, {0, 56});
    view._btnSubmit = submit.GetComponent<ItemIPointBtn>();

    // ---- thanks
    engine::Node& thanks = Theme::FullScreen(card, "PanelAfterSubmit");
    view.PanelAfterSubmit = &thanks;
    engine::Node& heart = At(theme, thanks, "Heart", {(kCard.x - 160) / 2, 120}, {160, 160});
    Picture(heart, GlyphSprite(ui, "emoji", U'\U0001F49A', 160), Color(1, 1, 1, 1));
    engine::Node& thank = At(theme, thanks, "Title", {60, 310}, {kCard.x - 120, 70});
    theme.Label(thank, "Text", "Thank you!", kTitleText + 6, p::kInk).GetComponent<engine::Label>()->SetBold(true);
    engine::Node& line = At(theme, thanks, "Body", {60, 384}, {kCard.x - 120, 44});
    theme.Label(line, "Text", "Your words help the shop grow.", kSmallText + 2, p::kInkSoft);
    engine::Node& done = theme.Button(thanks, "BtnClose2", "Close", {320, 104}, Tone::Primary);
    Theme::Place(done, {0.5f, 0}, {0.5f, 0}, {0, 56});
    view._btnClose2 = done.GetComponent<ItemIPointBtn>();
    thanks.SetActive(false);

    root.SetActive(false);
    return view;
}

}  // namespace content::ui
