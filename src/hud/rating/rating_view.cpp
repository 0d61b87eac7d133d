/*
 * Offers the rating popup, draws the chosen stars and handles a submission. Show opens the board
 * at once or leaves it to the popup queue, whose callback calls Open at its turn. Open stops
 * scaled time and redraws the stars from the last choice. Submitting swaps the board for the
 * thank-you panel, and time stays stopped until Hiden restores it and hands the queue on.
 */
#include "hud/rating/rating_view.h"

#include "engine/loop/engine.h"
#include "engine/online/review.h"
#include "engine/scene/node.h"
#include "engine/storage/settings.h"
#include "engine/ui/selectable.h"
#include "foundation/config/player_config.h"
#include "hud/popup/popup_pool.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"

namespace Game::UI {

namespace {

void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

void SetTimeScale(float scale) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->GetTime().timeScale = scale;
}

void Log(const std::string& line) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->GetLog().Info("{}", line);
}

}  // namespace

void RatingView::Start() {
    _ratingConfig = Config::RatingConfig::Load();
    auto bind = [this](const engine::Weak<ItemIPointBtn>& button, void (RatingView::*handler)()) {
        if (ItemIPointBtn* b = button.Get()) {
            // Earlier handlers are dropped first, so the button ends up with this one handler even
            // if Start runs again.
            b->RemoveAllEventOnClick();
            b->RegisterOnClick(engine::Delegate<>::Bind(this, handler));
        }
    };
    bind(_btnSubmit, &RatingView::OnSubmitButtonClick);
    bind(_btnClose, &RatingView::Hiden);
    bind(_btnClose2, &RatingView::Hiden);
    engine::Weak<RatingView> self = this;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Button* star = _stars[i].Get();
        if (!star) continue;
        star->onClick.DisconnectAll();
        // The index is captured by value, and the view by weak reference, so a click that arrives
        // after the view is gone does nothing.
        star->onClick.Connect([self, i] {
            if (RatingView* view = self.Get()) view->OnStarClick(int(i));
        });
        if (star->GetNode().ChildCount() > 0) SetShown(&star->GetNode().Child(0), false);
    }
    SetShown(PanelAfterSubmit.Get(), false);
    SetShown(ParentContainer.Get(), false);
}

// Without stored settings the player counts as not having submitted, so the popup can still be
// offered.
bool RatingView::IsRating() const {
    const engine::Settings* settings = Services::StoredSettings();
    return !settings || settings->GetInt(Key_Rating) == 0;
}

void RatingView::Show() {
    PopupPool* pool = PopupPool::Instance();
    // Read before the popup joins the queue; afterwards it could find its own entry and take
    // itself for an earlier popup.
    const bool queued = pool && pool->GetLastPopup();
    Log(std::string("_poolPopup [Rating] showing - isHasPopupPre: ") + (queued ? "True" : "False"));
    const bool rating = IsRating();
    engine::Weak<RatingView> self = this;
    if (rating && pool && ParentContainer)
        pool->AddToPool(*ParentContainer.Get(), [self] {
            if (RatingView* view = self.Get()) view->Open();
        });
    if (rating && !queued) {
        Open();
    } else {
        SetShown(ParentContainer.Get(), false);
        SetShown(PanelAfterSubmit.Get(), false);
        SetTimeScale(1);
    }
    Log("[IARating]: StartLoadRatingApp!");
}

void RatingView::Open() {
    // A fresh board each time it opens, at once or at its turn in the queue; the game stands still meanwhile.
    SetShown(BoardRating.Get(), true);
    // _curStar starts at 0, so the first opening shows one filled star; a later opening shows the
    // last choice.
    OnStarClick(_curStar);
    SetShown(ParentContainer.Get(), true);
    SetShown(PanelAfterSubmit.Get(), false);
    SetTimeScale(0);
}

// Fills the stars up to and including the index: index 2 fills the first three and empties the
// rest.
void RatingView::OnStarClick(int index) {
    _curStar = index;
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (engine::Button* star = _stars[i].Get(); star && star->GetNode().ChildCount() > 0)
            SetShown(&star->GetNode().Child(0), int(i) <= index);
}

// The threshold counts from one and the choice from zero: with the fallback of 4, index 3 (the
// fourth star) passes and index 2 does not.
bool RatingView::IsGotoStore() const {
    const int stars = _ratingConfig ? _ratingConfig->StarToStore : 4;
    return _curStar >= stars - 1;
}

std::string RatingView::Feedback() const {
    const engine::TextField* field = _feedbackField.Get();
    std::string text = field ? field->Text() : std::string();
    if (text.empty()) return "No feedback";
    // Cut at a whole character.
    std::size_t bytes = 0, characters = 0;
    while (bytes < text.size() && characters < kMaxFeedback) {
        const unsigned char lead = static_cast<unsigned char>(text[bytes]);
        // The lead byte gives the length of a UTF-8 character, so 100 two-byte letters keep all
        // their 200 bytes.
        bytes += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        ++characters;
    }
    // A sequence broken off at the end can carry the count past the text; without the cap, resize
    // would pad it with null characters.
    text.resize(std::min(bytes, text.size()));
    return text;
}

void RatingView::OnSubmitButtonClick() {
    // Stored before the review card is requested, so the popup is not offered again whatever the
    // outcome of the card.
    if (engine::Settings* settings = Services::StoredSettings()) {
        settings->SetInt(Key_Rating, 1);
        settings->Save();
    }
    if (IsGotoStore()) StartReviewCard();
    Analytics::AnalyticsManager::EventTrackingRating(Feedback());
    SetShown(PanelAfterSubmit.Get(), true);
    SetShown(BoardRating.Get(), false);
}

void RatingView::StartReviewCard() {
    Log("[IARating]: StartShowRatingApp!");
    auto* review = Services::FindService<engine::online::Review>();
    if (!review) return;
    // Captures nothing of the view, so it can run after the popup is gone; the result is just
    // logged.
    auto done = Services::OnMainThread<bool>([](bool ok) {
        Log(ok ? "[IARating]: ShowReviewApp Routine Finish!" : "[IARating]:Error -> review flow failed");
    });
    review->RequestReview(done);
}

// The queue is handed on last: the next popup may stop time as it opens, and setting the scale to
// 1 after that would undo it.
void RatingView::Hiden() {
    SetTimeScale(1);
    SetShown(ParentContainer.Get(), false);
    SetShown(PanelAfterSubmit.Get(), false);
    if (engine::Node* root = ParentContainer.Get()) PopupPool::HandOn(*root);
}

void RatingView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(ParentContainer);
    map.Remap(BoardRating);
    map.Remap(PanelAfterSubmit);
    map.Remap(_feedbackField);
    for (auto* button : {&_btnSubmit, &_btnClose, &_btnClose2}) map.Remap(*button);
    for (auto& star : _stars) map.Remap(star);
}

}  // namespace Game::UI
