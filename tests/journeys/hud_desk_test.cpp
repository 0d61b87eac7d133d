// The gameplay HUD's bank buttons while the player serves at the desk: the bank waits until the player leaves.
#include <fstream>

#include "checkout_journey.h"

namespace journeys {
namespace {

class DeskHud : public CheckoutJourney {
protected:
    // SetUp calls this before it starts the game, so both files must be written by then; each
    // stream is a temporary, closed at the end of its statement.
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data = OpenStoreData();
        data.Ticket = 1;
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {{ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Apple, 8}, {ProductType::Apple, 8}});
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }
};

TEST_F(DeskHud, TheBankButtonWaitsWhileThePlayerServesAtTheDesk) {
    GoToDesk();
    Play("tap \"BankButton\"\nwait 0.6");
    EXPECT_FALSE(Game::Managers::GameManager::IsStoreUI()) << "no bank over the desk";
    // The refused tap must not take the player off the desk either.
    EXPECT_TRUE(AtDesk());
    Shot("hud-desk-bank-refused.png");

    LeaveDesk();
    // The same tap and wait as at the desk, so leaving it is what makes the difference; without
    // this half, a dead button would pass too.
    Play("tap \"BankButton\"\nwait 0.6");
    EXPECT_TRUE(Game::Managers::GameManager::IsStoreUI()) << "free roaming, the bank opens";
}

}  // namespace
}  // namespace journeys
