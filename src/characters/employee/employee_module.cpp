/*
 * Runs two hiring boards and the hires that follow from them, at most one cashier and one
 * restocker at a time. Initialize wires the boards and joins the timer; OnTick then keeps each
 * board locked by level, counting down or offered. Touching an offered board opens the shop, and
 * CreateCashier or CreateRestocker puts an employee to work. The employee's ON_REMOVE leads to
 * OnEmployeeRemove, which frees the role, while ReleaseLater returns the body to its pool. The
 * _isHas and IsShowingAdsBoard flags tie these steps together: while either is set for a role, its
 * countdown stands still.
 */
#include "characters/employee/employee_module.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/cashier/cashier_states.h"
#include "characters/employee/employee_controller.h"
#include "characters/employee/employee_view.h"
#include "characters/restocker/restocker_states.h"
#include "engine/scene/node.h"
#include "fmt/format.h"
#include "foundation/config/game_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/remote_configs.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "foundation/core/timer.h"
#include "foundation/core/unlock_system.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/game_data.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/indicator/notification_controller.h"
#include "menus/shop/shop_container_mediator.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/checkout/checkout_controller.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Modules {

namespace {

using Core::GameStattics;

constexpr const char* kRequiresLevel = "Requires Store Level {0}";
constexpr const char* kHelpIn = "Help available in\n";
constexpr const char* kWorking = "Staff is working";
constexpr const char* kNewDayCashier = "Start new day to hire Cashier";
constexpr const char* kCashierUnlocked = "Cashier is unlocked! You can now hire Cashier.";
constexpr const char* kRestockerUnlocked = "Restocker is unlocked! You can now hire Restocker.";
constexpr const char* kHiringIndicator = "Hiring";

const Config::EmployeeFields* StaffSettings() {
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    auto staff = remote ? remote->RemoteEmployeeConfig() : nullptr;
    return staff.get();  // the service keeps its groups for the run
}

// Locked: not pickable, no outline, no taps. Notifies only on a change.
void SetBoardOffered(Entity::ItemController* board, bool offered) {
    if (!board) return;
    Entity::ItemModel& model = board->Model();
    // OnTick locks a board again on each tick of its countdown, so without this test every such
    // tick would raise a change.
    if (model.IsLocked == !offered && model.IsPickable == offered && model.IsOutline == offered) return;
    model.IsLocked = !offered;
    model.IsPickable = offered;
    model.IsOutline = offered;
    model.SetChanged();
}

void SetBoardActive(Entity::ItemView* view, bool active) {
    if (view) view->GetNode().SetActive(active);
}

// A board in sight with its lock plaque saying `message`, not taking taps.
void LockBoard(Entity::ItemView* view, Entity::ItemController* board, const std::string& message) {
    SetBoardActive(view, true);
    // Written on each call, even when the lock flags already stand, because the countdown in
    // `message` moves on.
    if (view) view->ShowRequireUnlock(message);
    SetBoardOffered(board, false);
}

// A board in sight offering a hire: outlined, tappable, no plaque.
void OfferBoard(Entity::ItemView* view, Entity::ItemController* board) {
    SetBoardActive(view, true);
    SetBoardOffered(board, true);
    if (view) view->HidenRequireUnlock();
}

}  // namespace

// A reference added to the view needs its own line here to be passed through the clone map like
// the rest.
void EmployeeModuleView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(CashierPool);
    map.Remap(RestockerPool);
    map.Remap(_employeeSpawmPoint);
    map.Remap(_employeeRemovePoint);
    map.Remap(_restockerWaitPoint);
    map.Remap(_restockerDropProductBoxPoint);
    map.Remap(_cashierAdsBoardItemView);
    map.Remap(_restockerAdsBoardItemView);
}

EmployeeModule::~EmployeeModule() = default;

void EmployeeModule::InjectFields(Injection::Injector& inject) {
    inject(_context, _injector, _gameManager, _timer, _gameConfig);
    const Injection::Context& bound = inject.Bound();
    // These three may be unbound, so they are injected only when present and tested before use.
    // Without a tutorial module isFinishedAllTut stays false and both boards keep their level
    // text.
    if (bound.Has<UI::Hud::HudManager>()) inject(_hudManager);
    if (bound.Has<TutSystemModule>()) inject(_tutSystemModule);
    if (bound.Has<UI::NotificationController>()) inject(_notificationController);
}

