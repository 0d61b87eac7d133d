/*
 * Takes a customer's basket through scanning and payment, with _checkoutPhase deciding which calls
 * have an effect. StartCheckout fills the desk tray, CheckoutProduct moves one product at a time
 * to the scanned side and opens the payment after the last one, AddPayment settles the figures,
 * and FinishedCheckout clears the desk and moves the line up. A cashier goes through the same
 * steps by way of the CashierProcess methods, the last of which also books the cash. The figures
 * sit in CheckoutModel, shared with the monitor, and the desk's current state tells whether a
 * cashier is serving.
 */
#include "world/checkout/checkout_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "characters/cashier/cashier_states.h"
#include "characters/customer/customer_checkout_state.h"
#include "characters/customer/customer_controller.h"
#include "characters/customer/line_controller.h"
#include "characters/unit/unit_states.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/config/economy_config.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "foundation/domain/quest_keys.h"
#include "hud/base/hud_manager.h"
#include "hud/checkout/checkout_hud_mediator.h"
#include "progression/quest/quest_tracking.h"
#include "progression/stats/store_stat_data.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/checkout/change_cash_coin_manager.h"
#include "world/checkout/checkout_monitor_view.h"
#include "world/checkout/checkout_states.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"
#include "world/product/product_state.h"
#include "world/slots/product_slot_controller.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

namespace {

using Analytics::AnalyticsManager;
using Domain::Money;

// Runs in the constructor's initialiser list, because the base class needs the item view before
// any member exists. The one found is kept in the view, so a later call doesn't search again.
ItemView& ItemOf(CheckoutView& view) {
    if (!view.itemView) view.itemView = view.GetNode().GetComponentInChildren<ItemView>(true);
    if (ItemView* item = view.itemView.Get()) return *item;
    throw std::invalid_argument("a checkout view needs an item view on its object or below");
}

template <class T>
T& Required(T* reference, const char* what) {
    if (!reference) throw std::invalid_argument(std::string("a checkout view needs its ") + what);
    return *reference;
}

void PlaySound(Core::SoundFXID id) {
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(id);
}

}  // namespace

CheckoutController::CheckoutController(CheckoutView& view, Entity::EntityType entityType,
                                       const Injection::Context& context)
    : EntityController(entityType, ItemOf(view), context),
      CheckoutModel(std::make_shared<Entity::CheckoutModel>()),
      _view(&view),
      _checkoutMonitorView(view.CheckoutMonitorView()),
      _stateManager(std::make_shared<Core::StateManager<CheckoutState>>()) {
    // A view without a monitor is accepted, while one without product slots or a line route makes
    // Required throw. The model is handed over before SetChanged, so the monitor is already
    // attached when the change is announced.
    if (Entity::CheckoutMonitorView* monitor = _checkoutMonitorView.Get()) monitor->SetModel(CheckoutModel);
    CheckoutModel->SetChanged();  // the monitor shows its idle page at once
    _checkingoutSlots =
        std::make_unique<ProductSlotController>(Required(view.ProductSlotView(), "product slots"), ProductType::None);
    _checkedoutSlots = std::make_unique<ProductSlotController>(
        Required(view.CheckedoutProductSlotView(), "scanned-product slots"), ProductType::None);
    LineController = std::make_shared<Unit::LineController>(Required(view.CheckoutLineView(), "line route"));
}

CheckoutController::~CheckoutController() = default;

void CheckoutController::InjectFields(Injection::Injector& inject) {
    EntityController::InjectFields(inject);
    inject(_gameManager, _hudManager, _experienceConfig);
    // Without the table every cash customer hands over the exact total.
    if (inject.Bound().Has<Config::CashReceivedConfig>()) inject(_cashReceivedConfig);
    // The states inject the desk by its own type, which its child container maps only once it is made.
    if (!_stateManager->Current()) {
        // The manager is injected before the first switch, so the idle state is entered with the
        // container at hand. The test on Current keeps a second injection from throwing a running
        // desk back to idle.
        SubInjector().Inject(*_stateManager);
        SwitchToState(std::make_shared<CheckoutIdleState>());
    }
}

void CheckoutController::SwitchToState(std::shared_ptr<CheckoutState> state) {
    auto self = shared_from_this();  // a state may drop the last other owner while it switches
    _stateManager->SwitchToState(std::move(state));
}

