/*
 * Drives a shopper from the door to the checkout as a chain of states that replace one another.
 * The deciding state picks a wanted type and a shelf, claims a standing place there and walks
 * over; the taking state checks reach and price, then takes or declines the product and returns to
 * deciding. When nothing is left to take, the deciding state tries the exit, the checkout line,
 * the self-checkout machine and finally browsing. Progress lives in the customer, not in the
 * states: its list, its products, the shelf it stands at and the shelves it gave up.
 */
#include "characters/customer/customer_shopping_states.h"

#include <cmath>
#include <string>
#include <utility>

#include "characters/customer/customer_controller.h"
#include "characters/customer/customer_machine_state.h"
#include "characters/customer/customer_module.h"
#include "characters/customer/customer_view.h"
#include "characters/customer/line_controller.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/config/game_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "hud/gameplay/projection_container.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/checkout/checkout_controller.h"
#include "world/hub/game_manager.h"
#include "world/level/layers.h"
#include "world/machine/checkout_machine_controller.h"
#include "world/machine/checkout_machine_view.h"
#include "world/product/product_controller.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_controller.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"

namespace Game::Level::Unit {

namespace {

using Domain::Money;
using Entity::ProductType;

constexpr float kExitReach = 1;
constexpr float kTurnSeconds = 0.25f;
constexpr float kStepAside = 0.5f;    // metres along the shelf beyond which the customer steps to the product
constexpr float kOffFront = 0.6f;     // metres off the standing line at which it is not at the shelf at all
constexpr double kDeclineWait = 2;    // seconds a declining customer stands before it moves on
constexpr double kReachHand = 0.7;    // seconds until the product is in the hand
constexpr double kPickSeconds = 1.1;  // the picking animation
constexpr double kPickLowSeconds = 1.35;
constexpr double kSettle = 0.02;

// Rounded to whole cents, as prices are shown.
float ToCents(float value) {
    // The price goes through its displayed text and back. The market price below takes the same
    // last step, which is what makes an exact comparison of the two meaningful.
    return Money::ConvertToFloarMoney(Money::ConvertCentToMoneyStr(Money::ConvertToMoney(value).GetCentFromMoney()));
}

// The customer must already be owned by a shared pointer, as those from CustomerController::Create
// are.
std::shared_ptr<CustomerController> Shared(CustomerController& customer) {
    return std::static_pointer_cast<CustomerController>(customer.shared_from_this());
}

engine::Node* CustomerPoint(const Entity::ShelfController& shelf) {
    Entity::ShelfView* view = shelf.View();
    return view ? view->CustomerPosition() : nullptr;
}

// Whether another piece of furniture or a wall stands between the customer and the product it reaches for, as
// when a shelf is placed in front of another: near enough, but out of reach.
bool SomethingInTheWay(engine::Node& customer, engine::Node& product, const Entity::ShelfController& shelf) {
    auto* physics = customer.GetWorld().GetSystem<engine::Physics>();
    Entity::ShelfView* own = shelf.View();
    if (!physics || !own) return false;
    const engine::Vec3 to = product.Position();
    // The ray starts above or below the customer's position, at the product's own height, so it
    // runs level and meets what stands between them at that height.
    const engine::Vec3 from{customer.Position().x, to.y, customer.Position().z};
    const float distance = glm::length(to - from);
    // Nearly on the spot there is nothing to block, and the division by the distance below would
    // fail at 0.
    if (distance < 1e-3f) return false;
    for (const engine::RaycastHit& hit :
         physics->RaycastAll(from, (to - from) / distance, distance,
                             Layers::Bit(Layers::kItem) | Layers::Bit(Layers::kWall), engine::QueryTriggers::Ignore)) {
        engine::Node& node = hit.HitNode();
        if (node.Layer() == Layers::kWall) return true;
        // Hits on the customer's own shelf are expected and passed over, as are items that belong
        // to no shelf.
        auto* piece = node.GetComponentInParent<Entity::ShelfView>();
        if (piece && piece != own) return true;
    }
    return false;
}

}  // namespace

// ---- walking in

void CustomerWalkToBasketState::InjectFields(Injection::Injector& inject) {
    UnitWalkState::InjectFields(inject);
    inject(_gameManager, _customerModule);
}

void CustomerWalkToBasketState::Initialize() {
    haveBag = true;
    UnitWalkState::Initialize();
    _gameManager->CLOSE_SIGN_DOOR.Add(this, &CustomerWalkToBasketState::OnCloseSignDoor);
}

void CustomerWalkToBasketState::Dispose() {
    UnitWalkState::Dispose();
    // A state that is disposed before its fields were injected has no hub to unsubscribe from.
    if (_gameManager) _gameManager->CLOSE_SIGN_DOOR.Remove(this, &CustomerWalkToBasketState::OnCloseSignDoor);
}

void CustomerWalkToBasketState::OnReachDistance() {
    _unit->SwitchToState(std::make_shared<CustomerFindProductToTake>());
}

// Heard during the walk to the basket, since Dispose unsubscribes: a shopper still on the way in
// turns round, while one already choosing products is not sent out by this handler. The shopping
// list is handed back before the switch, which ends this state.
void CustomerWalkToBasketState::OnCloseSignDoor() {
    auto* customer = dynamic_cast<CustomerController*>(_unit.Get());
    if (!customer) return;
    customer->ReAddProductToAvailableList();
    customer->SwitchToState(
        std::make_shared<UnitWalkToRemoveState>(_customerModule->RemovePosition(), kExitReach, true));
}

CustomerWalkThenState::CustomerWalkThenState(engine::Vec3 position, engine::Quat rotation,
                                             std::shared_ptr<UnitState> next)
    : UnitWalkState(position, rotation, nullptr, true), _next(std::move(next)) {}

// The next state is moved out of the member before the switch begins, so it does not depend on
// this state staying alive and cannot be entered twice.
void CustomerWalkThenState::OnReachDistance() { _unit->SwitchToState(std::exchange(_next, nullptr)); }

// ---- deciding

void CustomerFindProductToTake::InjectFields(Injection::Injector& inject) {
    CustomerState::InjectFields(inject);
    inject(_gameManager, _gameConfig, _customerModule);
}

void CustomerFindProductToTake::Initialize() {
    // Browse asks for this, so that a customer who strolled to a random shelf looks at it for a
    // while before deciding again.
    if (_lookAroundFirst)
        LookAround(_cts.Token());
    else
        Decide();
}

// Takes the first fitting shelf in the hub's order, not the nearest one. Shelves the customer gave
// up are skipped, which keeps it from returning to one it could not reach.
std::shared_ptr<Entity::ShelfController> CustomerFindProductToTake::FindShelf(ProductType productType) const {
    for (const auto& shelf : _gameManager->Shelves())
        // A shelf whose three places are all taken, this customer's own among them, is passed over.
        if (shelf && shelf->View() && !_customer->IsUnreachable(*shelf) && shelf->IsShelfRackHasProduct(productType) &&
            shelf->CheckSlot())
            return shelf;
    return nullptr;
}

engine::Vec3 CustomerFindProductToTake::StandingPoint(const Entity::ShelfController& shelf, engine::Vec3 offset) {
    // The offset is in the standing point's own directions. With the point turned by 180 degrees
    // about the vertical, an offset of (0.5, 0, 0) moves the place by (-0.5, 0, 0) in the world.
    // Without a standing point the shelf's own position is used and the offset is dropped.
    if (engine::Node* point = CustomerPoint(shelf)) return point->Position() + point->Rotation() * offset;
    Entity::ShelfView* view = shelf.View();
    return view ? view->GetNode().Position() : engine::Vec3(0);
}

engine::Quat CustomerFindProductToTake::StandingRotation(const Entity::ShelfController& shelf) {
    if (engine::Node* point = CustomerPoint(shelf)) return point->Rotation();
    Entity::ShelfView* view = shelf.View();
    return view ? view->GetNode().Rotation() : engine::Quat(1, 0, 0, 0);
}

// Gives back the place but leaves LastStandAtShelf set, so it has to run before that field is
// pointed at the next shelf; otherwise the new place would be freed and the old one kept.
void CustomerFindProductToTake::FreeLastShelf() {
    if (_customer->LastStandAtShelf) _customer->LastStandAtShelf->RemoveCustomerInShelf(Shared(*_customer));
}

void CustomerFindProductToTake::Decide() {
    CustomerController& customer = *_customer;
    // A round either leaves the function or drops one type from the list. Wanting 2 of A and 1 of
    // B with no shelf for A, the first round ignores A and the second looks for B. The loop ends
    // only because IgnoreProductType makes GetProductTypeToTake move on.
    while (true) {
        if (customer.IsTryingToTakeAllProducts() || customer.GetProductTypeToTake() == ProductType::None) {
            WalkToCheckout();
            return;
        }
        const ProductType type = customer.GetProductTypeToTake();
        std::shared_ptr<Entity::ShelfController> shelf = FindShelf(type);
        if (!shelf) {
            customer.IgnoreProductType(type);
            continue;
        }
        // The customer already holds a place at this shelf, so it takes the next product without a
        // walk and without claiming a second place.
        if (shelf == customer.LastStandAtShelf) {
            customer.SwitchToState(std::make_shared<CustomerTakeProductState>(shelf, type));
            return;
        }
        const engine::Vec3 offset = shelf->AddCustomerInShelf(Shared(customer));
        // The new place is claimed before the old one is freed. When the claim fails the customer
        // still holds its old place and goes on to the checkout with what it has.
        if (offset == Entity::ShelfController::kNoPlace) {
            WalkToCheckout();
            return;
        }
        FreeLastShelf();
        customer.LastStandAtShelf = shelf;
        customer.SwitchToState(
            std::make_shared<CustomerWalkThenState>(StandingPoint(*shelf, offset), StandingRotation(*shelf),
                                                    std::make_shared<CustomerTakeProductState>(shelf, type)));
        return;
    }
}

// The choices are tried in order of preference: leave when nothing was taken, then the line, then
// the machine, then browse. Browsing ends in deciding again, so a customer with products keeps
// coming back here until a place is free.
void CustomerFindProductToTake::WalkToCheckout() {
    CustomerController& customer = *_customer;
    if (customer.Products().empty()) {
        customer.SwitchToState(
            std::make_shared<UnitWalkToRemoveState>(_customerModule->RemovePosition(), kExitReach, true));
        FreeLastShelf();
        return;
    }
    const auto& desk = _gameManager->CheckoutController;
    if (LineController* line = desk ? desk->LineController.get() : nullptr) {
        // A negative index means that no place is available; a place whose node is gone is treated
        // the same way.
        const int index = line->GetAvailablePlace();
        engine::Node* place = index >= 0 ? line->PlaceUnitMap()[std::size_t(index)].first.Get() : nullptr;
        if (place) {
            // Writing the customer into the map claims the place at the start of the walk, before
            // it gets there.
            line->PlaceUnitMap()[std::size_t(index)].second = Shared(customer);
            FreeLastShelf();
            customer.SwitchToState(
                std::make_shared<UnitWalkState>(place->Position(), place->Rotation(), nullptr, true));
            return;
        }
    }
    // The line is full: the self-checkout machine, when it is waiting for a customer and nobody has taken it.
    if (const auto& machine = _gameManager->CheckoutMachineController) {
        Entity::CheckoutMachineView* view = machine->View();
        engine::Node* point = view ? view->CustomerPosition() : nullptr;
        // The reservation comes last in the condition, so the machine is not reserved when there
        // is no point to walk to.
        if (point && machine->ReserveForCustomer()) {
            FreeLastShelf();
            customer.SwitchToState(std::make_shared<CustomerWalkThenState>(
                point->Position(), point->Rotation(), std::make_shared<CustomerCheckoutOnMachineState>(machine)));
            return;
        }
    }
    Browse();
}

void CustomerFindProductToTake::Browse() {
    CustomerController& customer = *_customer;
    std::shared_ptr<Entity::ShelfController> shelf = _gameManager->FindRandomShelf(customer.LastStandAtShelf);
    // The random shelf may be none, the one it stands at, or one it gave up. In these cases the
    // customer looks around where it is.
    if (!shelf || shelf == customer.LastStandAtShelf || !shelf->View() || customer.IsUnreachable(*shelf)) {
        LookAround(_cts.Token());
        return;
    }
    const engine::Vec3 offset = shelf->AddCustomerInShelf(Shared(customer));
    if (offset == Entity::ShelfController::kNoPlace) {
        LookAround(_cts.Token());
        return;
    }
    FreeLastShelf();
    // Recorded at once: the place is held from now on, whatever becomes of the walk.
    customer.LastStandAtShelf = shelf;
    customer.SwitchToState(std::make_shared<CustomerWalkThenState>(
        StandingPoint(*shelf, offset), StandingRotation(*shelf), std::make_shared<CustomerFindProductToTake>(true)));
}

engine::Task CustomerFindProductToTake::LookAround(engine::CancelToken cancel) {
    if (CustomerView* view = _customer->View()) view->LookAround();
    // Cut down to whole milliseconds: 2.3456 seconds becomes 2.345.
    const double seconds = std::floor(_gameConfig->RandomBrowsingTime() * 1000) / 1000;
    // Cancelling the token during this wait keeps a state that has been left from switching the
    // customer once more.
    co_await engine::Delay(seconds, cancel);
    _customer->SwitchToState(std::make_shared<CustomerFindProductToTake>());
}

// ---- at the shelf

CustomerTakeProductState::CustomerTakeProductState(std::shared_ptr<Entity::ShelfController> shelf,
                                                   ProductType productType, int steps, bool turnFirst)
    : _shelf(std::move(shelf)), _productType(productType), _steps(steps), _turnFirst(turnFirst) {}

void CustomerTakeProductState::InjectFields(Injection::Injector& inject) {
    CustomerState::InjectFields(inject);
    inject(_gameManager, _productConfig, _customerModule);
    // The HUD is optional: without one bound, the price check skips the search for its panels.
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void CustomerTakeProductState::DecideAgain() {
    _customer->SwitchToState(std::make_shared<CustomerFindProductToTake>());
}

// The shelf is recorded as unreachable before deciding again, or FindShelf could choose it at
// once. LastStandAtShelf is cleared after its place is freed, so FreeLastShelf does not free it a
// second time.
void CustomerTakeProductState::GiveUpShelf() {
    CustomerController& customer = *_customer;
    customer.UnreachableShelves.push_back(_shelf);
    if (customer.LastStandAtShelf == _shelf) {
        _shelf->RemoveCustomerInShelf(Shared(customer));
        customer.LastStandAtShelf.reset();
    }
    DecideAgain();
}

void CustomerTakeProductState::Initialize() {
    // The shelf may have been emptied, moved or put away while the customer came.
    _shelfRack = _shelf && _shelf->View() ? _shelf->GetShelfRackController(_productType) : nullptr;
    // This piece serves to measure the reach. The one that is really taken is fetched in Judge,
    // after any step or turn.
    _product = _shelfRack ? _shelfRack->LastProduct() : nullptr;
    engine::Node* productNode = _product ? _product->Node() : nullptr;
    CustomerView* view = _customer->View();
    if (!productNode || !view) {
        DecideAgain();
        return;
    }
    if (engine::Node* point = CustomerPoint(*_shelf)) {
        // Both positions are measured in the standing point's frame, where x runs along the shelf
        // and z away from it. With the product at x 0.8 and the customer at 0.1, the gap of 0.7 is
        // over 0.5 and it steps sideways; from 0.4 it can reach.
        const float productX = point->InverseTransformPoint(productNode->Position()).x;
        const engine::Vec3 here = point->InverseTransformPoint(view->GetNode().Position());
        const bool aside = std::abs(productX - here.x) > kStepAside;
        const bool away = std::abs(here.z) > kOffFront || SomethingInTheWay(view->GetNode(), *productNode, *_shelf);
        if (aside || away) {
            // The count is carried from state to state, so a shelf that is blocked or keeps being
            // moved is given up after kMaxSteps walks instead of being chased without end.
            if (_steps >= kMaxSteps) {
                GiveUpShelf();
                return;
            }
            // The spot is level with the product and on the standing line. The new state is told
            // not to turn first, as the walk is already given the point's rotation.
            const engine::Vec3 spot = point->TransformPoint({productX, 0, 0});
            _customer->SwitchToState(std::make_shared<CustomerWalkThenState>(
                spot, point->Rotation(),
                std::make_shared<CustomerTakeProductState>(_shelf, _productType, _steps + 1, false)));
            return;
        }
    }
    if (_turnFirst)
        TurnThenJudge(_cts.Token());
    else
        Judge();
}

engine::Task CustomerTakeProductState::TurnThenJudge(engine::CancelToken cancel) {
    CustomerView* view = _customer->View();
    engine::Node* point = CustomerPoint(*_shelf);
    if (view && point) engine::Rotate(view->GetNode(), point->Rotation(), kTurnSeconds);
    // The wait lasts as long as the turn, so the price is judged once the customer faces the
    // shelf.
    co_await engine::Delay(kTurnSeconds, cancel);
    Judge();
}

// Answers whether the customer declines the price, and on the way updates the arrow on the rack
// and the tutorial tip. When the early checks fail the customer accepts, and neither of them is
// touched.
bool CustomerTakeProductState::CheckPriceWithMarketPrice() {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto market = remote ? remote->RemoteMarketConfig() : nullptr;
    // With DayUnlock 3, a saved day id of 1 still skips the check (2 is below 3), while an id of 2
    // lets it run.
    if (!market || !market->TurnOnRateDecline || Analytics::AnalyticsManager::DayIdSave() + 1 < market->DayUnlock)
        return false;
    const Config::ProductData* data = _productConfig->GetProductData(_productType);
    if (!data) return false;

    Domain::GameModel& model = *_gameManager->Model;
    // The market price is rounded to whole cents: 1.234 becomes 123 cents and then 1.23.
    const float m = Money::ConvertToFloarMoney(
        Money::ConvertCentToMoneyStr(std::int32_t(std::nearbyint(model.GetMarketPrice(_productType) * 100.f))));
    const float p = model.GameData().GetProductPrice(_productType);
    // A quarter of the price range. With prices from 2 to 6 the band is 1, so at a market price of
    // 4 a price of 4.5 gives 50 percent and one of 5 gives 100; at or below the market the figure
    // is 0 or negative.
    const float band = (data->MaxPrice - data->MinPrice) * 0.25f;
    // A product sold at one fixed price has no band to judge within: only a price above the market puts off.
    const bool declined = band > 0 ? Core::GameStattics::RandomPercentage((p - m) / band * 100) : p > m;

    // Marks at the middle and the quarters of the range: from 2 to 6 they are mid 4, low 3 and
    // high 5. Rounding to cents lets the market price be compared with high for equality.
    const float mid = ToCents((data->MinPrice + data->MaxPrice) * 0.5f);
    const float low = ToCents((mid + data->MinPrice) * 0.5f);
    const float high = ToCents((mid + data->MaxPrice) * 0.5f);
    const std::string tip =
        "<color=#FADC2E>" + data->Name + (p > m ? "</color> price is too expensive" : "</color> price is too cheap");
    bool outOfView = false;
    if (_hudManager)
        if (auto hud = _hudManager->GetHUD<UI::Hud::GamePlayHudMediator>())
            if (UI::Hud::ProjectionContainer* panels = hud->View()._projectionContainer.Get()) {
                const auto& list = panels->projectionDatas();
                // The tip is held back when the first market price panel stands third or later in
                // the list. With fewer than three panels this cannot happen, so the search is
                // skipped.
                if (list.size() >= 3)
                    for (std::size_t i = 0; i < list.size(); ++i)
                        if (list[i] && list[i]->projectionType == UI::Hud::ProjectionType::MarketPrice) {
                            outOfView = i >= 2;
                            break;
                        }
            }
    // With the marks 3, 4 and 5 and a market price of 4, a price of 2.5 shows the tip without the
    // arrow, and the minimum of 2 shows both. A price of 3 shows both when the market is at 5 and
    // neither when it is at 4.
    const bool showTip = (declined && p > m) || (p <= low && m == high) || (data->MinPrice <= p && p < low && m >= mid);
    const bool showArrow = (p <= low && m == high) || (p == data->MinPrice && m >= mid);
    _shelfRack->ShowArrowSetPrice(showArrow, false);
    if (auto* tutorial = Modules::TutSystemModule::Instance())
        tutorial->ShowMessageCustom(showTip && !outOfView, tip, !outOfView);
    return declined;
}

void CustomerTakeProductState::Judge() {
    // The rack may have been emptied while the customer stepped or turned.
    if (!_shelfRack || !_shelfRack->IsShelfRackHasProduct(_productType)) {
        DecideAgain();
        return;
    }
    // The price is judged before anything leaves the rack, so a declined product needs no putting
    // back.
    if (CheckPriceWithMarketPrice()) {
        Decline();
        return;
    }
    // The piece the rack hands out is the one that goes into the basket.
    _product = _shelfRack->TakeProduct(false);
    if (!_product) {
        DecideAgain();
        return;
    }
    _gameManager->RemoveProduct(_product);
    // Cleared only once the piece is off the rack. From here until the hand closes on it, false
    // tells Dispose to put it in the basket; any earlier, _product could name a piece still on the
    // rack.
    _inBasket = false;
    TakeProduct(_cts.Token());
}

void CustomerTakeProductState::Decline() {
    const Config::ProductData* data = _productConfig->GetProductData(_productType);
    _customer->ShowMessageDecline(true, data ? data->Name : "");
    IgnoreProductAndContinue(_cts.Token());
}

engine::Task CustomerTakeProductState::IgnoreProductAndContinue(engine::CancelToken cancel) {
    // The type is dropped before the wait, so it stays dropped even if the state is left while the
    // message shows.
    _customer->IgnoreProductType(_productType);
    co_await engine::Delay(kDeclineWait, cancel);
    DecideAgain();
}

// The agent is off while the customer stands and picks, and is switched on again before the next
// decision, which may start a walk. A normal pick takes 0.7 + 1.1 + 0.02 = 1.82 seconds, a low one
// 2.07.
engine::Task CustomerTakeProductState::TakeProduct(engine::CancelToken cancel) {
    CustomerView* view = _customer->View();
    double pick = kPickSeconds;
    if (engine::NavMeshAgent* agent = view ? view->NavMeshAgent() : nullptr) agent->SetEnabled(false);
    const Entity::ShelfRackView* rackView = _shelfRack->View();
    const auto height = rackView ? rackView->RackPosition() : Entity::ShelfRackPosition::Mid;
    if (view) {
        if (height == Entity::ShelfRackPosition::High) {
            view->PickingItemHigh();
        } else if (height == Entity::ShelfRackPosition::Low) {
            view->PickingItemLow();
            pick = kPickLowSeconds;
        } else {
            view->PickingItem();
        }
    }
    // Fixes the price at the moment of taking; the self-checkout machine later adds up this stored
    // value.
    _product->CurrentPriceModel().Price = _gameManager->Model->GameData().GetProductPrice(_productType);
    co_await engine::Delay(kReachHand, cancel);
    // Set before the product is handed over, so that a Dispose during or after the call does not
    // add it a second time.
    _inBasket = true;
    _customer->TakeProductFromShelfRack(_product);
    co_await engine::Delay(pick, cancel);
    _shelfRack->ShowGuideSetPrice(false);
    if (CustomerView* now = _customer->View()) now->Reset();
    co_await engine::Delay(kSettle, cancel);
    if (CustomerView* now = _customer->View())
        if (engine::NavMeshAgent* agent = now->NavMeshAgent()) agent->SetEnabled(true);
    DecideAgain();
}

// The coroutine is cancelled first, so it does not go on to add the product as well. If the state
// is left within the 0.7 seconds of reaching, the product goes into the basket here, since it has
// already been removed from the rack and the hub.
void CustomerTakeProductState::Dispose() {
    _cts.Cancel();
    // A product already off the rack is never left behind in the hand.
    if (!_inBasket && _product && _customer) {
        _inBasket = true;
        _customer->TakeProductFromShelfRack(_product);
    }
}

}  // namespace Game::Level::Unit
