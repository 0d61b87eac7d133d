// Growing the store by touches, through the shop window's Manager tab: a licence refused for the store level and for
// the cash, then bought, and one of its products ordered, stocked and sold; store sections refused out of order,
// bought one after the other, furnished with a shelf each, and shopped in by customers, also after a restart.
#include <fmt/core.h>

#include <fstream>

#include "content/level/layout.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "grow_journey.h"
#include "hud/widgets/item_ipoint.h"
#include "world/shelf/shelf_view.h"

namespace journeys {
namespace {

// ---- a licence

class NewLicence : public GrowJourney {
protected:
    Game::Domain::GameData Save() override {
        auto data = OpenStoreData();
        data.Level = 2;
        data.Cash = 100;
        data.Ticket = 1;
        data.LicenseKeysActive = std::vector<std::string>{"License_0"};
        AddShelf(data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
                 {{ProductType::None, 0}, {ProductType::None, 0}, {ProductType::None, 0}, {ProductType::None, 0}});
        return data;
    }
};

TEST_F(NewLicence, RefusedForLevelAndCashThenBoughtAndItsProductOrderedStockedAndSold) {
    OpenManager();
    Shot("grow-licences.png");
    TapOnCard("Dairy & Eggs", "BtnPurchase");
    EXPECT_TRUE(Says("Not enough store level!"));
    TapOnCard("Bakery & Pantry", "BtnPurchase");
    EXPECT_TRUE(Says("Not enough money!"));
    EXPECT_EQ(Owned(), std::vector<std::string>{"License_0"});
    EXPECT_FLOAT_EQ(Data().Cash, 100);

    // A ticket for cash at the bank, and the licence is affordable.
    Play("tap \"Bank\"\nwait 0.6\ntap \"BtnClaim\"\nwait 0.4\ntap \"Manager\"\nwait 0.6");
    ASSERT_FLOAT_EQ(Data().Cash, 160);
    TapOnCard("Bakery & Pantry", "BtnPurchase");
    EXPECT_TRUE(Says("New products unlocked!"));
    EXPECT_EQ(Owned(), (std::vector<std::string>{"License_0", "License_1"}));
    EXPECT_FLOAT_EQ(Data().Cash, 40);
    Shot("grow-licence-owned.png");

    // Its flour is on sale in the store tab now: one box ordered.
    Play("tap \"Store\"\nwait 0.6");
    TapOnCard("Wheat Flour", "BtnAddToCart");
    Play("tap \"BtnBuy\"\nwait 0.6");
    Shot("grow-cart.png");
    Play("tap \"BtnBuy\"\nwait 0.6");
    CloseShop();
    EXPECT_NEAR(Data().Cash, 40 - 6.4, 0.001) << "one box of flour and nothing else was ordered";

    // Delivered, carried in and stocked.
    std::shared_ptr<Game::Level::Entity::ProductBoxController> box;
    for (int i = 0; i < 60 && !box; ++i) {
        Play("wait 0.5");
        box = BoxOf(ProductType::Flour_1);
    }
    ASSERT_TRUE(box) << "the flour was delivered";
    Play("wait 2");
    GoUpTo(CentreOf(box->View()->GetNode()));
    Aim(CentreOf(box->View()->GetNode()));
    TapCrosshair();
    ASSERT_EQ(Held(), box);
    Play("tap \"Open\"\nwait 0.5");
    auto& rack = RackOf(FurnitureType::Shelf, 1);
    WalkTo({1.9f, 0, 5.0f});
    Aim(RackCentre(rack));
    for (int i = 0; i < 12 && Held() && Held()->Model().ProductRemain > 0; ++i) {
        Play("tap \"Place\"\nwait 0.4");
        // The first of a new product asks for its price.
        if (World().GetSystem<engine::UiSystem>()->FindWidget("SetPriceHud").visibility ==
            engine::WidgetVisibility::Visible)
            Play("tap \"1\"\ntap \".\"\ntap \"2\"\ntap \"5\"\ntap \"OK\"\nwait 0.4");
    }
    EXPECT_FLOAT_EQ(Data().GetProductPrice(ProductType::Flour_1), 1.25f);
    ASSERT_EQ(rack.Model().ProductType, ProductType::Flour_1);
    ASSERT_EQ(rack.Model().ProductCount, 8);
    Play("tap \"Throw\"\nwait 1.5");
    box.reset();

    // A shopper takes a bag to the desk and pays for it.
    GoToDesk();
    const float before = Data().Cash;
    bool sold = false;
    for (int i = 0; i < 4 && !sold && !HasFatalFailure(); ++i) {
        ServeOne(90);
        sold = rack.Model().ProductCount < 8 && Data().Cash > before;
    }
    EXPECT_TRUE(sold) << "flour was sold";
}

// ---- store sections

class NewSections : public GrowJourney {
protected:
    Game::Domain::GameData Save() override {
        auto data = OpenStoreData();
        data.Level = 19;
        data.Cash = 1450;
        data.LicenseKeysActive = std::vector<std::string>{"License_0", "License_1"};
        data.ProductPrices.emplace();
        data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(ProductType::Apple, 0.62f));
        data.ProductPrices->push_back(std::make_shared<Game::Domain::ProductPriceModel>(ProductType::Bread_1, 1.9f));
        AddShelf(
            data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
            {{ProductType::Apple, 12}, {ProductType::Apple, 12}, {ProductType::Apple, 12}, {ProductType::Apple, 12}});
        AddShelf(data, FurnitureType::Small_Shelf, "(0.53, 0.00, 6.60)", kTurned,
                 {{ProductType::Bread_1, 8}, {ProductType::Bread_1, 8}, {ProductType::Bread_1, 8}});
        return data;
    }
    // Carries a piece of furniture by a long hold from where it stands to `to`, standing at `from`.
    void Move(Game::Level::Entity::ShelfController& shelf, engine::Vec3 standBy, engine::Vec3 from, engine::Vec3 to) {
        WalkTo(standBy);
        Aim(CentreOf(shelf.View()->GetNode()));
        HoldCrosshair();
        ASSERT_TRUE(Shows("Rotate left")) << "the furniture is in the player's hands";
        WalkTo(from);
        Aim(to);
        Play("wait 0.5\ntap \"Place\"\nwait 0.5");
    }
    // Whether shoppers take goods from `shelf` within `seconds`.
    bool ShoppedAt(Game::Level::Entity::ShelfController& shelf, double seconds) {
        auto stock = [&] {
            int n = 0;
            for (auto& rack : shelf.ShelfRackControllers()) n += rack->Model().ProductCount;
            return n;
        };
        const int before = stock();
        for (double waited = 0; waited < seconds; waited += 1) {
            Play("wait 1");
            if (stock() < before) return true;
        }
        return false;
    }
};

TEST_F(NewSections, RefusedOutOfOrderThenBothBoughtFurnishedAndShoppedInAlsoAfterARestart) {
    namespace L = content::level::layout;
    OpenManager();
    Play("tap \"Store Sections\"\nwait 0.6");
    Shot("grow-sections.png");
    // The second waits for the first, though level and cash would do.
    TapOnCard("Back Hall", "BtnPurchase");
    EXPECT_TRUE(Says("Unlock Section 1 first!"));
    EXPECT_FALSE(Data().GrowthKeysActive && !Data().GrowthKeysActive->empty());

    TapOnCard("Side Room", "BtnPurchase");
    EXPECT_EQ(Data().GrowthKeysActive.value_or(std::vector<int>{}), std::vector<int>{1});
    EXPECT_FLOAT_EQ(Data().Cash, 950);
    Play("wait 1");
    EXPECT_FALSE(Hub().IsStoreUI()) << "the window makes way for the opening wall";
    Play("wait 2");
    WalkTo({8.0f, 0, 6.0f});
    Aim({13.5f, 1.0f, 7.0f});
    Shot("grow-side-room.png");

    OpenManager();
    Play("tap \"Store Sections\"\nwait 0.6");
    TapOnCard("Back Hall", "BtnPurchase");
    EXPECT_EQ(Data().GrowthKeysActive.value_or(std::vector<int>{}), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(Data().Cash, 350);
    Play("wait 3");

    // A shelf carried into each.
    auto& stand = ShelfOf(FurnitureType::Vegetables_Rack);
    auto& small = ShelfOf(FurnitureType::Small_Shelf);
    Move(stand, {4.25f, 0, 3.6f}, {11.0f, 0, 5.0f}, {13.5f, 0, 5.0f});
    EXPECT_GT(stand.View()->GetNode().Position().x, L::kFirstRoomEnd) << "the stand stands in the side room";
    Move(small, {1.6f, 0, 6.6f}, {18.0f, 0, 6.0f}, {20.5f, 0, 6.0f});
    EXPECT_GT(small.View()->GetNode().Position().x, L::kSectionOneEnd) << "the shelf stands in the back hall";
    WalkTo({8.0f, 0, 4.0f});
    Aim(CentreOf(stand.View()->GetNode()));
    Shot("grow-furnished.png");
    EXPECT_TRUE(ShoppedAt(stand, 240)) << "shoppers take apples in the side room";
    EXPECT_TRUE(ShoppedAt(small, 240)) << "shoppers take bread in the back hall";

    // The grown store comes back as it was.
    const engine::Vec3 standAt = stand.View()->GetNode().Position(), smallAt = small.View()->GetNode().Position();
    QuitGame();
    StartGame();
    Boot();
    EXPECT_EQ(Data().GrowthKeysActive.value_or(std::vector<int>{}), (std::vector<int>{1, 2}));
    auto& standAgain = ShelfOf(FurnitureType::Vegetables_Rack);
    auto& smallAgain = ShelfOf(FurnitureType::Small_Shelf);
    EXPECT_LT(glm::distance(standAgain.View()->GetNode().Position(), standAt), 0.02f);
    EXPECT_LT(glm::distance(smallAgain.View()->GetNode().Position(), smallAt), 0.02f);
    OpenManager();
    Play("tap \"Store Sections\"\nwait 0.6");
    EXPECT_TRUE(Says("Owned"));
    CloseShop();
    EXPECT_TRUE(ShoppedAt(standAgain, 240)) << "shoppers still reach the side room";
    EXPECT_TRUE(ShoppedAt(smallAgain, 240)) << "shoppers still reach the back hall";
}

}  // namespace
}  // namespace journeys
