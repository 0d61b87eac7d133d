// Products: their three states and what each makes of the item, the flights onto a slot (plain, hop, and the hop
// giving way to a glide when its point moves), and that a left or disposed product's flight stops for good.
#include <gtest/gtest.h>

#include <memory>

#include "world/entity/item_controller.h"
#include "world/product/product_fixture.h"
#include "world/product/product_fly_state.h"

namespace Game::Level::Entity {
namespace {

using ProductTest = ProductFixture;

// The same quarter turn about Y that the fixture gives its slot points.
const engine::Quat kTurned = engine::FromEuler({0, 90, 0});

// Also true for a state derived from S. A disposed product has a null state, for which the cast
// yields null and the answer is false.
template <class S>
bool IsIn(const ProductController& product) {
    return dynamic_cast<S*>(product.CurrentState()) != nullptr;
}

TEST_F(ProductTest, ANewProductIsIdleLockedAndTakesTapsAsAProduct) {
    auto product = MakeProduct(ProductType::Apple);
    EXPECT_TRUE(IsIn<ProductIdleState>(*product));
    EXPECT_TRUE(IsLocked(*product));
    EXPECT_FALSE(IsOutlined(*product));
    EXPECT_EQ(product->ProductType(), ProductType::Apple);
    EXPECT_EQ(product->EntityType(), EntityType::Product);
    EXPECT_EQ(product->CurrentPriceModel().Price, 0.f);
    EXPECT_EQ(product->Node()->Tag(), "Product");
    EXPECT_EQ(product->ItemController()->Type(), ItemType::Touchable);
}

// Going back to idle must undo both changes, so the lock and the outline are checked again after
// the second switch.
TEST_F(ProductTest, OnTheDeskTheProductIsUnlockedAndOutlinedUntilItLeaves) {
    auto product = MakeProduct(ProductType::Apple);
    product->SwitchToState(std::make_shared<ProductOnCheckoutDeskState>());
    EXPECT_FALSE(IsLocked(*product));
    EXPECT_TRUE(IsOutlined(*product));
    product->SwitchToState(std::make_shared<ProductIdleState>());
    EXPECT_TRUE(IsLocked(*product));
    EXPECT_FALSE(IsOutlined(*product));
}

// Covers both ways to build a flight: to a fixed position with the default duration, and to a
// weakly held node with a duration of 0.5 s and the hop turned on.
TEST_F(ProductTest, FlightsLandOnTheirTargetWithTheRotationAndGoIdle) {
    struct Case {
        const char* name;
        bool jump;
    };
    for (const Case c : {Case{"plain", false}, Case{"hop", true}}) {
        SCOPED_TRACE(c.name);
        auto product = MakeProduct(ProductType::Milk_brick);
        engine::Node& target = scene.CreateNode("Target");
        target.SetPosition({2, 1, 0});
        if (c.jump)
            product->SwitchToState(
                std::make_shared<ProductFlyState>(engine::Weak<engine::Node>(&target), kTurned, 0.5f, true));
        else
            product->SwitchToState(std::make_shared<ProductFlyState>(target.Position(), kTurned));
        EXPECT_TRUE(IsLocked(*product));
        // 18 frames, then 18 more below, make 0.6 s. The 0.5 s hop is therefore under way at the
        // first check and over at the second. The plain flight's default duration has to fall
        // between the same two moments.
        Seconds(0.3f);
        EXPECT_TRUE(IsIn<ProductFlyState>(*product)) << "still on its way";
        EXPECT_GT(glm::distance(product->Node()->Position(), target.Position()), 0.01f);
        Seconds(0.3f);
        EXPECT_TRUE(IsIn<ProductIdleState>(*product));
        ExpectNear(product->Node()->Position(), {2, 1, 0});
        EXPECT_TRUE(SameRotation(product->Node()->Rotation(), kTurned));
    }
}

TEST_F(ProductTest, AHopWhosePointMovesGlidesOntoThePointsLatestPlace) {
    auto product = MakeProduct(ProductType::Milk_brick);
    engine::Node& target = scene.CreateNode("Target");
    target.SetPosition({1, 0, 0});
    product->SwitchToState(std::make_shared<ProductFlyState>(engine::Weak<engine::Node>(&target), kTurned, 0.5f, true));
    Seconds(0.2f);
    target.SetPosition({1, 0, 0.05f});  // within 10 cm: the hop goes on
    Frame();
    // Borrowed from the product, so it may be used only while the flight is still the current
    // state. The last IsFollowing call comes well before the landing.
    auto* fly = dynamic_cast<ProductFlyState*>(product->CurrentState());
    ASSERT_NE(fly, nullptr);
    EXPECT_FALSE(fly->IsFollowing());
    // Now 1 m from where the hop was first aimed, far beyond the 10 cm it puts up with.
    target.SetPosition({1, 0, 1});
    Frame();
    EXPECT_TRUE(fly->IsFollowing());
    // The point moves a second time in mid-glide. Landing on the place it had when the glide began
    // would leave the product 2 m too low.
    Seconds(0.1f);
    target.SetPosition({1, 2, 1});  // the glide tracks it
    Seconds(0.4f);                  // remaining time ≈ 0.28 s
    EXPECT_TRUE(IsIn<ProductIdleState>(*product));
    ExpectNear(product->Node()->Position(), {1, 2, 1});
    EXPECT_TRUE(SameRotation(product->Node()->Rotation(), kTurned));
}

// The hop is given 0.04 s and one frame uses up about 0.017 s, leaving some 0.023 s when the point
// jumps away. Three more frames would outlast that, so still flying after them proves the minimum.
// Eight frames after the jump, about 0.13 s, the glide must be over.
TEST_F(ProductTest, AGlideLastsAtLeastATenthOfASecond) {
    auto product = MakeProduct(ProductType::Apple);
    engine::Node& target = scene.CreateNode("Target");
    target.SetPosition({1, 0, 0});
    product->SwitchToState(
        std::make_shared<ProductFlyState>(engine::Weak<engine::Node>(&target), kTurned, 0.04f, true));
    Frame();
    target.SetPosition({0, 0, 3});  // at the very end of the hop: next to no time left
    Frame(3);                       // 0.05 s
    EXPECT_TRUE(IsIn<ProductFlyState>(*product)) << "stretched to 0.1 s";
    Frame(5);
    EXPECT_TRUE(IsIn<ProductIdleState>(*product));
    ExpectNear(product->Node()->Position(), {0, 0, 3});
}

// A product the desk lays out while it is still flying stays where the desk put it, unlocked.
TEST_F(ProductTest, LeavingAFlightStopsIt) {
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "hop" : "plain");
        auto product = MakeProduct(ProductType::Apple);
        engine::Node& target = scene.CreateNode("Target");
        target.SetPosition({3, 0, 0});
        product->SwitchToState(
            std::make_shared<ProductFlyState>(engine::Weak<engine::Node>(&target), kTurned, 0.5f, jump));
        Seconds(0.1f);
        // No frame runs between placing the product and switching its state, so the flight gets no
        // chance to overwrite the position.
        product->Node()->SetPosition({0, 1, 5});
        product->SwitchToState(std::make_shared<ProductOnCheckoutDeskState>());
        // Twice the length of the whole flight. One that survived the switch would have carried
        // the product to (3, 0, 0) by now.
        Seconds(1);
        EXPECT_TRUE(IsIn<ProductOnCheckoutDeskState>(*product));
        EXPECT_FALSE(IsLocked(*product));
        ExpectNear(product->Node()->Position(), {0, 1, 5});
    }
}

