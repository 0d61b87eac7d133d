// The rating popup: one to five stars and an optional comment, offered at the switch to a new day on two days of
// the week until the player has submitted it once ("RateUs" = 1 in the stored settings). A rating of at least
// StarToStore stars leads on to the platform's review card; every submission sends the comment. It takes its
// turn in the popup queue, and the game's scaled time stands still while it is on screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text_field.h"
#include "foundation/core/singleton.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Config {
class RatingConfig;
}

namespace Game::UI {

class RatingView final : public engine::ComponentOf<RatingView, Core::Singleton<RatingView>> {
public:
    static constexpr const char* Key_Rating = "RateUs";
    static constexpr std::size_t kMaxFeedback = 100;  // characters sent

    engine::Weak<engine::Node> ParentContainer;   // the popup's root
    engine::Weak<engine::Node> BoardRating;       // the stars and the comment
    engine::Weak<engine::Node> PanelAfterSubmit;  // the thank-you panel
    engine::Weak<engine::TextField> _feedbackField;
    engine::Weak<ItemIPointBtn> _btnSubmit, _btnClose, _btnClose2;
    std::vector<engine::Weak<engine::Button>> _stars;  // the first child of each is its filled image

    // The player has not submitted yet.
    bool IsRating() const;
    void Show();
    // Puts the popup on screen with a fresh board and stops the game's scaled time.
    void Open();
    void Hiden();
    void OnStarClick(int index);
    void OnSubmitButtonClick();
    bool IsGotoStore() const;
    int CurrentStar() const { return _curStar; }
    // The comment as it would be sent.
    std::string Feedback() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void StartReviewCard();

    std::shared_ptr<Config::RatingConfig> _ratingConfig;
    int _curStar = 0;  // 0-based
};

}  // namespace Game::UI