engine::Node* CheckoutController::PosBasketCheckOut() const {
    CheckoutView* view = _view.Get();
    return view ? view->ParentPosBasketCheckOut() : nullptr;
}

Entity::ChangeCashCoinManager* CheckoutController::ChangeCashCoinManager() const {
    CheckoutView* view = _view.Get();
    return view ? view->ChangeCashCoinManager() : nullptr;
}

// ---- the player takes the desk

void CheckoutController::OnPlayerTouchedItem(Entity::ItemController& item) {
    if (&item != ItemController().get()) return;
    if (dynamic_cast<CheckoutHasPlayerState*>(CurrentState())) return;
    auto self = shared_from_this();
    // A serving cashier steps aside (his scans and payment steps stop) and comes back when the desk is idle.
    if (auto cashier = EmployeeController;
        IsCashierWorking() && cashier && dynamic_cast<Unit::CashierInCheckoutDeskState*>(cashier->CurrentState()))
        cashier->SwitchToState(std::make_shared<Unit::CashierWaittingState>());
    ItemModel& model = item.Model();
    model.IsLocked = true;  // no taps on the desk until the player leaves it
    model.SetChanged();
    _gameManager->ChangeStateMainGamePad(false);
    SwitchToState(std::make_shared<CheckoutHasPlayerState>());
}

// ---- the line

void CheckoutController::CheckHasCustomerToCheckout() {
    // The customer must be standing idle, so one still walking up is left for a later frame.
    // IsCheckedout is set before the switch, so the next frames don't call the same customer
    // again.
    std::shared_ptr<Unit::CustomerController> first = LineController->GetFirstCustomer();
    if (!first || first->IsCheckedout) return;
    if (!dynamic_cast<Unit::UnitIdleState*>(first->CurrentState())) return;
    first->IsCheckedout = true;
    first->SwitchToState(std::make_shared<Unit::CustomerCheckoutState>());
}

// ---- one checkout

void CheckoutController::StartCheckout(const std::shared_ptr<Unit::CustomerCheckoutState>& customer,
                                       const ProductList& products, std::function<void()> onCheckoutFinished,
                                       std::function<void()> onStartPayment) {
    // Both lists and both trays are emptied first, because IsScanned and IsOnDesk search them to
    // judge the new products.
    _productsCheckout.clear();
    _checkedoutProducts.clear();
    _checkingoutSlots->RemoveAllProducts();
    _checkedoutSlots->RemoveAllProducts();
    CheckoutModel->Reset();
    _customerCheckoutState = customer;
    // Null entries are left out: they could never be scanned, and payment starts only when the
    // scanned count equals the size of this list.
    for (const auto& product : products)
        if (product) _productsCheckout.push_back(product);
    AnalyticsManager::SetProductScanCheckOut(int(_productsCheckout.size()));
    LayOutWaitingProducts();
    _onCheckoutFinished = std::move(onCheckoutFinished);
    _onStartPayment = std::move(onStartPayment);
    _checkoutPhase = CheckoutPhase::CheckoutProduct;
    // Raised last, so that a listener finds the products laid out, the callbacks stored and the
    // phase open.
    if (IsCashierWorking()) Cashier_StartCheckout.Invoke();
}

// Keeps the customer's order and stops at the first product that doesn't fit, so a later one never
// overtakes it. If the tray takes four of six products, the first four come out now, and the other
// two when the fourth has been scanned. Products scanned or already on the desk are skipped, which
// lets the method run again in mid-checkout.
void CheckoutController::LayOutWaitingProducts() {
    for (const auto& product : _productsCheckout) {
        if (IsScanned(product) || IsOnDesk(product)) continue;
        if (!_checkingoutSlots->IsCanAddProduct(*product, false)) break;
        if (!_checkingoutSlots->AddProduct(product, false, false, false)) break;
        product->SwitchToState(std::make_shared<ProductOnCheckoutDeskState>());
    }
}

// Compares pointers, so two products of the same kind count separately.
bool CheckoutController::IsScanned(const std::shared_ptr<ProductController>& product) const {
    return std::find(_checkedoutProducts.begin(), _checkedoutProducts.end(), product) != _checkedoutProducts.end();
}

