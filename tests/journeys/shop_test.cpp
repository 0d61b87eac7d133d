// The shop window played by touches: a player past the tutorial opens it from the HUD, switches to the bank, pays a
// ticket for cash and closes it; the laptop opens it again.
#include <cstdlib>
#include <fstream>

#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"
#include "foundation/domain/game_model.h"
#include "journey.h"
#include "world/hub/game_manager.h"

namespace journeys {
namespace {

class ShopJourney : public Journey {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 1, "Ticket": 1, "LicenseKeysActive": ["License_0"], "NotificationModel": {"IsBankTab": true}, "TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy",
                 "04_PickUpBox", "05_PlaceProduct", "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore",
                 "10_GoToCheckout", "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    bool Shows(const std::string& text) {
        std::string error;
        return TryPlay("until \"" + text + "\" 0.1", error);
    }
    Game::Domain::GameData& Data() { return Game::Managers::GameManager::Instance()->Model->GameData(); }
};

TEST_F(ShopJourney, OpenTheShopSwitchToTheBankTakeCashForATicketAndClose) {
    // Something waits in the shop (the bank tab's dot): the shop button says so.
    auto* ui = World().GetSystem<engine::UiSystem>();
    engine::WidgetLookup dot = ui->FindWidget("ShopRedDot");
    EXPECT_EQ(dot.visibility, engine::WidgetVisibility::Visible);
    ASSERT_NE(dot.node, nullptr);
    ASSERT_NE(dot.node->Find("Back"), nullptr);
    EXPECT_TRUE(dot.node->Find("Back")->ActiveInHierarchy()) << "the dot is drawn";
    Play("tap \"Shop\"\nwait 0.6");
    Shot("shop-store.png");
    EXPECT_TRUE(Shows("Add to cart"));
    EXPECT_TRUE(Game::Managers::GameManager::IsStoreUI());

    Play("tap \"Bank\"\nwait 0.6");
    Shot("shop-bank.png");
    EXPECT_TRUE(Shows("$60"));
    EXPECT_TRUE(Shows("2 Skip Ticket"));
    const float cash = Data().Cash;
    Play("tap \"BtnClaim\"\nwait 0.3");
    EXPECT_EQ(Data().Ticket, 0);
    EXPECT_FLOAT_EQ(Data().Cash, cash + 60);
    Shot("shop-bank-paid.png");

    Play("tap \"BtnClose\"\nwait 0.6");
    EXPECT_FALSE(Game::Managers::GameManager::IsStoreUI());
    EXPECT_FALSE(Shows("Add to cart"));
    // Back again from the bank button by the cash.
    Play("tap \"BankButton\"\nwait 0.6");
    EXPECT_TRUE(Shows("$60"));
    Play("tap \"BtnClose\"\nwait 0.6");
    EXPECT_FALSE(Shows("$60"));
}

}  // namespace
}  // namespace journeys
