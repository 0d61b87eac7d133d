// The cart's buy as the licence list sees it: a licence that came within reach while the shop was closed is flagged
// new by the order itself, before the player ever opens the Manager tab. And the instant delivery for a ticket,
// played by touches: the box comes at once, nothing waits in the delivery queue.
#include <algorithm>
#include <fstream>

#include "foundation/domain/game_model.h"
#include "journey.h"
#include "world/hub/game_manager.h"

namespace journeys {
namespace {

// Plays the shop's cart by scripted touches and then reads the live game model to check what the
// order changed. Each fixture writes its settings and save into the journey's folder, and the
// tests reach the running game through the GameManager instance. The ticket fixture derives from
// this one, replacing only the prepared folder and reusing the model access.
class MenusCartJourney : public Journey {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        // All the tutorial steps listed here count as finished. Level 1 with only License_0 owned
        // keeps License_1 out of reach at the start.
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 1, "Ticket": 0, "LicenseKeysActive": ["License_0"], "TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy",
                 "04_PickUpBox", "05_PlaceProduct", "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore",
                 "10_GoToCheckout", "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
    }
    Game::Domain::GameModel& Model() { return *Game::Managers::GameManager::Instance()->Model; }
    // A list that is absent counts as not flagged, the same as a list without the licence.
    bool Flagged(const std::string& licence) {
        const auto& list = Model().GameData().LicenseNewActive;
        return list && std::find(list->begin(), list->end(), licence) != list->end();
    }
};

TEST_F(MenusCartJourney, AnOrderFlagsTheLicencesNowInReach) {
    Play("tap \"Shop\"\nwait 0.6\ntap \"BtnClose\"\nwait 0.8");
    // The baseline: were the flag already set here, finding it after the order would prove
    // nothing.
    ASSERT_FALSE(Flagged("License_1")) << "Bakery & Pantry needs level 2";

    // Raised straight in the model, from 1 to 2, so no shop screen is open when the licence comes
    // within reach.
    Model().LevelUp();  // reached while the shop was closed
    ASSERT_EQ(Model().GameData().Level, 2);
    // The script never taps the Manager tab, so opening that tab cannot be what sets the flag.
    Play("tap \"Shop\"\nwait 0.6\ntap \"BtnAddToCart\"\nwait 0.3\ntap \"BtnBuy\"\nwait 0.6\ntap \"BtnBuy\"\nwait 0.6");
    ASSERT_LT(Model().GameData().Cash, 400) << "the order was paid";
    EXPECT_TRUE(Flagged("License_1"));
    const auto& flags = Model().GameData().NotificationModel;
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->IsNewLicenses) << "the Manager tab's dot waits for the player";
    EXPECT_FALSE(Flagged("License_2")) << "still out of reach";
}

class MenusInstantJourney : public MenusCartJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        // One ticket, eight items and three uses: the order below should leave 0, 7 and 2.
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 1, "Ticket": 1, "InstantDelivery": 8, "InstantDeliveryShow": 3, "LicenseKeysActive": ["License_0"], "TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy",
                 "04_PickUpBox", "05_PlaceProduct", "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore",
                 "10_GoToCheckout", "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
    }
};

TEST_F(MenusInstantJourney, ATicketBringsTheCartAtOnce) {
    auto& hub = *Game::Managers::GameManager::Instance();
    // Counted before the order, so the check holds however many boxes the store starts with.
    const std::size_t boxes = hub.ProductBoxes().size();
    Play("tap \"Shop\"\nwait 0.6\ntap \"BtnAddToCart\"\nwait 0.3\ntap \"BtnBuy\"\nwait 0.6");
    Play("tap \"BtnInstantTicket\"\nwait 2");
    const auto& data = Model().GameData();
    EXPECT_EQ(data.Ticket, 0);
    EXPECT_EQ(data.InstantDeliveryShow, 2) << "one use of the day";
    EXPECT_EQ(data.InstantDelivery, 7) << "one item of the day";
    EXPECT_LT(data.Cash, 400) << "the goods are paid";
    EXPECT_EQ(hub.ProductBoxes().size(), boxes + 1) << "the box is here already";
    // A missing queue and an empty one both mean nothing is pending.
    EXPECT_TRUE(!data.ItemBuyInStoresPackage || data.ItemBuyInStoresPackage->empty()) << "nothing waits for delivery";
}

}  // namespace
}  // namespace journeys
