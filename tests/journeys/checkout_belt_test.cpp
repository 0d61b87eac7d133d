// Every place on the belt can be scanned from the desk: a basket large enough to fill both rows, each product tapped
// where it lies, the one by the basket rest first, with the quest list left open from the shop floor.
#include <algorithm>
#include <fstream>

#include "checkout_journey.h"
#include "progression/stats/store_stat_data.h"

namespace journeys {
namespace {

class FullBelt : public CheckoutJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        Game::Domain::GameData data = OpenStoreData();
        AddShelf(
            data, FurnitureType::Shelf, "(0.55, 0.00, 5.00)", kTurned,
            {{ProductType::Rice_1, 8}, {ProductType::Rice_1, 8}, {ProductType::Rice_1, 8}, {ProductType::Rice_1, 8}});
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }
    bool OnBelt(const std::shared_ptr<Game::Level::Entity::ProductController>& product) {
        const auto& onDesk = Desk().CheckingoutSlots().Products();
        return std::find(onDesk.begin(), onDesk.end(), product) != onDesk.end();
    }
};

TEST_F(FullBelt, EveryBeltPlaceScansFromTheDesk) {
    // Shoppers who buy as much as one may, so the belt's second row fills.
    Hub().StoreStatData->BonusCustomerBuyItemCount = 20;
    // The quest list opened on the floor and never closed: from the desk it would lie over the basket end.
    Play("tap \"BtnQuestList\"\nwait 0.6");
    GoToDesk();
    std::size_t fullest = 0;
    for (int customer = 0; customer < 3 && fullest < 7 && !HasFailure(); ++customer) {
        ASSERT_TRUE(WaitForCustomerAtDesk(90)) << "a customer came";
        Play("wait 1");
        Shot("checkout-full-belt.png");
        fullest = std::max(fullest, Desk().CheckingoutSlots().Products().size());
        for (int taps = 0; taps < 20 && Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct; ++taps) {
            const auto onDesk = Desk().CheckingoutSlots().Products();
            if (onDesk.empty()) {
                Play("wait 0.3");
                continue;
            }
            // The first laid, by the basket rest. One in the cashier's row may stand in front of it and take a tap
            // first, as it would a finger's; the one behind follows.
            const auto& product = onDesk.front();
            const engine::Vec3 at = CentreOf(*product->Node());
            for (int tries = 0; tries < 4 && OnBelt(product); ++tries) TapThroughDeskCamera(at);
            EXPECT_FALSE(OnBelt(product)) << "taps on the product at (" << at.x << ", " << at.y << ", " << at.z
                                          << ") scanned it, " << onDesk.size() << " on the belt";
            if (OnBelt(product)) break;
        }
        if (HasFailure()) break;
        TakePayment();
        FinishPayment();
    }
    EXPECT_GE(fullest, 7u) << "a basket filled the belt's second row";
}

}  // namespace
}  // namespace journeys
