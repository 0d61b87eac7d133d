/*
 * Moves one self-checkout machine from state to state and books its sales. The count of checkouts
 * left, held in a model shared with the save, ties the steps together: injection picks the first
 * state from it, and each finished sale lowers it after a short delay and picks the next. A
 * customer must reserve the machine while it waits, and the reservation lives in the waiting state
 * itself. There is no current state until the fields are injected.
 */
#include "world/machine/checkout_machine_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "characters/customer/customer_controller.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/game_config.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/quest_keys.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/analytics_manager.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"
#include "world/machine/checkout_machine_states.h"
#include "world/machine/checkout_machine_view.h"

namespace Game::Level::Entity {

namespace {

using Analytics::AnalyticsManager;

// Runs while the base class is still being constructed, which needs a reference, so a missing item
// view throws. A found one is kept in the view for later calls.
ItemView& ItemOf(CheckoutMachineView& view) {
    if (!view.itemView) view.itemView = view.GetNode().GetComponentInChildren<ItemView>(true);
    if (ItemView* item = view.itemView.Get()) return *item;
    throw std::invalid_argument("a self-checkout machine view needs an item view on its object or below");
}

// Throwing here keeps `_model` set for the controller's whole life, so the other methods use it
// without a check.
std::shared_ptr<Domain::CheckoutMachineModel> Required(std::shared_ptr<Domain::CheckoutMachineModel> model) {
    if (!model) throw std::invalid_argument("a self-checkout machine needs its saved model");
    return model;
}

}  // namespace

CheckoutMachineController::CheckoutMachineController(Entity::EntityType entityType,
                                                     std::shared_ptr<Domain::CheckoutMachineModel> model,
                                                     CheckoutMachineView& view, const Injection::Context& context)
    : EntityController(entityType, ItemOf(view), context),
      _view(&view),
      _stateMachine(std::make_shared<Core::StateManager<CheckoutMachineState>>()),
      _model(Required(std::move(model))) {}

CheckoutMachineController::~CheckoutMachineController() = default;

void CheckoutMachineController::InjectFields(Injection::Injector& inject) {
    EntityController::InjectFields(inject);
    inject(_gameManager, _gameConfig);
    // Optional: without an experience config, sales are booked but give no experience.
    if (inject.Bound().Has<Config::ExperienceConfig>()) inject(_experienceConfig);
    // The states inject the machine by its own type, which its child container maps only once it is made.
    if (_stateMachine->Current()) return;
    // The manager is injected before the first switch, because the states use their injected
    // fields as soon as they start.
    SubInjector().Inject(*_stateMachine);
    if (_model->RemainCheckoutCount <= 0)
        SwitchToState(std::make_shared<CheckoutMachineIdleState>());
    else
        SwitchToState(std::make_shared<CheckoutMachineWaitCustomerState>());
    // Comes after the switch, as a waiting state that finds the store level too low sets the count
    // to 0.
    CheckRenainCheckoutCount();
}

void CheckoutMachineController::SwitchToState(std::shared_ptr<CheckoutMachineState> state) {
    auto self = shared_from_this();  // a state may drop the last other owner while it switches
    _stateMachine->SwitchToState(std::move(state));
}

bool CheckoutMachineController::IsFreeForCustomer() const {
    // The cast gives null for no state at all and for an idle or processing machine, so all of
    // these read as not free.
    auto* waiting = dynamic_cast<CheckoutMachineWaitCustomerState*>(CurrentState());
    return waiting && !waiting->IsHasCustomer();
}

bool CheckoutMachineController::ReserveForCustomer() {
    if (!IsFreeForCustomer()) return false;
    // The check above has proved the state's type, so a static cast is enough.
    static_cast<CheckoutMachineWaitCustomerState*>(CurrentState())->SetHasCustomer(true);
    return true;
}

void CheckoutMachineController::CheckRenainCheckoutCount() {
    const bool active = _model->RemainCheckoutCount > 0;
    engine::CurrentLog().Info("{}", active ? "Set mau xanh" : "Set mau do");
    if (CheckoutMachineView* view = _view.Get()) view->SetTint(active);
}

// The idle state keeps CanShowOutLine up to date, so looking at a machine that can't be activated
// clears its outline.
void CheckoutMachineController::OnPlayerLookAtItem(Entity::ItemController& item) {
    ItemModel& model = item.Model();
    model.IsOutline = CanShowOutLine;
    model.SetChanged();
}

// Leaves the state and the count as they are. MoveOnAfterSale changes both after the delay, so a
// processing machine takes no new customer while it shows the done text.
void CheckoutMachineController::CheckoutFinished(float totalPrice, const Unit::CustomerController* customer) {
    auto self = shared_from_this();
    AnalyticsManager::SetCustomCheckOut(AnalyticsManager::CustomCheckOut() + 1);
    if (auto* quests = Quest::QuestTracking::Instance()) {
        using Quest::KeyQuestTracking;
        using Quest::QuestStageData;
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_CheckOut, 1, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_EarnMoney, totalPrice, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_CheckOut, 1, QuestStageData::Discovery);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_EarnMoney, totalPrice, QuestStageData::Discovery);
        // The four updates above are only cached; this sends them together.
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    if (_experienceConfig) _gameManager->AddExperienceEvent.Invoke(_experienceConfig->GetExpSuccessPaymentMachine());
    _gameManager->Model->AddCash(totalPrice);
    AnalyticsManager::SetMoneyEarn(AnalyticsManager::MoneyEarn() + totalPrice);
    // One save holds the whole sale: the record saves the game, with the money booked just before.
    if (customer)
        _gameManager->AddToAnalytics(*customer);
    else
        _gameManager->Model->SaveGameData();
    if (auto* sound = Core::SoundManager::Instance()) sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Notify);
    if (CheckoutMachineView* view = _view.Get()) view->SetMonitorText(kMachineDoneText);
    MoveOnAfterSale(_cts.Token());
}

// Uses up one checkout and picks the next state. With 3 left the count drops to 2 and the machine
// waits again; with 1 left it drops to 0 and the machine goes idle with the cool-down.
engine::Task CheckoutMachineController::MoveOnAfterSale(engine::CancelToken cancel) {
    co_await engine::Delay(kDoneSeconds, cancel);
    _model->RemainCheckoutCount = std::max(0, _model->RemainCheckoutCount - 1);
    if (_model->RemainCheckoutCount > 0) {
        SwitchToState(std::make_shared<CheckoutMachineWaitCustomerState>());
        co_return;
    }
    const float cooldown = _gameConfig ? _gameConfig->CheckoutMachineCooldownTime : 0.f;
    SwitchToState(std::make_shared<CheckoutMachineIdleState>(cooldown));
    // Only this path refreshes the tint, since a count that stays above 0 keeps the active one.
    CheckRenainCheckoutCount();
}

// The order matters. Cancelling first stops a pending MoveOnAfterSale from switching a disposed
// state machine, and the states go before the base because the idle state's Dispose still uses the
// item controller.
void CheckoutMachineController::Dispose() {
    auto self = shared_from_this();
    _cts.Cancel();
    _stateMachine->Dispose();
    EntityController::Dispose();
}

}  // namespace Game::Level::Entity