void EmployeeModule::Initialize() {
    // Copied once, unlike the required levels, which are looked up on each call. With no staff
    // settings the intervals stay 0, and a board is then offered on the first tick that counts for
    // it by day.
    if (const Config::EmployeeFields* staff = StaffSettings()) {
        _cashierShowAdsInterval = staff->CashierAdsInterval;
        _cashierShowAdsDuration = staff->CashierAdsShowTime;
        _cashierWorkingDuration = staff->CashierWorkingDuration;
        _restockerShowAdsInterval = staff->RestockerAdsInterval;
        _restockerShowAdsDuration = staff->RestockerAdsShowTime;
        _restockerWorkingDuration = staff->RestockerWorkingDuration;
    }
    const auto shipped = Config::RHiringConfig::Load();
    _shippedCashierLevel = shipped->StoreLevelRequiredsCashier;
    _shippedRestockerLevel = shipped->StoreLevelRequiredsRestocker;
    _gameManager->Model->CheckAndSetUnlookEmployee();

    EmployeeModuleView* view = View();
    auto board = [&](Entity::ItemView* item, std::shared_ptr<Entity::ItemController>& controller,
                     void (EmployeeModule::*onTouch)(Entity::ItemController&)) {
        // A board missing from the scene leaves its controller null, which the board helpers
        // accept, so the module runs without it.
        if (!item) return;
        controller = Entity::ItemController::Create(*item, Entity::EntityType::Cashier_Ads_Board);
        _injector->Inject(*controller);
        controller->PLAYER_TOUCHED_ITEM.Add(this, onTouch);
        SetBoardActive(item, false);
    };
    if (view) {
        board(view->CashierAdsBoardItemView(), _cashierAdsBoardController,
              &EmployeeModule::OnPlayerTouchCashierAdsBoardView);
        board(view->RestockerAdsBoardItemView(), _restockerAdsBoardController,
              &EmployeeModule::OnPlayerTouchRestockerAdsBoardView);
    }
    // Added last, so that the first tick finds the boards, intervals and fallback levels in place.
    _timer->TICK.Add(engine::Delegate<>::Bind(this, &EmployeeModule::OnTick));
}

// Stops what could still call in, the tick and the timed hides, before the boards and employees
// are let go.
void EmployeeModule::Dispose() {
    if (Core::Timer* timer = _timer.Get()) timer->TICK.Remove(engine::Delegate<>::Bind(this, &EmployeeModule::OnTick));
    _ctsCashier.Cancel();
    _ctsRestocker.Cancel();
    if (auto board = std::exchange(_cashierAdsBoardController, nullptr)) {
        board->PLAYER_TOUCHED_ITEM.Remove(this, &EmployeeModule::OnPlayerTouchCashierAdsBoardView);
        board->Dispose();
    }
    if (auto board = std::exchange(_restockerAdsBoardController, nullptr)) {
        board->PLAYER_TOUCHED_ITEM.Remove(this, &EmployeeModule::OnPlayerTouchRestockerAdsBoardView);
        board->Dispose();
    }
    // Nobody works on once the store is gone; disposing lets go of what their states hold.
    for (auto* slot : {&_cashier, &_restocker})
        if (auto employee = std::exchange(*slot, nullptr)) {
            // Unhooked before disposal, so a removal raised from inside it does not reach
            // OnEmployeeRemove and start a ReleaseLater.
            employee->ON_REMOVE.Remove(this, &EmployeeModule::OnEmployeeRemove);
            employee->Dispose();
        }
    if (Managers::GameManager* hub = _gameManager.Get()) hub->CashierController.reset();
}

// ---- levels

int EmployeeModule::StoreLevel() const { return _gameManager->Model->GameData().Level; }

// Asked anew each time, so remote hiring settings that arrive during play take effect on the next
// tick.
int EmployeeModule::CashierLevelRequired() const {
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    if (auto hiring = remote ? remote->RemoteHiringConfig() : nullptr) return hiring->StoreLevelRequiredsCashier;
    return _shippedCashierLevel;
}

