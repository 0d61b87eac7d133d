// The checkout line and who the desk calls from it: places taken from the head, everyone one place forward after a
// checkout, and the head called only once it stands idle while somebody serves the desk.
#include <gtest/gtest.h>

#include "characters/customer/customer_checkout_state.h"
#include "characters/customer/customer_module.h"
#include "characters/unit/unit_states.h"
#include "world/checkout/checkout_fixture.h"

namespace Game::Level::Entity {
namespace {

struct CheckoutLineTest : CheckoutFixture {
    // The customers' desk state looks its module up; none of its spawning runs here.
    CheckoutLineTest() {
        root->InstallByType<Modules::CustomerModule>(std::make_shared<Modules::CustomerModule>(nullptr));
    }

    // A bare customer (no navigation agent: a walk ends where it was headed on its first tick).
    std::shared_ptr<Unit::CustomerController> Customer() {
        engine::Node& body = scene.CreateNode("Customer" + std::to_string(customers.size()));
        auto& view = body.AddComponent<Unit::CustomerView>();
        view._basket = &body.AddChild("Basket");
        for (auto* slot : {&view._itemCashView, &view._itemCardView})
            *slot = &body.AddChild("Item").AddComponent<ItemView>();
        engine::Node& bubble = body.AddChild("Bubble");
        view._messageDecline = &bubble;
        view._txtContent = &bubble.AddComponent<engine::Label>();
        Frame();
        auto customer = Unit::CustomerController::Create(view, 1, *root);
        customers.push_back(customer);
        return customer;
    }
    Unit::LineController& Line() { return *desk->LineController; }
    engine::Vec3 PlacePosition(int i) { return Line().PlaceUnitMap()[std::size_t(i)].first.Get()->Position(); }
};

TEST_F(CheckoutLineTest, EveryoneMovesOnePlaceForwardAfterACheckout) {
    EXPECT_EQ(desk->GetCheckoutslotCount(), 4);
    struct Case {
        int waiting;          // customers holding places 0.. before the move
        int availableBefore;  // first free place
        int availableAfter;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{3, 3, 2}, Case{4, -1, 3}}) {
        SCOPED_TRACE(c.waiting);
        std::vector<std::shared_ptr<Unit::CustomerController>> queue;
        for (int i = 0; i < c.waiting; ++i) {
            queue.push_back(Customer());
            Line().PlaceUnitMap()[std::size_t(i)].second = queue.back();
        }
        EXPECT_EQ(Line().GetAvailablePlace(), c.availableBefore);
        EXPECT_EQ(Line().GetFirstCustomer(), c.waiting ? queue.front() : nullptr);
        Line().RearrangeCustomersLine();
        EXPECT_EQ(Line().GetAvailablePlace(), c.availableAfter);
        for (int i = 0; i < 4; ++i) {
            auto expected = i + 1 < c.waiting ? queue[std::size_t(i) + 1] : nullptr;
            EXPECT_EQ(Line().PlaceUnitMap()[std::size_t(i)].second, expected) << "place " << i;
        }
        for (int i = 1; i < c.waiting; ++i)
            EXPECT_NE(dynamic_cast<Unit::UnitWalkState*>(queue[std::size_t(i)]->CurrentState()), nullptr);
        Frame(30);  // the walk, then the turn to the place
        for (int i = 1; i < c.waiting; ++i) {
            EXPECT_NE(dynamic_cast<Unit::UnitIdleState*>(queue[std::size_t(i)]->CurrentState()), nullptr);
            EXPECT_LT(glm::distance(queue[std::size_t(i)]->View()->GetNode().Position(), PlacePosition(i - 1)), 1e-3f);
        }
        for (auto& place : Line().PlaceUnitMap()) place.second = nullptr;
    }
}

TEST_F(CheckoutLineTest, AHeadPlaceListedTwiceIsRefused) {
    engine::Node& node = scene.CreateNode("Route");
    auto& route = node.AddComponent<Unit::RouteView>();
    engine::Node& place = node.AddChild("Place");
    route._points = {&place, &place};
    EXPECT_THROW(Unit::LineController{route}, std::invalid_argument);
}

TEST_F(CheckoutLineTest, TheHeadIsCalledOnceItStandsIdleWhileSomebodyServes) {
    auto head = Customer();
    head->TakeProductFromShelfRack(MakeProduct(ProductType::Apple));
    Line().PlaceUnitMap()[0].second = head;
    head->SwitchToState(std::make_shared<Unit::UnitWalkState>(PlacePosition(0)));
    desk->SwitchToState(std::make_shared<CheckoutHasCashierState>());
    EXPECT_FALSE(head->IsCheckedout) << "still walking to the head place";
    Frame(3);
    ASSERT_TRUE(head->CurrentState() != nullptr);
    EXPECT_TRUE(head->IsCheckedout);
    EXPECT_NE(dynamic_cast<Unit::CustomerCheckoutState*>(head->CurrentState()), nullptr);

    // Nobody serving: however long the next one waits, it is not called.
    desk->SwitchToState(std::make_shared<CheckoutIdleState>());
    auto next = Customer();
    Line().PlaceUnitMap()[0].second = next;
    next->SwitchToState(std::make_shared<Unit::UnitIdleState>());
    Frame(30);
    EXPECT_FALSE(next->IsCheckedout);
}

}  // namespace
}  // namespace Game::Level::Entity
