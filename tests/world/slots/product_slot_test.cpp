// Product slots: the filling order on the points, last-in first-out taking, the one type a holder carries and the
// places it fixes, per-type point lists, and the flights onto the points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/product/product_fixture.h"
#include "world/product/product_fly_state.h"
#include "world/slots/product_slot_controller.h"

namespace Game::Level::Entity {
namespace {

// Runs slot controllers over holders built by the fixture and checks what they report against
// where the product nodes really are. A product's node becomes a child of its point, so parent and
// position together show which place it got. The first product fixes a free holder's type, and the
// type picks the point list and with it the maximum. Most tests add with all three flags false,
// which puts the product on its point at once; the flight tests turn them on and let time pass.
struct ProductSlotTest : ProductFixture {
    // Puts `count` products of `type` into `slots` at once.
    std::vector<std::shared_ptr<ProductController>> Fill(ProductSlotController& slots, int count, ProductType type) {
        std::vector<std::shared_ptr<ProductController>> added;
        for (int i = 0; i < count; ++i) {
            // Starts far from the points, so a later position check can pass only if the holder
            // moved the product.
            added.push_back(MakeProduct(type, {9, 9, 9}));
            // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns
            // void. A refused product therefore still ends up in the returned list.
            EXPECT_TRUE(slots.AddProduct(added.back(), false, false, false));
        }
        return added;
    }
    static engine::Node& Point(ProductSlotView& view, int i) { return *view.slots[std::size_t(i)].Get(); }
};

TEST_F(ProductSlotTest, ProductsFillThePointsInOrderAndAreTakenLastFirst) {
    ProductSlotView& view = MakeHolder(3);
    ProductSlotController slots(view, ProductType::None);
    // A holder without a type has no point list chosen yet and reports the default maximum; after
    // the first apple it reports the view's 3 points.
    EXPECT_EQ(slots.ProductMax(), ProductSlotController::kDefaultProductMax);
    EXPECT_TRUE(slots.IsEmptyProduct());
    auto hidden = MakeProduct(ProductType::Apple, {9, 9, 9});
    // An inactive product must be shown again when it is added without hiding; the ActiveSelf
    // check in the loop covers it.
    hidden->Node()->SetActive(false);
    ASSERT_TRUE(slots.AddProduct(hidden, false, false, false));
    auto more = Fill(slots, 2, ProductType::Apple);
    const std::shared_ptr<ProductController> products[] = {hidden, more[0], more[1]};

    EXPECT_EQ(slots.ProductType(), ProductType::Apple);
    EXPECT_EQ(slots.ProductMax(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Node& node = *products[i]->Node();
        EXPECT_EQ(node.Parent(), &Point(view, i));
        ExpectNear(node.Position(), Point(view, i).Position());
        EXPECT_TRUE(SameRotation(node.Rotation(), Point(view, i).Rotation()));
        EXPECT_TRUE(node.ActiveSelf());
    }
    EXPECT_EQ(slots.GetLastProduct(), products[2]);
    // Returns the same product as GetLastProduct and leaves it in place, so the count stays 3 and
    // the next real take gives products[2] again.
    EXPECT_EQ(slots.TakeProductButNotRemove(), products[2]);
    EXPECT_EQ(slots.ProductCount(), 3);
    EXPECT_EQ(slots.TakeLastProduct(true), products[2]);
    EXPECT_EQ(slots.TakeLastProduct(true), products[1]);
    EXPECT_EQ(slots.TakeLastProduct(true), products[0]);
    // Taking from an empty holder gives null and is no error.
    EXPECT_EQ(slots.TakeLastProduct(true), nullptr);
    EXPECT_EQ(slots.GetLastProduct(), nullptr);
}

TEST_F(ProductSlotTest, AFreeHolderTakesAnyTypeThenOnlyItsOwnWhenAskedWithTheTypeCheck) {
    ProductSlotView& view = MakeHolder(4);
    ProductSlotController slots(view, ProductType::None);
    auto banana = MakeProduct(ProductType::Banana);
    EXPECT_TRUE(slots.IsCanAddProduct(*banana, true));
    Fill(slots, 1, ProductType::Apple);
    EXPECT_FALSE(slots.IsCanAddProduct(*banana, true));
    // With the type check off only room matters: 1 of 4 places is used, so a banana passes on an
    // apple holder.
    EXPECT_TRUE(slots.IsCanAddProduct(*banana, false));
    EXPECT_TRUE(slots.IsCanAddProduct(*MakeProduct(ProductType::Apple), true));
    // AddProduct does not compare types itself. A caller that wants one type per holder has to ask
    // IsCanAddProduct with the check on first.
    ASSERT_TRUE(slots.AddProduct(banana, false, false, false));
    EXPECT_EQ(slots.ProductType(), ProductType::Apple) << "the first product fixed the type";
}

TEST_F(ProductSlotTest, AFullHolderRefusesAndLeavesTheProductWhereItWas) {
    ProductSlotView& view = MakeHolder(2);
    ProductSlotController slots(view, ProductType::Apple);
    EXPECT_EQ(slots.ProductMax(), 2) << "a holder made for a type has that type's places";
    Fill(slots, 2, ProductType::Apple);
    auto extra = MakeProduct(ProductType::Apple, {5, 0, 0});
    EXPECT_FALSE(slots.IsCanAddProduct(*extra, false));
    EXPECT_FALSE(slots.AddProduct(extra, false, false, false));
    // A refusal must come before anything is changed: the product has no parent and stays at x =
    // 5.
    EXPECT_EQ(extra->Node()->Parent(), nullptr);
    ExpectNear(extra->Node()->Position(), {5, 0, 0});
    EXPECT_EQ(slots.ProductCount(), 2);
}

TEST_F(ProductSlotTest, PerTypeListsServeTheirTypeAndTheDefaultListServesTheRest) {
    ProductSlotView& view = MakeHolder(5);
    view.supportMultiSlot = true;
    engine::Node& milk = view.GetNode().AddChild("Milk");
    // The view now has 5 default points and 2 points for milk alone.
    view.multipleSlotDict.push_back({ProductType::Milk_brick, MakePoints(milk, "Milk", 2)});

    ProductSlotController forMilk(view, ProductType::Milk_brick);
    EXPECT_EQ(forMilk.ProductMax(), 2);
    auto bottle = Fill(forMilk, 1, ProductType::Milk_brick)[0];
    EXPECT_EQ(bottle->Node()->Parent(), view.multipleSlotDict[0].Slots[0].Get());

    // A second controller on the same view: Apple has no list of its own, so it falls back to the
    // 5 default points and starts at the first.
    ProductSlotController free(view, ProductType::None);
    auto apple = Fill(free, 1, ProductType::Apple)[0];
    EXPECT_EQ(free.ProductMax(), 5);
    EXPECT_EQ(apple->Node()->Parent(), &Point(view, 0));
}

TEST_F(ProductSlotTest, EmptyingFreesTheHolderUnlessTheLastIsTakenWithTheTypeKept) {
    ProductSlotView& view = MakeHolder(3);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*empty)(ProductSlotController&, const std::shared_ptr<ProductController>&);
        bool keepsType;
    };
    const Case cases[] = {
        {"take keeping the type", [](ProductSlotController& s, const auto&) { s.TakeLastProduct(false); }, true},
        {"take resetting the type", [](ProductSlotController& s, const auto&) { s.TakeLastProduct(true); }, false},
        {"remove", [](ProductSlotController& s, const auto& p) { EXPECT_TRUE(s.RemoveProduct(p)); }, false},
        {"remove all", [](ProductSlotController& s, const auto&) { s.RemoveAllProducts(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh controller for each case, so the type kept by the first case does not reach the
        // next.
        ProductSlotController slots(view, ProductType::None);
        auto product = Fill(slots, 1, ProductType::Apple)[0];
        c.empty(slots, product);
        EXPECT_TRUE(slots.IsEmptyProduct());
        EXPECT_EQ(slots.ProductType(), c.keepsType ? ProductType::Apple : ProductType::None);
        // The maximum follows the type: 3 while Apple is kept, the default once the holder is free
        // again.
        EXPECT_EQ(slots.ProductMax(), c.keepsType ? 3 : ProductSlotController::kDefaultProductMax);
    }
}

TEST_F(ProductSlotTest, RemovingFromTheMiddleLeavesTheOthersOnTheirPoints) {
    ProductSlotView& view = MakeHolder(3);
    ProductSlotController slots(view, ProductType::None);
    auto products = Fill(slots, 3, ProductType::Apple);
    // Another apple of the same type is not enough: removal looks for this very product and
    // returns false when it is not held.
    EXPECT_FALSE(slots.RemoveProduct(MakeProduct(ProductType::Apple)));
    EXPECT_EQ(slots.ProductCount(), 3);
    EXPECT_TRUE(slots.RemoveProduct(products[1]));
    EXPECT_EQ(slots.ProductCount(), 2);
    EXPECT_EQ(slots.ProductType(), ProductType::Apple);
    // The others do not close up. With products[1] gone, points 0 and 2 are occupied, so the count
    // of 2 is not the index of the next free point.
    EXPECT_EQ(products[2]->Node()->Parent(), &Point(view, 2));
    EXPECT_EQ(slots.GetLastProduct(), products[2]);
}

TEST_F(ProductSlotTest, ADisposedHolderHasNoRoomUntilAProductIsAddedAgain) {
    ProductSlotView& view = MakeHolder(3);
    ProductSlotController slots(view, ProductType::None);
    Fill(slots, 2, ProductType::Apple);
    slots.Dispose();
    EXPECT_TRUE(slots.IsEmptyProduct());
    // Zero, not the default maximum of a free holder, which is why IsCanAddProduct refuses even
    // without the type check.
    EXPECT_EQ(slots.ProductMax(), 0);
    auto banana = MakeProduct(ProductType::Banana);
    EXPECT_FALSE(slots.IsCanAddProduct(*banana, false));
    // AddProduct still accepts: the holder is empty, so the banana fixes the type anew and brings
    // back the 3 default points.
    EXPECT_TRUE(slots.AddProduct(banana, false, false, false));
    EXPECT_EQ(slots.ProductType(), ProductType::Banana);
    EXPECT_EQ(slots.ProductMax(), 3);
}

// A type whose own list has no points would have no place to go: the holder refuses it and stays as it was.
TEST_F(ProductSlotTest, ATypeWithNoPointsIsRefused) {
    ProductSlotView& view = MakeHolder(3);
    view.supportMultiSlot = true;
    // An entry with an empty list still counts as Banana's own list, so the 3 default points are
    // not used instead.
    view.multipleSlotDict.push_back({ProductType::Banana, {}});
    ProductSlotController slots(view, ProductType::None);
    auto banana = MakeProduct(ProductType::Banana, {5, 0, 0});
    EXPECT_FALSE(slots.AddProduct(banana, false, false, false));
    EXPECT_EQ(banana->Node()->Parent(), nullptr);
    // The refused product must not leave its type behind, or the free holder would be tied to
    // Banana with nothing on it.
    EXPECT_EQ(slots.ProductType(), ProductType::None);
    EXPECT_EQ(slots.ProductMax(), ProductSlotController::kDefaultProductMax);
}

TEST_F(ProductSlotTest, FlyingProductsEndOnTheirPointsAndIdle) {
    struct Case {
        const char* name;
        bool jump, hide;
    };
    for (const Case c : {Case{"hop", true, false}, Case{"flight", false, false}, Case{"hidden", false, true}}) {
        SCOPED_TRACE(c.name);
        ProductSlotView& view = MakeHolder(2, {0, 1, 2});
        ProductSlotController slots(view, ProductType::None);
        // Takes the first point, so the flying product has to head for the second.
        Fill(slots, 1, ProductType::Apple);
        auto product = MakeProduct(ProductType::Apple, {4, 0, 0});
        // The last two arguments are hide, then jump, the reverse of their order in Case.
        ASSERT_TRUE(slots.AddProduct(product, true, c.hide, c.jump));
        auto* fly = dynamic_cast<ProductFlyState*>(product->CurrentState());
        ASSERT_NE(fly, nullptr);
        EXPECT_EQ(fly->IsJump(), c.jump);
        EXPECT_EQ(product->Node()->ActiveSelf(), !c.hide);
        // The product belongs to its point from the start of the flight, not from the landing.
        EXPECT_EQ(product->Node()->Parent(), &Point(view, 1));
        // Long enough for all three ways to finish; the hidden product travels too and ends idle
        // on its point.
        Seconds(0.6f);
        EXPECT_NE(dynamic_cast<ProductIdleState*>(product->CurrentState()), nullptr);
        ExpectNear(product->Node()->Position(), Point(view, 1).Position());
        EXPECT_TRUE(SameRotation(product->Node()->Rotation(), Point(view, 1).Rotation()));
    }
}

TEST_F(ProductSlotTest, AHopFollowsItsPointWhenTheHolderMoves) {
    ProductSlotView& view = MakeHolder(1, {0, 1, 0});
    ProductSlotController slots(view, ProductType::None);
    auto product = MakeProduct(ProductType::Apple, {3, 0, 0});
    ASSERT_TRUE(slots.AddProduct(product, true, false, true));
    Seconds(0.1f);
    // Moved 0.1 s into the hop, while the product is still in the air. The only point lies at the
    // holder's origin, so the landing place becomes (0, 1, 2); an end fixed at the start would
    // leave it at z = 0.
    view.GetNode().SetPosition({0, 1, 2});
    Seconds(1.2f);
    EXPECT_NE(dynamic_cast<ProductIdleState*>(product->CurrentState()), nullptr);
    ExpectNear(product->Node()->Position(), {0, 1, 2});
}

TEST_F(ProductSlotTest, LayingOutTakesTheDefaultChildrenAndCopiesThemPerType) {
    engine::Node& node = scene.CreateNode("Rack");
    auto& view = node.AddComponent<ProductSlotView>();
    engine::Node& defaults = node.AddChild("Default");
    MakePoints(defaults, "P", 3);
    view.AutoGetSlot();
    ASSERT_EQ(view.Slots().size(), 3u);
    EXPECT_EQ(view.Slots()[2].Get()->Name(), "P2");

    view.supportMultiSlot = true;
    view.CreateSlotsForProductType(ProductType::Apple);
    view.CreateSlotsForProductType(ProductType::Apple);  // made again, not twice
    // The second call replaces the entry for Apple; a second entry would make the lookup by type
    // ambiguous.
    ASSERT_EQ(view.multipleSlotDict.size(), 1u);
    const auto& copies = view.GetSlots(ProductType::Apple);
    ASSERT_EQ(copies.size(), 3u);
    // Copies are named by type and index, not after the point they were copied from, which is P1
    // here.
    EXPECT_EQ(copies[1].Get()->Name(), "Apple_1");
    EXPECT_EQ(copies[1].Get()->Parent()->Name(), "Apple");
    ExpectNear(copies[1].Get()->Position(), view.Slots()[1].Get()->Position());
    // The older Apple node leaves the tree only after a frame; then Default and the new Apple
    // remain.
    Frame();
    EXPECT_EQ(node.ChildCount(), 2u) << "the older copy went";
}

}  // namespace
}  // namespace Game::Level::Entity