int EmployeeModule::RestockerLevelRequired() const {
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    if (auto hiring = remote ? remote->RemoteHiringConfig() : nullptr) return hiring->StoreLevelRequiredsRestocker;
    return _shippedRestockerLevel;
}

bool EmployeeModule::isCashierUnlocked() const {
    return Core::UnlockSystem::IsRequiredStoreLevel(CashierLevelRequired(), StoreLevel());
}

bool EmployeeModule::isRestockerUnlocked() const {
    return Core::UnlockSystem::IsRequiredStoreLevel(RestockerLevelRequired(), StoreLevel());
}

// ---- the clocks

void EmployeeModule::OnTick() {
    // Latches: once the tutorials are seen finished, the tutorial module is not asked again. Until
    // then both boards show their level text, even in a store that has reached the level, and
    // neither clock runs.
    if (!isFinishedAllTut && _tutSystemModule.Get() && _tutSystemModule->IsFinishedAllTut()) isFinishedAllTut = true;
    if (!isFinishedAllTut) {
        ShowCashierAdsBoardLock(fmt::format(kRequiresLevel, CashierLevelRequired()));
        ShowRestockerAdsBoardLock(fmt::format(kRequiresLevel, RestockerLevelRequired()));
        return;
    }
    // A role below its level gets its text here, and its own Tick method returns early, so nothing
    // overwrites that text later in the tick.
    if (!isRestockerUnlocked()) ShowRestockerAdsBoardLock(fmt::format(kRequiresLevel, RestockerLevelRequired()));
    if (!isCashierUnlocked()) ShowCashierAdsBoardLock(fmt::format(kRequiresLevel, CashierLevelRequired()));

    Domain::GameModel& model = *_gameManager->Model;
    if (!model.GameData().UnLockEmployee) {
        if (!model.GameData().UnLockEmployeeCashier && isCashierUnlocked()) {
            model.UnLockEmployeeCashier();
            Analytics::AnalyticsManager::EventUnLockHiringCashier();
            // Starting the clock at the full interval skips the first wait. With an interval of
            // 90, Tick_Cashier below adds this tick's time to 90, finds the interval reached and
            // offers the board at once, or shows the new day text if the day has ended.
            _cashierSpawmTimer = _cashierShowAdsInterval;
            SetNotice(kCashierUnlocked);
        }
        if (!model.GameData().UnLockEmployeeRestocker && isRestockerUnlocked()) {
            model.UnLockEmployeeRestocker();
            Analytics::AnalyticsManager::EventUnLockHiringRestocker();
            _reStockerSpawmTimer = _restockerShowAdsInterval;
            SetNotice(kRestockerUnlocked);
        }
    }
    Tick_Cashier();
    Tick_Restocker();
}

void EmployeeModule::Tick_Cashier() {
    // The showing flag must stop the tick here: the lock call further down would otherwise take an
    // offer back one tick after it was made.
    if (_isHasCashier || !isCashierUnlocked() || _cashierIsShowingAdsBoard) return;
    // `before` is the clock ahead of this tick, so the text shows the time left as the tick began.
    // With an interval of 90 and a clock at 30.5, 59.5 seconds remain and the board reads 00:59.
    const float before = _cashierSpawmTimer, interval = _cashierShowAdsInterval;
    _cashierSpawmTimer += _timer->DeltaTime();
    if (_gameManager->IsDayEnded) {
        // The clock runs through the night, so the board is offered on the first frame of the next day.
        ShowCashierAdsBoardLock(_cashierSpawmTimer >= interval ? std::string(kNewDayCashier)
                                                               : kHelpIn + ConvertTimeToString(interval - before));
        return;
    }
    ShowCashierAdsBoardLock(kHelpIn + ConvertTimeToString(interval - before));
    // By day, the lock just shown turns into an offer within the same tick. The clock goes back to
    // 0 and is not counted while the offer or the hire lasts, so the next wait is a full interval.
    if (_cashierSpawmTimer >= interval) {
        _cashierSpawmTimer = 0;
        ShowCashierAdsBoard();
    }
}