bool CheckoutController::IsOnDesk(const std::shared_ptr<ProductController>& product) const {
    const auto& onDesk = _checkingoutSlots->Products();
    return std::find(onDesk.begin(), onDesk.end(), product) != onDesk.end();
}

void CheckoutController::CheckoutProduct(const std::shared_ptr<ProductController>& scanned) {
    // Held here: the caller's pointer may live in the very tray the product leaves.
    const std::shared_ptr<ProductController> product = scanned;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!product || _checkoutPhase != CheckoutPhase::CheckoutProduct) return;
    // Only a laid-out product of this checkout scans, and each once.
    if (!IsOnDesk(product) || IsScanned(product)) return;
    if (!_firstProductCheckout) {
        // The bonus is read once, at the first scan, and holds for the whole checkout even if the
        // store's percentage changes before payment. From here until FinishedCheckout the flag
        // also keeps the leave button off.
        CheckoutModel->Bonus = CheckoutModel::BonusOf(_gameManager->StoreStatData->BonusIncomePercent);
        _firstProductCheckout = true;
        _gameManager->ChangeStateLeaveCheckoutButton(false);
    }
    _checkingoutSlots->RemoveProduct(product);
    // The sum grows by plain prices; the bonus is added on top in AddPayment.
    CheckoutModel->TotalPrice += product->CurrentPriceModel().Price;
    // Must come before the refill below: the product has left the desk, so without this entry
    // LayOutWaitingProducts would take it for unscanned and lay it out again.
    _checkedoutProducts.push_back(product);
    CheckoutModel->SetChanged();
    // The scanned tray holds what it can; a product beyond it is simply put away, so a basket larger than the
    // trays still reaches its payment.
    if (!_checkedoutSlots->AddProduct(product, true, true, false)) {
        product->SwitchToState(std::make_shared<ProductIdleState>());
        if (engine::Node* node = product->Node()) node->SetActive(false);
    }
    // Done after the tray was tried, so a product that was put away is locked as well.
    ItemModel& item = product->ItemController()->Model();
    item.IsLocked = true;
    item.SetChanged();
    PlaySound(Core::SoundFXID::SOUNDFX_Scan);
    // The desk emptied with products still in the basket: the next ones come out.
    if (_checkingoutSlots->IsEmptyProduct()) LayOutWaitingProducts();
    // Each product enters the scanned list once, so equal sizes mean the basket is done. The phase
    // changes before the callback and the event, since AddPayment refuses any call outside the
    // payment phase.
    if (_checkedoutProducts.size() == _productsCheckout.size()) {
        _checkoutPhase = CheckoutPhase::Payment;
        if (_onStartPayment) _onStartPayment();
        if (IsCashierWorking()) Cashier_StartPayment.Invoke();
    }
}

bool CheckoutController::IsPaymentTaken() const {
    return _checkoutPhase == CheckoutPhase::Payment && CheckoutModel->CheckoutType != CheckoutType::None;
}

void CheckoutController::AddPayment(CheckoutType checkoutType) {
    // The money of a checkout is settled once: a second hand-over (the cashier taking a payment the player
    // already took) must not add the bonus again.
    if (_checkoutPhase != CheckoutPhase::Payment || CheckoutModel->CheckoutType != CheckoutType::None) return;
    if (checkoutType != CheckoutType::Cash && checkoutType != CheckoutType::Card) return;
    Entity::CheckoutModel& model = *CheckoutModel;
    // Also serves as the mark that the money was taken: IsPaymentTaken and the check above both
    // read it.
    model.CheckoutType = checkoutType;
    // From here TotalPrice includes the bonus, and it is this raised total that the change is
    // worked out from and the cashier books.
    Money total = Money::ConvertToMoney(model.TotalPrice);
    total.AddBonusValue(model.Bonus);
    model.TotalPrice = total.GetMoneyFloatValue();
    if (checkoutType == CheckoutType::Card) {
        model.Received = model.TotalPrice;
        model.Give = 0;
        PlaySound(Core::SoundFXID::SOUNDFX_Payment_CreditCard);
    } else {
        // The change is worked out in whole cents, so no float rounding slips in: a total of 1230
        // and 2000 received give 770, shown as 7.70.
        const std::int32_t received = ReceivedCents(total.GetCentFromMoney());
        model.Received = Money::ConvertCentToMoney(received).GetMoneyFloatValue();
        model.Give = Money::ConvertCentToMoney(received - total.GetCentFromMoney()).GetMoneyFloatValue();
        PlaySound(Core::SoundFXID::SOUNDFX_Payment_Cash);
    }
    model.SetChanged();
    // With a cashier no game opens; he ends the checkout through CashierProcessFinishCheckout.
    if (!IsCashierWorking()) ShowCheckoutMiniGameHud();
}

