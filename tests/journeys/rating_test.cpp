// The rating popup at the switch to the week's second day: five stars and a word, submitted by touches, go to the
// journal once, lead on to the review card and are never asked again.
#include <fstream>
#include <string>

#include "checkout_journey.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "hud/rating/rating_view.h"

namespace journeys {
namespace {

class RatingJourney : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        // The first weekday with a few game seconds of the day left: the next day is the one the popup waits for.
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1, "Time": 57500, "Day": 1, "Day_Id": 0})";
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(OpenStoreData());
    }
    std::vector<engine::Json> Sent(const std::string& name) const {
        std::vector<engine::Json> events;
        std::ifstream in(DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            engine::Json event = engine::Json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("event", "") == name) events.push_back(event);
        }
        return events;
    }
};

TEST_F(RatingJourney, FiveStarsAndAWordAreSentOnceAndNotAskedAgain) {
    Play("until \"End Day\" 120\ntap \"End Day\"\nwait 0.6\ntap \"Pay tax\"\nwait 2");
    ASSERT_TRUE(Visible("Enjoying your store?")) << "asked at the switch to the week's second day";
    Shot("rating-popup.png");
    Play("tap \"Star5\"\nwait 0.2\ntap \"Feedback\"\ntype \"Lovely shop\"\nwait 0.2\ntap \"Submit\"\nwait 0.6");
    EXPECT_TRUE(Visible("Thank you!"));
    const auto reviews = Sent("UserReview");
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_EQ(reviews[0]["params"].value("feedback_messger", ""), "Lovely shop");
    Play("tap \"Close\"\nwait 0.6");
    EXPECT_FALSE(Visible("Thank you!"));
    auto* settings = World().GetSystem<engine::Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetInt(Game::UI::RatingView::Key_Rating), 1) << "never asked again";
}

}  // namespace
}  // namespace journeys