// Unlike the cashier's clock, this one does not look at IsDayEnded, so a restocker can be offered
// after the day has ended. The text is written before the clock moves, which is why no earlier
// value is saved.
void EmployeeModule::Tick_Restocker() {
    if (_isHasReStocker || !isRestockerUnlocked() || _reStockerIsShowingAdsBoard) return;
    const float interval = _restockerShowAdsInterval;
    ShowRestockerAdsBoardLock(kHelpIn + ConvertTimeToString(interval - _reStockerSpawmTimer));
    _reStockerSpawmTimer += _timer->DeltaTime();
    if (_reStockerSpawmTimer >= interval) {
        _reStockerSpawmTimer = 0;
        ShowRestockerAdsBoard();
    }
}

// Rounds down, and turns zero or negative spans into 00:00, as when the cashier's clock has run
// past its interval overnight. 125.9 seconds give 02:05, and so do 3725, since full hours are
// dropped.
std::string EmployeeModule::ConvertTimeToString(float seconds) {
    // Whole seconds of the span; the minutes of its hour part.
    const long long whole = seconds > 0 ? (long long)std::floor(double(seconds)) : 0;
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

// Minutes do not wrap at the hour here: 150 seconds give 2m and 3725 give 62m.
std::string EmployeeModule::ConvertTimeToMinute(float seconds) {
    const long long whole = seconds > 0 ? (long long)std::floor(double(seconds)) : 0;
    return fmt::format("{}m", whole / 60);
}

// ---- the boards

void EmployeeModule::ShowCashierAdsBoardLock(const std::string& message) {
    // A lock also ends the offer: touches are ignored from here on, and the clock may run again
    // unless somebody is hired.
    _cashierIsShowingAdsBoard = false;
    LockBoard(View() ? View()->CashierAdsBoardItemView() : nullptr, _cashierAdsBoardController.get(), message);
}

void EmployeeModule::ShowRestockerAdsBoardLock(const std::string& message) {
    _reStockerIsShowingAdsBoard = false;
    LockBoard(View() ? View()->RestockerAdsBoardItemView() : nullptr, _restockerAdsBoardController.get(), message);
}

void EmployeeModule::ShowCashierAdsBoard() {
    ShowIndicatorUIHiring(true);
    // Set before the event is raised, so a listener that asks the module sees the new state. The
    // event carries showing and hired, in that order, and the static keeps the showing state for
    // later reads.
    _cashierIsShowingAdsBoard = true;
    OfferBoard(View() ? View()->CashierAdsBoardItemView() : nullptr, _cashierAdsBoardController.get());
    GameStattics::CashierIsShowingAdsBoard().Invoke(true, _isHasCashier);
    GameStattics::CashierBannerIsShowing() = _cashierIsShowingAdsBoard;
}

void EmployeeModule::ShowRestockerAdsBoard() {
    ShowIndicatorUIHiring(true);
    _reStockerIsShowingAdsBoard = true;
    OfferBoard(View() ? View()->RestockerAdsBoardItemView() : nullptr, _restockerAdsBoardController.get());
    GameStattics::ReStockerIsShowingAdsBoard().Invoke(true, _isHasReStocker);
    GameStattics::ReStockerBannerIsShowing() = _reStockerIsShowingAdsBoard;
}

void EmployeeModule::HideCashierAdsBoard() {
    // The source is kept in the member so that Dispose can cancel the token handed to the wait.
    _ctsCashier = engine::CancelSource();
    HideAdsBoardLater(true, _ctsCashier.Token());
}

void EmployeeModule::HideRestockerAdsBoard() {
    _ctsRestocker = engine::CancelSource();
    HideAdsBoardLater(false, _ctsRestocker.Token());
}

engine::Task EmployeeModule::HideAdsBoardLater(bool cashier, engine::CancelToken cancel) {
    const double wait = cashier ? _cashierShowAdsDuration : _restockerShowAdsDuration;
    co_await engine::Delay(wait, cancel);
    // The board itself is not touched here. With the flag down and nobody hired, the next tick
    // counts again and its lock call removes the outline.
    bool& showing = cashier ? _cashierIsShowingAdsBoard : _reStockerIsShowingAdsBoard;
    showing = false;
    if (cashier)
        GameStattics::CashierIsShowingAdsBoard().Invoke(false, _isHasCashier);
    else
        GameStattics::ReStockerIsShowingAdsBoard().Invoke(false, _isHasReStocker);
    ShowIndicatorUIHiring(false);
    (cashier ? GameStattics::CashierBannerIsShowing() : GameStattics::ReStockerBannerIsShowing()) = showing;
}

void EmployeeModule::ShowIndicatorUIHiring(bool isShow) {
    // Taken by reference, so a model made here is stored in the game data and not in a local.
    // IsNewHiring is one mark shared by both roles.
    auto& notes = _gameManager->Model->GameData().NotificationModel;
    if (!notes) notes = std::make_shared<Domain::NotificationModel>();
    notes->IsNewHiring = isShow;
    CheckAndShowIndicatorTabHiringUI();
}

void EmployeeModule::CheckAndShowIndicatorTabHiringUI() {
    UI::NotificationController* notifications = _notificationController.Get();
    // The injected controller comes first, the global instance stands in for it, and with neither
    // there is nothing to mark. A missing dot skips only its own update; the shop state is still
    // checked.
    if (!notifications) notifications = UI::NotificationController::Instance();
    if (!notifications) return;
    if (UI::IndicatorView* dot =
            notifications->GetIndicatorViewsByLayerName(UI::IndicatorType::Shop, kHiringIndicator)) {
        const auto& notes = _gameManager->Model->GameData().NotificationModel;
        notifications->ON_CHANGED.Invoke(dot, notes && notes->IsNewHiring, true);
        notifications->CheckIndicatorActives();
    }
    notifications->CheckShopState(_gameManager.Get(), _tutSystemModule.Get());
}

void EmployeeModule::SetNotice(const std::string& text) {
    // The notice is dropped, not queued, when the manager, the HUD or its view is absent.
    if (!_hudManager.Get()) return;
    if (auto hud = _hudManager->GetHUD<UI::Hud::GamePlayHudMediator>())
        if (auto* view = hud->ViewOrNone()) view->SetNotification(text);
}

void EmployeeModule::OnPlayerTouchCashierAdsBoardView(Entity::ItemController&) {
    // The touch hires nobody; it only opens the shop's hiring part, and only while the offer
    // stands and no cashier works.
    if (!_cashierIsShowingAdsBoard || _isHasCashier || !_hudManager.Get()) return;
    UI::Shop::ShopContainerMediator::Open(*_hudManager)->OnOpenHiringTag();
}

void EmployeeModule::OnPlayerTouchRestockerAdsBoardView(Entity::ItemController&) {
    if (!_reStockerIsShowingAdsBoard || _isHasReStocker || !_hudManager.Get()) return;
    UI::Shop::ShopContainerMediator::Open(*_hudManager)->OnOpenHiringTag();
}

// ---- hiring and release

Unit::EmployeeView* EmployeeModule::SpawnView(Core::ComponentPoolFactory* pool, const char* name) {
    // Failing here returns null before any flag changes, so the Create methods can give up with
    // the offer still standing. With no spawn point the body keeps the position it had.
    if (!pool) return nullptr;
    auto* view = pool->Get<Unit::EmployeeView>();
    if (!view) return nullptr;
    engine::Node& node = view->GetNode();
    if (engine::Node* spawn = View() ? View()->EmployeeSpawmPoint() : nullptr)
        node.SetPositionAndRotation(spawn->Position(), spawn->Rotation());
    node.SetName(name);
    return view;
}

void EmployeeModule::CreateCashier() {
    if (_cashier) return;  // one at a time: the board is not offered while one works
    EmployeeModuleView* view = View();
    Unit::EmployeeView* body = SpawnView(view ? view->CashierPool.Get() : nullptr, "Cashier");
    if (!body) return;
    auto cashier = Unit::EmployeeController::Create(*body, Unit::EmployeeType::Cashier, *_context);
    // The hub shares ownership with _cashier, so both must be cleared when the cashier goes, as
    // OnEmployeeRemove and Dispose do.
    _gameManager->CashierController = cashier;
    _cashier = cashier;
    // Listening first: a hire of no time ends in its first step.
    cashier->ON_REMOVE.Add(this, &EmployeeModule::OnEmployeeRemove);
    // Set before the first state is made or entered, since a removal raised there clears the flag.
    // Setting it afterwards would leave it true with nobody at work, and the clock would never run
    // again.
    _isHasCashier = true;
    ShowCashierAdsBoardLock(kWorking);
    // The offer is taken: the hiring row shows him at work, and takes no second payment for the same hire.
    GameStattics::CashierIsShowingAdsBoard().Invoke(false, true);
    GameStattics::CashierBannerIsShowing() = false;
    std::shared_ptr<Unit::UnitState> first;
    if (auto& desk = _gameManager->CheckoutController)
        first = Unit::CashierMoveToCheckoutState::ToDesk(*cashier, *desk);
    // A cashier already marked for removal must not enter a state. The local pointer keeps the
    // controller alive here even if OnEmployeeRemove has emptied both shared slots.
    if (first && !cashier->IsNeedToRemove) cashier->SwitchToState(std::move(first));
}

// Follows the order of CreateCashier, but the hub gets no pointer and no desk is needed, as the
// restocker starts in its base state.
void EmployeeModule::CreateRestocker() {
    if (_restocker) return;
    EmployeeModuleView* view = View();
    Unit::EmployeeView* body = SpawnView(view ? view->RestockerPool.Get() : nullptr, "Restocker");
    if (!body) return;
    auto restocker = Unit::EmployeeController::Create(*body, Unit::EmployeeType::ReStocker, *_context);
    _restocker = restocker;
    restocker->ON_REMOVE.Add(this, &EmployeeModule::OnEmployeeRemove);
    _isHasReStocker = true;
    ShowRestockerAdsBoardLock(kWorking);
    GameStattics::ReStockerIsShowingAdsBoard().Invoke(false, true);
    GameStattics::ReStockerBannerIsShowing() = false;
    if (!restocker->IsNeedToRemove) restocker->SwitchToState(std::make_shared<Unit::ReStockerBaseState>());
}

void EmployeeModule::OnEmployeeRemove(Unit::UnitController& unit) {
    // Unhooked first, so an event raised again for the same unit does not release it twice.
    unit.ON_REMOVE.Remove(this, &EmployeeModule::OnEmployeeRemove);
    auto* employee = dynamic_cast<Unit::EmployeeController*>(&unit);
    if (!employee) {
        unit.Dispose();
        return;
    }
    // Pinned: the slots below may hold the last owner.
    auto pin = std::static_pointer_cast<Unit::EmployeeController>(employee->shared_from_this());
    const bool cashier = employee->GetEmployeeType() == Unit::EmployeeType::Cashier;
    // Called before Dispose, while the controller still gives its view. The reference is weak
    // because the view may be destroyed during the wait.
    ReleaseLater(engine::Weak<Unit::EmployeeView>(employee->View()), cashier);
    if (cashier) {
        _isHasCashier = false;
        // Each slot is cleared only if it still holds this employee, so a successor would stay in
        // place.
        if (_cashier == pin) _cashier.reset();
        if (_gameManager->CashierController == pin) _gameManager->CashierController.reset();
        GameStattics::CashierIsShowingAdsBoard().Invoke(_cashierIsShowingAdsBoard, false);
    } else {
        _isHasReStocker = false;
        if (_restocker == pin) _restocker.reset();
        GameStattics::ReStockerIsShowingAdsBoard().Invoke(_reStockerIsShowingAdsBoard, false);
    }
    pin->Dispose();
}

// The body stays out for kReleaseSeconds, then goes to the pool of its role. The module view, pool
// and body are looked up after the wait, as each may have gone by then.
engine::Task EmployeeModule::ReleaseLater(engine::Weak<Unit::EmployeeView> view, bool cashier) {
    co_await engine::Delay(kReleaseSeconds);
    EmployeeModuleView* moduleView = View();
    Core::ComponentPoolFactory* pool =
        moduleView ? (cashier ? moduleView->CashierPool.Get() : moduleView->RestockerPool.Get()) : nullptr;
    if (Unit::EmployeeView* body = view.Get(); pool && body) pool->Release(*body);
}

}  // namespace Game::Level::Modules