float CheckoutController::LogicReceived(float totalPrice) {
    return Money::ConvertCentToMoney(ReceivedCents(Money::ConvertToMoney(totalPrice).GetCentFromMoney()))
        .GetMoneyFloatValue();
}

std::int32_t CheckoutController::ReceivedCents(std::int32_t totalCents) {
    Config::CashReceivedConfig* config = _cashReceivedConfig.Get();
    if (!config) return totalCents;
    engine::Random& random = engine::Engine::Current()->GetRandom();
    using Way = Config::ReceivedConfig::CountRatioType;
    const Way way = config->GetRandomReceived();
    // The drawer gives at most kMaxChangeCents: amounts that would ask for more are never handed over.
    auto fits = [&](std::int32_t received) { return received - totalCents <= kMaxChangeCents; };
    if (way == Way::RoundUp) {
        // Rounds up to whole dollars, then adds 1 to 9 more: 1230 cents become 13 dollars, so the
        // customer hands over 14 to 22. The change stays below 10 dollars, which is why this way
        // needs no check against the drawer's limit.
        const std::int32_t dollars = (totalCents + 99) / 100;
        return (dollars + random.Range(1, 10)) * 100;
    }
    if (way != Way::Even) return totalCents;
    // Entries are whole dollars, turned into cents here; zero and negative ones are dropped. They
    // are sorted so that back() is the largest note.
    std::vector<std::int32_t> notes;
    for (int entry : config->ReceivedConfig.lstDataEven)
        if (entry > 0) notes.push_back(std::int32_t(entry) * 100);
    std::sort(notes.begin(), notes.end());
    std::vector<std::int32_t> choices;
    // First choice is a single note that covers the total. With notes of 20, 50 and 100 dollars, a
    // total of 12.30 can be paid with any of them, as the largest change is 87.70.
    for (std::int32_t note : notes)
        if (note >= totalCents && fits(note)) choices.push_back(note);
    // More than every note: the total and a note on top.
    if (choices.empty() && (notes.empty() || notes.back() < totalCents))
        for (std::int32_t note : notes)
            if (fits(totalCents + note)) choices.push_back(totalCents + note);
    if (choices.empty()) return totalCents;
    // Relies on the integer range leaving out its upper end, so the index stays inside the list.
    return choices[std::size_t(random.Range(0, int(choices.size())))];
}

void CheckoutController::ShowCheckoutMiniGameHud() {
    if (auto hud = _hudManager->GetHUD<UI::Hud::CheckoutHudMediator>()) hud->CheckoutMiniGame();
    auto* tutorial = Modules::TutSystemModule::Instance();
    // Needs a running tutorial with step 12 still open, so showing the HUD again doesn't finish
    // the step twice.
    if (tutorial && tutorial->IsTutorial && !tutorial->IsFinishTut(12))
        if (auto key = tutorial->GetKeyWithIndex(12)) tutorial->FinishTut(*key, true);
}

void CheckoutController::ShowCheckoutMiniGameIfneeded() {
    // Does nothing while the customer still holds out the money; in that case AddPayment opens the
    // game once it is taken.
    if (IsPaymentTaken()) ShowCheckoutMiniGameHud();
}

