// The level module for staff: two hiring boards in the store (cashier, restocker) that tell the player when help
// is available, unlock each role once when the store reaches its level, offer a hire after a timed interval
// (outlined, tappable, the shop's hiring row lit), create the hired employee at the staff door and release it
// when it walks out. The eighth level module.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"

namespace engine {
class Node;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class ComponentPoolFactory;
class Timer;
}  // namespace Game::Core
namespace Game::UI::Hud {
class HudManager;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::UI {
class NotificationController;
}
namespace Game::Level::Entity {
class ItemController;
class ItemView;
}  // namespace Game::Level::Entity
namespace Game::Level::Unit {
class EmployeeController;
class EmployeeView;
class UnitController;
}  // namespace Game::Level::Unit
namespace Game::Level::Modules {
class TutSystemModule;
}

namespace Game::Level::Modules {

class EmployeeModuleView final : public engine::ComponentOf<EmployeeModuleView> {
public:
    // ---- authored
    engine::Weak<Core::ComponentPoolFactory> CashierPool, RestockerPool;  // of EmployeeView templates
    engine::Weak<engine::Node> _employeeSpawmPoint;                       // the staff door
    engine::Weak<engine::Node> _employeeRemovePoint;                      // where staff leave
    engine::Weak<engine::Node> _restockerWaitPoint;
    engine::Weak<engine::Node> _restockerDropProductBoxPoint;
    engine::Weak<Entity::ItemView> _cashierAdsBoardItemView, _restockerAdsBoardItemView;

    engine::Node* EmployeeSpawmPoint() const { return _employeeSpawmPoint.Get(); }
    engine::Node* EmployeeRemovePoint() const { return _employeeRemovePoint.Get(); }
    engine::Node* RestockerWaitPoint() const { return _restockerWaitPoint.Get(); }
    engine::Node* RestockerDropProductBoxPoint() const { return _restockerDropProductBoxPoint.Get(); }
    Entity::ItemView* CashierAdsBoardItemView() const { return _cashierAdsBoardItemView.Get(); }
    Entity::ItemView* RestockerAdsBoardItemView() const { return _restockerAdsBoardItemView.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;
};

class EmployeeModule final : public ModuleOf<EmployeeModuleView> {
public:
    explicit EmployeeModule(EmployeeModuleView* view) : ModuleOf(view) {}
    ~EmployeeModule() override;

    using ModuleOf::View;  // the employee states read the points through it

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    void OnTick();
    // Called by the shop window when the player hires.
    void CreateCashier();
    void CreateRestocker();
    void OnPlayerTouchCashierAdsBoardView(Entity::ItemController& board);
    void OnPlayerTouchRestockerAdsBoardView(Entity::ItemController& board);
    void OnEmployeeRemove(Unit::UnitController& unit);

    bool isCashierUnlocked() const;
    bool isRestockerUnlocked() const;
    bool CashierIsShowingAdsBoard() const { return _cashierIsShowingAdsBoard; }
    bool ReStockerIsShowingAdsBoard() const { return _reStockerIsShowingAdsBoard; }
    bool IsHasCashier() const { return _isHasCashier; }
    bool IsHasReStocker() const { return _isHasReStocker; }

    // "mm:ss" of a whole number of seconds.
    static std::string ConvertTimeToString(float seconds);
    static std::string ConvertTimeToMinute(float seconds);

    // The board clocks' seconds counted so far (towards the interval).
    float CashierSpawnTimer() const { return _cashierSpawmTimer; }
    float ReStockerSpawnTimer() const { return _reStockerSpawmTimer; }
    // The hired employees, while present.
    const std::shared_ptr<Unit::EmployeeController>& Cashier() const { return _cashier; }
    const std::shared_ptr<Unit::EmployeeController>& Restocker() const { return _restocker; }

    static constexpr double kReleaseSeconds = 1;
    // Take the offer down after its show time (kept for a timed offer; the running game leaves boards up).
    void HideCashierAdsBoard();
    void HideRestockerAdsBoard();

private:
    void Tick_Cashier();
    void Tick_Restocker();
    void ShowCashierAdsBoardLock(const std::string& message);
    void ShowRestockerAdsBoardLock(const std::string& message);
    void ShowCashierAdsBoard();
    void ShowRestockerAdsBoard();
    void ShowIndicatorUIHiring(bool isShow);
    void CheckAndShowIndicatorTabHiringUI();
    void SetNotice(const std::string& text);
    int CashierLevelRequired() const;
    int RestockerLevelRequired() const;
    int StoreLevel() const;
    // A view from `pool` at the staff door, named `name`; none without one.
    Unit::EmployeeView* SpawnView(Core::ComponentPoolFactory* pool, const char* name);
    engine::Task HideAdsBoardLater(bool cashier, engine::CancelToken cancel);
    engine::Task ReleaseLater(engine::Weak<Unit::EmployeeView> view, bool cashier);

    Injection::Inject<UI::Hud::HudManager> _hudManager;
    Injection::Inject<Injection::Context> _context;
    Injection::Inject<Injection::Injector> _injector;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<TutSystemModule> _tutSystemModule;
    Injection::Inject<UI::NotificationController> _notificationController;

    std::shared_ptr<Entity::ItemController> _cashierAdsBoardController, _restockerAdsBoardController;
    float _cashierShowAdsInterval = 0, _cashierShowAdsDuration = 0, _cashierWorkingDuration = 0;
    float _restockerShowAdsInterval = 0, _restockerShowAdsDuration = 0, _restockerWorkingDuration = 0;
    float _cashierSpawmTimer = 0, _reStockerSpawmTimer = 0;
    bool _cashierIsShowingAdsBoard = false, _reStockerIsShowingAdsBoard = false;
    bool _isHasCashier = false, _isHasReStocker = false;
    bool isFinishedAllTut = false;
    // The hiring levels of the shipped settings, for before the remote ones arrive.
    int _shippedCashierLevel = 0, _shippedRestockerLevel = 0;
    std::shared_ptr<Unit::EmployeeController> _cashier, _restocker;
    engine::CancelSource _ctsCashier, _ctsRestocker;
};

}  // namespace Game::Level::Modules
