// A shelf and its racks: rack records made to match the rack views, the restore from the save with its repairs,
// the store-wide queries, the customers' standing places and the racks' colliders while the shelf moves.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "world/shelf/shelf_fixture.h"

namespace Game::Level::Entity {
namespace {

using Config::FurnitureType;
using Config::StorageType;
using Managers::Token;
using Unit::CustomerController;

struct ShelfTest : ShelfFixture {
    // Builds a shelf record as a save would hold it, one rack record per pair and in the same
    // order. Nothing is checked here, so a test can feed in negative or oversized counts.
    static std::shared_ptr<Domain::ShelfModel> Saved(const std::vector<std::pair<ProductType, int>>& racks) {
        auto model = std::make_shared<Domain::ShelfModel>();
        model->FurnitureType = FurnitureType::Vegetables_Rack;
        model->ShelfRacksModel.emplace();
        for (auto [type, count] : racks) {
            // Every level gets its own shared record, because a rack controller works on the
            // record itself and not on a copy.
            auto rack = std::make_shared<Domain::ShelfRackModel>();
            rack->ProductType = type;
            rack->ProductCount = count;
            model->ShelfRacksModel->push_back(rack);
        }
        return model;
    }
    // Returns a supplier of products that gives null once the limit is reached. The count lives in
    // the fixture and not in the function, so two pools made in one test would draw on the same
    // count.
    ShelfRackController::ProductSource Pool(int limit = 1000) {
        return [this, limit](ProductType type) -> std::shared_ptr<ProductController> {
            if (given >= limit) return nullptr;
            ++given;
            return MakeProduct(type);
        };
    }
    int given = 0;
};

// Covers three relations between saved records and rack views: no list at all, fewer records than
// views, and more. The list may grow to fit the views but is not cut down to them.
TEST_F(ShelfTest, RackRecordsAreMadeToMatchTheRackViews) {
    auto none = std::make_shared<Domain::ShelfModel>();
    auto shelf = MakeShelf(MakeShelfView(FurnitureType::Vegetables_Rack, {3, 3}), StorageType::Vegetables_Rack, none);
    ASSERT_TRUE(none->ShelfRacksModel);
    EXPECT_EQ(none->ShelfRacksModel->size(), 2u);
    ASSERT_EQ(shelf->ShelfRackControllers().size(), 2u);
    // Rack and record are paired by index, and the address shows that the controller uses the very
    // object in the saved list.
    EXPECT_EQ(&shelf->ShelfRackControllers()[1]->Model(), (*none->ShelfRacksModel)[1].get());

    auto shorter = Saved({{ProductType::Apple, 1}});
    shelf = MakeShelf(MakeShelfView(FurnitureType::Vegetables_Rack, {3, 3, 3}), StorageType::Vegetables_Rack, shorter);
    ASSERT_EQ(shorter->ShelfRacksModel->size(), 3u);
    EXPECT_EQ((*shorter->ShelfRacksModel)[0]->ProductType, ProductType::Apple) << "saved levels stay";
    // One record was saved and the shelf has three racks, so two empty records are appended behind
    // it.
    EXPECT_EQ((*shorter->ShelfRacksModel)[2]->ProductType, ProductType::None);

    auto longer = Saved({{ProductType::Apple, 1}, {ProductType::Banana, 2}, {ProductType::Lemon, 4}});
    shelf = MakeShelf(MakeShelfView(FurnitureType::Vegetables_Rack, {3, 3}), StorageType::Vegetables_Rack, longer);
    // Three records meet two racks. The third record stays in the list without a controller, so
    // what was saved for it is not lost.
    ASSERT_EQ(longer->ShelfRacksModel->size(), 3u);
    EXPECT_EQ((*longer->ShelfRacksModel)[2]->ProductType, ProductType::Lemon);
    EXPECT_EQ((*longer->ShelfRacksModel)[2]->ProductCount, 4) << "an extra record is kept untouched";
    EXPECT_EQ(shelf->ShelfRackControllers().size(), 2u);
    EXPECT_EQ(shelf->FurnitureType(), FurnitureType::Vegetables_Rack);
}

// The three racks cover a stocked one, one emptied by customers and a free one. The first two get
// their type, price and tag back, the third stays unassigned and locked.
TEST_F(ShelfTest, RestoringPutsTheSavedProductsAtOnceWithoutCountingThemAgain) {
    auto model = Saved({{ProductType::Apple, 5}, {ProductType::Banana, 0}, {ProductType::None, 0}});
    auto shelf =
        MakeShelf(MakeShelfView(FurnitureType::Vegetables_Rack, {6, 6, 6}), StorageType::Vegetables_Rack, model);
    shelf->InitProducts(Pool());
    const auto& racks = shelf->ShelfRackControllers();
    EXPECT_EQ(racks[0]->ProductSlotController().ProductCount(), 5);
    // The saved count already includes these five products. Counting them again while placing them
    // would give 10.
    EXPECT_EQ(racks[0]->Model().ProductCount, 5);
    for (const auto& product : racks[0]->ProductSlotController().Products())
        EXPECT_EQ(product->Node()->LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(PriceText(*racks[0]), "$1.20");
    // Only the five apples are real products; the banana rack is restored with its type but
    // without any goods.
    EXPECT_EQ(hub->ProductsAvailable().size(), 5u);
    EXPECT_EQ(racks[1]->CurrentProductType(), ProductType::Banana) << "a rack customers emptied still sells bananas";
    EXPECT_EQ(PriceText(*racks[1]), "$0.80");
    EXPECT_EQ(racks[2]->CurrentProductType(), ProductType::None);
    EXPECT_TRUE(TagLocked(*racks[2]));
    // Two of the three racks have a product type, and a tag is registered for each of those.
    EXPECT_EQ(hub->PriceTags().size(), 2u);
    // The model came without prices, and no banana is ever placed, so restoring the type alone has
    // to create the entry at its default of 0.80.
    EXPECT_EQ(Data().GetProductPrice(ProductType::Banana), 0.80f) << "a saved product without a price gets one";
}

TEST_F(ShelfTest, RestoringMendsCountsAndSkipsWhatCannotBeRestored) {
    auto model = Saved({{ProductType::Apple, -3},
                        {ProductType::Apple, 99},
                        {ProductType::Kiwi, 2},
                        {ProductType::None, 4},
                        {ProductType::Banana, 3}});
    auto shelf =
        MakeShelf(MakeShelfView(FurnitureType::Vegetables_Rack, {4, 4, 4, 4, 4}), StorageType::Vegetables_Rack, model);
    // The limit is worked out to fall short on the last rack. The -3 takes nothing, the 99 is cut
    // to 4 and takes four, and kiwi and None take nothing. Two products are then left for the rack
    // that wants three bananas.
    shelf->InitProducts(Pool(6));  // the pool runs dry before the last rack is full
    const auto& racks = shelf->ShelfRackControllers();
    auto count = [&](int i) { return racks[std::size_t(i)]->Model().ProductCount; };
    EXPECT_EQ(count(0), 0) << "below zero";
    EXPECT_EQ(count(1), 4) << "clamped to the slot points";
    // The saved type is mended as well as the count, so the record agrees with the rack, which has
    // no product assigned.
    EXPECT_EQ(racks[2]->Model().ProductType, ProductType::None) << "not in the catalogue: left empty";
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(racks[2]->CurrentProductType(), ProductType::None);
    EXPECT_EQ(count(3), 0) << "no product, no count";
    // The record drops from the saved 3 to 2, which matches the products really on the slot points
    // checked next.
    EXPECT_EQ(count(4), 2) << "the count follows what the pool could give";
    EXPECT_EQ(racks[4]->ProductSlotController().ProductCount(), 2);
}

// Racks are asked by what lies on them. Only the bottom one is filled, so an answer taken from the
// first rack alone would be wrong.
TEST_F(ShelfTest, StoreQueriesLookAtTheProductsOnTheRacks) {
    auto shelf = MakeShelf(MakeShelfView(FurnitureType::Vegetables_Rack, {3, 3}), StorageType::Vegetables_Rack);
    ShelfRackController& top = *shelf->ShelfRackControllers()[0];
    ShelfRackController& bottom = *shelf->ShelfRackControllers()[1];
    EXPECT_FALSE(shelf->IsShelfRackHasProduct());
    Fill(bottom, ProductType::Banana, 2);
    EXPECT_TRUE(shelf->IsShelfRackHasProduct());
    EXPECT_TRUE(shelf->IsShelfRackHasProduct(ProductType::Banana));
    EXPECT_FALSE(shelf->IsShelfRackHasProduct(ProductType::Apple));
    EXPECT_EQ(shelf->GetShelfRackController(ProductType::Banana).get(), &bottom);
    EXPECT_EQ(shelf->GetShelfRackController(ProductType::Apple), nullptr);
    // Asks about the kind of storage, not the product: apples and bananas both belong on a
    // vegetables rack, so bananas answer for apples. Milk belongs in a fridge and gets no match.
    EXPECT_TRUE(bottom.IsShelfRackHasProductWithSameStorageType(ProductType::Apple));
    EXPECT_FALSE(bottom.IsShelfRackHasProductWithSameStorageType(ProductType::Milk_brick));
    EXPECT_FALSE(top.IsShelfRackHasProductWithSameStorageType(ProductType::Apple)) << "nothing on it";

    ASSERT_TRUE(shelf->CustomerGetProduct(ProductType::Banana));
    ASSERT_TRUE(shelf->CustomerGetProduct(ProductType::Banana));
    // The rack still has its banana type after the second take, so the search must go by stock and
    // give null instead of a product.
    EXPECT_EQ(shelf->CustomerGetProduct(ProductType::Banana), nullptr);
    EXPECT_FALSE(shelf->IsShelfRackHasProduct()) << "emptied racks keep their type but hold nothing";
    EXPECT_TRUE(bottom.IsShelfRackIdentified());
    EXPECT_TRUE(bottom.IsNotFully());
}

// The places are given out in a fixed order: the middle, then the left at minus the offset, then
// the right at plus the offset. A vegetables rack and a shelf use 0.5, a fridge 0.3.
TEST_F(ShelfTest, ThreeCustomersStandAtAShelfAndAFourthIsTurnedAway) {
    for (auto [furniture, aside] : {std::pair{FurnitureType::Vegetables_Rack, 0.5f},
                                    std::pair{FurnitureType::Shelf, 0.5f}, std::pair{FurnitureType::Fridge, 0.3f}}) {
        SCOPED_TRACE(Core::EnumUtils::GetName(furniture));
        // The storage kind is the same in all three rounds, so the offset must follow from the
        // furniture type of the view.
        auto shelf = MakeShelf(MakeShelfView(furniture, {3}), StorageType::Vegetables_Rack);
        auto a = Token<CustomerController>(), b = Token<CustomerController>(), c = Token<CustomerController>();
        EXPECT_EQ(shelf->AddCustomerInShelf(a), engine::Vec3(0));
        EXPECT_EQ(shelf->AddCustomerInShelf(b), engine::Vec3(-aside, 0, 0));
        EXPECT_EQ(shelf->AddCustomerInShelf(c), engine::Vec3(aside, 0, 0));
        EXPECT_FALSE(shelf->CheckSlot());
        auto d = Token<CustomerController>();
        // A full shelf answers with the special value kNoPlace. Anyone using the result as a
        // position has to compare it with that first.
        EXPECT_EQ(shelf->AddCustomerInShelf(d), ShelfController::kNoPlace);

        shelf->RemoveCustomerInShelf(d);
        EXPECT_FALSE(shelf->CheckSlot()) << "one holding no place frees none";
        shelf->RemoveCustomerInShelf(b);
        EXPECT_TRUE(shelf->CheckSlot());
        // Customers a and c still stand at the middle and the right, so the newcomer must get the
        // gap at the left and not a place counted from the number of customers.
        EXPECT_EQ(shelf->AddCustomerInShelf(d), engine::Vec3(-aside, 0, 0)) << "the freed left place";
        // The test gives up its pointer without calling RemoveCustomerInShelf. This works only if
        // the shelf does not keep the customer alive and checks whether each one still exists.
        c.reset();
        EXPECT_TRUE(shelf->CheckSlot()) << "a customer that is gone holds no place";
    }
}

TEST_F(ShelfTest, MovingTheShelfTurnsItsRackCollidersOffAndBackOn) {
    ShelfView& view = MakeShelfView(FurnitureType::Vegetables_Rack, {3, 3});
    std::vector<engine::BoxCollider*> colliders;
    for (auto& rack : view.ShelfRackViews()) {
        auto& collider = rack->GetNode().AddComponent<engine::BoxCollider>(engine::Vec3(1));
        // The fixture's racks come without a collider, so one is attached here, before the move
        // that has to find it through the item view.
        rack->itemView->collider = &collider;
        colliders.push_back(&collider);
    }
    auto shelf = MakeShelf(view, StorageType::Vegetables_Rack);  // injects the view
    // The move is started on the view itself, so this needs no player and no hold.
    view.StartReplace(true);
    for (auto* collider : colliders) EXPECT_FALSE(collider->Enabled());
    view.StopReplace();
    for (auto* collider : colliders) EXPECT_TRUE(collider->Enabled());
}

// Without a center point set, the view's own node serves as one. The tutorial points at the rack
// with index 1, the second of the two.
TEST_F(ShelfTest, TheShelfViewsTutorialOutline) {
    ShelfView& view = MakeShelfView(FurnitureType::Vegetables_Rack, {3, 3});
    EXPECT_EQ(&view.CenterPoint(), &view.GetNode());
    EXPECT_EQ(view.GetShelfRackViewTut(), view.ShelfRackViews()[1].Get());
    engine::Node& highlight = view.GetNode().AddChild("Highlight");
    // Assigned after the view woke, so ActiveOutLine has to read the field when it is called.
    // Finishing the tutorial then switches the same object off.
    view.outlinableObject = &highlight;
    view.ActiveOutLine(true);
    EXPECT_TRUE(highlight.ActiveSelf());
    view.FinishTutorial(true);
    EXPECT_FALSE(highlight.ActiveSelf());
}

}  // namespace
}  // namespace Game::Level::Entity