void CheckoutController::FinishedCheckout() {
    if (_checkoutPhase != CheckoutPhase::Payment) return;  // finished already: nothing is booked twice
    auto self = shared_from_this();
    AnalyticsManager::SetCustomCheckOut(AnalyticsManager::CustomCheckOut() + 1);
    _gameManager->Model->AddClient(1);
    if (!IsCashierWorking()) AnalyticsManager::ScreenView(Analytics::TypeScreen::checkOut);
    // The phase goes first, so that whatever the customer's handler sets off sees the checkout done.
    _checkoutPhase = CheckoutPhase::None;
    // Wipes the figures, so a caller that needs the total must read it before calling
    // FinishedCheckout.
    CheckoutModel->Reset();
    _checkedoutSlots->RemoveAllProducts();
    _checkingoutSlots->RemoveAllProducts();
    // Moved out of the member before the call, so the handler can't be run a second time from
    // inside itself. The product lists are cleared only afterwards, which leaves ProductsCheckout
    // readable while it runs.
    auto finished = std::exchange(_onCheckoutFinished, nullptr);
    if (finished) finished();
    _onStartPayment = nullptr;
    _customerCheckoutState.reset();
    _productsCheckout.clear();
    _checkedoutProducts.clear();
    _firstProductCheckout = false;
    _gameManager->ChangeStateLeaveCheckoutButton(true);
    // Comes last, when the phase, the lists and the first-scan flag are already back to their
    // starting values for the next customer.
    LineController->RearrangeCustomersLine();
}

void CheckoutController::CheckAndSetStateLeaveButton() {
    // Sets the button again from the first-scan flag: on before the first scan, off from then
    // until the checkout is finished.
    _gameManager->ChangeStateLeaveCheckoutButton(!_firstProductCheckout);
}

// The number comes from the line, not from the product slots.
int CheckoutController::GetCheckoutslotCount() const { return LineController->Count(); }

// ---- the cashier's hooks

bool CheckoutController::IsCashierWorking() const {
    // The state decides, not EmployeeController, which may be set while the desk is in another
    // state. Before the first state is set the answer is false.
    return dynamic_cast<CheckoutHasCashierState*>(CurrentState()) != nullptr;
}

std::shared_ptr<ProductController> CheckoutController::GetProductToCheckout() const {
    // Picks the earliest product in the customer's order that lies on the desk, so
    // CheckoutProduct's own checks will accept it.
    for (const auto& product : _productsCheckout)
        if (!IsScanned(product) && IsOnDesk(product)) return product;
    return nullptr;
}

bool CheckoutController::CashierProcessCheckoutProduct() {
    if (!IsCashierWorking() || _checkoutPhase != CheckoutPhase::CheckoutProduct) return false;
    auto product = GetProductToCheckout();
    if (!product) return false;
    CheckoutProduct(product);
    return true;
}

bool CheckoutController::CashierProcessPayment() {
    // The customer's state is held only weakly by the desk, so it is locked here to stay alive
    // through the call; if it is gone, the payment step reports false.
    const auto customer = _customerCheckoutState.lock();
    if (!IsCashierWorking() || _checkoutPhase != CheckoutPhase::Payment || !customer) return false;
    // Taken already (by the player before the cashier came back): the cashier only finishes.
    if (CheckoutModel->CheckoutType == CheckoutType::None) customer->CashierTouchedPaymentItem();
    return true;
}

bool CheckoutController::CashierProcessFinishCheckout() {
    if (!IsCashierWorking() || !IsPaymentTaken()) return false;
    // Copied now, because FinishedCheckout resets the model before the last use of the amount
    // would be over.
    const float total = CheckoutModel->TotalPrice;
    if (_experienceConfig) _gameManager->AddExperienceEvent.Invoke(_experienceConfig->GetExpSuccessPaymentCashier());
    _gameManager->Model->AddCash(total);
    if (auto* quests = Quest::QuestTracking::Instance()) {
        using Quest::KeyQuestTracking;
        using Quest::QuestStageData;
        // The count and the amount go to the daily and the discovery quests, and one send follows
        // the four updates.
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_CheckOut, 1, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_EarnMoney, total, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_CheckOut, 1, QuestStageData::Discovery);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_EarnMoney, total, QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    AnalyticsManager::EventEarnMoney(total);
    AnalyticsManager::SetMoneyEarn(AnalyticsManager::MoneyEarn() + total);
    // Closes the payment phase, so a repeated call fails the IsPaymentTaken test at the top and
    // the cash is added once.
    FinishedCheckout();
    PlaySound(Core::SoundFXID::SOUNDFX_Notify);
    return true;
}

void CheckoutController::Dispose() {
    auto self = shared_from_this();
    // The state manager goes first, so a state that is being ended still finds the base part of
    // the desk undisposed. The self pointer keeps the desk alive through both steps.
    _stateManager->Dispose();
    EntityController::Dispose();
}

}  // namespace Game::Level::Entity