// The pool hands a disposed product's view to the next product: no flight of the first may move it or switch
// the new product's state.
TEST_F(ProductTest, ADisposedProductsFlightNeverTouchesItsViewAgain) {
    enum class Flight { Plain, Hop, Glide };
    for (Flight flight : {Flight::Plain, Flight::Hop, Flight::Glide}) {
        // A scoped enum does not convert by itself, so the trace shows a number: 0 for plain, 1
        // for hop, 2 for glide.
        SCOPED_TRACE(int(flight));
        auto first = MakeProduct(ProductType::Apple);
        // The view belongs to its scene node, not to the controller, so this reference stays good
        // after the first product is released.
        ProductView& view = *first->View();
        engine::Node& target = scene.CreateNode("Target");
        target.SetPosition({3, 0, 0});
        // A glide cannot be asked for directly: it starts as a hop and turns into one below, when
        // its point moves 3 m.
        first->SwitchToState(std::make_shared<ProductFlyState>(engine::Weak<engine::Node>(&target), kTurned, 0.5f,
                                                               flight != Flight::Plain));
        Seconds(0.1f);
        if (flight == Flight::Glide) {
            target.SetPosition({3, 0, 3});
            Frame();
            // Stops the test if the glide has not begun, since this pass would otherwise only
            // repeat the hop.
            ASSERT_TRUE(dynamic_cast<ProductFlyState*>(first->CurrentState())->IsFollowing());
        }
        first->Dispose();
        EXPECT_EQ(first->CurrentState(), nullptr);
        // Drops the test's own reference too, so the second controller takes over the view with
        // the first already disposed and let go.
        first.reset();

        auto next = ProductController::Create(view, *root);
        view.GetNode().SetPosition({-1, 0, 0});
        next->SwitchToState(std::make_shared<ProductOnCheckoutDeskState>());
        // Three times the flight's full length, leaving room for any leftover movement or late
        // switch to idle to show up.
        Seconds(1.5f);
        ExpectNear(view.GetNode().Position(), {-1, 0, 0});
        EXPECT_TRUE(IsIn<ProductOnCheckoutDeskState>(*next));
        EXPECT_FALSE(IsLocked(*next));
        next->Dispose();
    }
}

// The view stays on its node after disposal, so a tap can still arrive. That call has no
// expectation of its own: the test asks only that it and the second Dispose pass without trouble,
// while the late switch must leave the state null.
TEST_F(ProductTest, ADisposedProductIgnoresSwitchesAndTaps) {
    auto product = MakeProduct(ProductType::Apple);
    product->Dispose();
    product->SwitchToState(std::make_shared<ProductOnCheckoutDeskState>());
    EXPECT_EQ(product->CurrentState(), nullptr);
    product->Node()->GetComponent<ItemView>()->PlayerTouchedItem();
    product->Dispose();  // twice is harmless
}

}  // namespace
}  // namespace Game::Level::Entity
