// Which products a rack takes, with the player's messages; what a placement and a take change on the rack, in its
// saved record, in the price list and in the hub's registries.
#include <gtest/gtest.h>

#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Entity {
namespace {

using RackPlacingTest = ShelfFixture;
using Config::StorageType;

// Each row builds its own rack of three points, so no row sees what an earlier one placed.
// CheckPlacing gives the answer with its message; IsValidToAddProduct must then give the same
// answer with warnings on and off.
TEST_F(RackPlacingTest, PlacingRulesDecideInOrderWithTheirMessages) {
    struct Case {
        const char* name;
        ProductType held;  // None: nothing placed
        int heldCount;
        // Needed as a state of its own: the rack holds nothing but keeps its product type. A
        // heldCount of 0 could not produce it, because a rack that was never filled has no type.
        bool emptiedByCustomers;
        ProductType offered;
        // Lets another product replace the type left on an emptied rack. With an apple rack
        // emptied by customers, a banana is accepted with it and refused without it; a rack that
        // still holds an apple refuses the banana even with it.
        bool override;
        bool valid;
        // Empty does not mean accepted. The kiwi row and the emptied rack without override are
        // both refused silently, so the verdict has to be read from valid.
        std::string message;
    };
    const std::string full = "Shelf is full, cannot place more products";
    const std::string same = "Products on one shelf must be the same";
    const Case cases[] = {
        {"free rack takes its storage kind", ProductType::None, 0, false, ProductType::Apple, false, true, ""},
        {"other storage kind", ProductType::None, 0, false, ProductType::Milk_brick, true, false,
         "Cannot place products here. Use Fridge for it"},
        {"not in the catalogue", ProductType::None, 0, false, ProductType::Kiwi, true, false, ""},
        {"same product, room left", ProductType::Apple, 2, false, ProductType::Apple, false, true, ""},
        {"full, even for the same product", ProductType::Apple, 3, false, ProductType::Apple, true, false, full},
        {"another product on it", ProductType::Apple, 1, false, ProductType::Banana, true, false, same},
        {"emptied by customers, with override", ProductType::Apple, 1, true, ProductType::Banana, true, true, ""},
        {"emptied by customers, without override", ProductType::Apple, 1, true, ProductType::Banana, false, false, ""},
        {"emptied by customers, same product", ProductType::Apple, 1, true, ProductType::Apple, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShelfRackController& rack = MakeRack(3);
        if (c.held != ProductType::None) Fill(rack, c.held, c.heldCount);
        // Passing false makes these customers' takes, and the null returned by an empty rack ends
        // the loop. A player's last take would clear the type and turn the row into the free-rack
        // case.
        if (c.emptiedByCustomers)
            while (rack.TakeProduct(false)) {
            }
        auto offered = MakeProduct(c.offered);
        const auto verdict = rack.CheckPlacing(*offered, c.override);
        EXPECT_EQ(verdict.valid, c.valid);
        EXPECT_EQ(verdict.message, c.message);
        EXPECT_EQ(rack.IsValidToAddProduct(*offered, true, c.override), c.valid);
        EXPECT_EQ(rack.IsValidToAddProduct(*offered, false, c.override), c.valid) << "warnings change no answer";
    }
}

TEST_F(RackPlacingTest, TheFirstPlacementAssignsTheRackAndKeepsItsRecordInStep) {
    ShelfRackController& rack = MakeRack(3);
    // A missing list and an empty one both count as "no prices yet", so the single entry found
    // later must come from the placements.
    ASSERT_FALSE(Data().ProductPrices && !Data().ProductPrices->empty());
    Fill(rack, ProductType::Apple, 2);

    EXPECT_EQ(rack.CurrentProductType(), ProductType::Apple);
    EXPECT_EQ(rack.Model().ProductType, ProductType::Apple);
    EXPECT_EQ(rack.Model().ProductCount, 2);
    // Compared by address, because a copy with equal values would satisfy the checks above while
    // later changes missed the shelf's saved model.
    EXPECT_EQ(shelves.back()->Model().ShelfRacksModel->front().get(), &rack.Model()) << "the saved record itself";
    ASSERT_TRUE(Data().ProductPrices);
    ASSERT_EQ(Data().ProductPrices->size(), 1u);
    EXPECT_EQ(Data().ProductPrices->front()->Price, 1.20f) << "a new product starts at its default price";
    EXPECT_EQ(rack.ProductPriceModel(), Data().ProductPrices->front());
    // Products are listed one by one, types once: two apples give two products but a single type.
    EXPECT_EQ(hub->ProductsAvailable().size(), 2u);
    EXPECT_EQ(hub->ProductTypesAvailable(), std::vector{ProductType::Apple});

    // A second rack of the same product shares the entry.
    ShelfRackController& other = MakeRack(3);
    Fill(other, ProductType::Apple, 1);
    EXPECT_EQ(Data().ProductPrices->size(), 1u);
    EXPECT_EQ(other.ProductPriceModel(), rack.ProductPriceModel());

    // The new price entry reached the save file at once.
    auto reread = Domain::GameModel::Load(config);
    // The test asks for no save itself, so a model loaded afresh can know the price only if the
    // fills had it written.
    ASSERT_TRUE(reread->GameData().ProductPrices);
    EXPECT_EQ(reread->GameData().GetProductPrice(ProductType::Apple), 1.20f);
}

// Covers two refusals: a rack of two points that already holds two, and a product the catalogue
// does not list. Neither may leave a trace on the product, the record or the hub.
TEST_F(RackPlacingTest, AFullOrRefusedPlacementChangesNothing) {
    ShelfRackController& rack = MakeRack(2);
    Fill(rack, ProductType::Apple, 2);
    auto extra = MakeProduct(ProductType::Apple);
    // Noted before the attempt, since a refused product has to stay attached where it was instead
    // of hanging under a slot point.
    engine::Node* before = extra->Node()->Parent();
    EXPECT_FALSE(rack.PlaceProductOnRack(extra, false));
    EXPECT_EQ(extra->Node()->Parent(), before);
    EXPECT_EQ(rack.Model().ProductCount, 2);
    EXPECT_EQ(hub->ProductsAvailable().size(), 2u);

    ShelfRackController& free = MakeRack(2);
    // The refusal has to come before the rack is assigned; otherwise the rack would be left with a
    // type it can neither price nor sell.
    EXPECT_FALSE(free.PlaceProductOnRack(MakeProduct(ProductType::Kiwi), false)) << "no catalogue row, no price";
    EXPECT_EQ(free.CurrentProductType(), ProductType::None);
    EXPECT_EQ(free.Model().ProductCount, 0);
}

// The flag of TakeProduct tells the player (true) from a customer (false). It decides what the
// last take leaves behind: after a customer the type, price and open tag remain, after the player
// the rack is free again.
TEST_F(RackPlacingTest, ACustomersTakeKeepsTheRackThePlayersLastTakeClearsIt) {
    ShelfRackController& rack = MakeRack(3);
    Fill(rack, ProductType::Apple, 2);
    auto first = rack.TakeProduct(false);
    ASSERT_TRUE(first);
    hub->RemoveProduct(first);
    ASSERT_TRUE(rack.TakeProduct(false));
    EXPECT_EQ(rack.TakeProduct(false), nullptr) << "nothing left";
    EXPECT_EQ(rack.Model().ProductCount, 0);
    EXPECT_EQ(rack.Model().ProductType, ProductType::Apple) << "emptied by customers it still sells apples";
    // Identified means that a type is assigned, has product means that something lies on the rack.
    // Here they differ: the type is Apple and the count is 0.
    EXPECT_TRUE(rack.IsShelfRackIdentified());
    EXPECT_FALSE(rack.IsShelfRackHasProduct());
    EXPECT_EQ(PriceText(rack), "$1.20");
    EXPECT_FALSE(TagLocked(rack));

    ShelfRackController& mine = MakeRack(3);
    Fill(mine, ProductType::Apple, 1);
    // The rack held one apple, so this is the last take and resets everything tied to the type:
    // record, slots, price text, badge, lock and price entry.
    ASSERT_TRUE(mine.TakeProduct(true));
    EXPECT_EQ(mine.CurrentProductType(), ProductType::None);
    EXPECT_EQ(mine.Model().ProductType, ProductType::None);
    EXPECT_EQ(mine.ProductSlotController().ProductType(), ProductType::None);
    EXPECT_EQ(PriceText(mine), "");
    EXPECT_FALSE(BadgeShown(mine));
    EXPECT_TRUE(TagLocked(mine));
    EXPECT_EQ(mine.ProductPriceModel(), nullptr);
    // The hub's list follows the assignment and not the stock: the first rack is just as empty,
    // yet its tag stays registered.
    EXPECT_EQ(hub->PriceTags(), std::vector{rack.PriceTagItemController()}) << "only the assigned rack's tag";
}

TEST_F(RackPlacingTest, AnotherProductOnARackCustomersEmptiedReassignsIt) {
    ShelfRackController& rack = MakeRack(3);
    Fill(rack, ProductType::Apple, 1);
    rack.TakeProduct(false);
    // Kept here because the rack's own pointer moves on to the bananas' entry; without this copy
    // there would be no way to count the observers left on the old one.
    auto oldEntry = rack.ProductPriceModel();

    ASSERT_TRUE(rack.IsValidToAddProduct(*MakeProduct(ProductType::Banana), true, true));
    // No explicit clearing comes before this. The placement itself has to swap type, record, price
    // entry and icon, and start the count again at 1.
    Fill(rack, ProductType::Banana, 1);
    EXPECT_EQ(rack.CurrentProductType(), ProductType::Banana);
    EXPECT_EQ(rack.Model().ProductType, ProductType::Banana);
    EXPECT_EQ(rack.Model().ProductCount, 1);
    EXPECT_EQ(PriceText(rack), "$0.80");
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(rack.View()->avatar->GetSprite()->name, "icon_Banana");
    EXPECT_NE(rack.ProductPriceModel(), oldEntry);
    EXPECT_EQ(oldEntry->ObserverCount(), 0) << "the rack stopped observing the apples' price";
    // Still one tag: reassigning a rack neither drops its tag from the hub nor registers it twice.
    EXPECT_EQ(hub->PriceTags().size(), 1u);
}

TEST_F(RackPlacingTest, AProductFliesOntoTheRackAndARestoredOneSitsThereAtOnce) {
    ShelfRackController& rack = MakeRack(3);
    auto flying = MakeProduct(ProductType::Apple);
    flying->Node()->SetPosition({0, 5, 0});
    ASSERT_TRUE(rack.PlaceProductOnRack(flying, false));
    EXPECT_NE(flying->Node()->LocalPosition(), engine::Vec3(0)) << "still on its way";
    // Sixty frames of 1/60 s make one second of game time, within which the flight must end. The
    // result is compared with a tolerance because the position is reached by moving there.
    Frame(60);
    EXPECT_NEAR(glm::length(flying->Node()->LocalPosition()), 0.f, 1e-3f);

    auto restored = MakeProduct(ProductType::Apple);
    restored->Node()->SetPosition({0, 5, 0});
    // With true the product is set on its point at once and the record is left alone. One flown
    // apple and one restored apple therefore lie on the rack while the count stays at 1.
    ASSERT_TRUE(rack.PlaceProductOnRack(restored, true));
    EXPECT_EQ(restored->Node()->LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(rack.Model().ProductCount, 1) << "a restored product was counted already";
}

}  // namespace
}  // namespace Game::Level::Entity
