// How the restocker finds work and lets go of a box. The look for work is his alone: one subscription to the
// one-second tick, made when he first starts waiting and ended when he leaves, which sends him to a new job
// whenever he holds no reservation: standing, on his way to the wait point, or after a box he went for was gone.
#pragma once

#include <memory>
#include <optional>

#include "foundation/core/injection.h"

namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class ProductBoxController;
class ShelfController;
class ShelfRackController;
}  // namespace Game::Level::Entity

namespace Game::Level::Unit {

class EmployeeController;

struct ReStockerJob {
    std::shared_ptr<Entity::ProductBoxController> box;
    std::shared_ptr<Entity::ShelfRackController> rack;
};

// The first rack (in the hub's order) that takes the next product of the first box (in registration order) that
// has one it takes: racks before boxes. Racks of a shelf the player is moving are skipped. None: no work.
std::optional<ReStockerJob> FindPairOfShelfRackAndProductBox(const Managers::GameManager& hub);
// The first rack that takes `box`'s next product, other than `except`; none when no rack does.
std::shared_ptr<Entity::ShelfRackController> FindShelfRackFor(const Managers::GameManager& hub,
                                                              Entity::ProductBoxController& box,
                                                              const Entity::ShelfRackController* except = nullptr);
// The shelf a rack belongs to; none when it is not registered.
std::shared_ptr<Entity::ShelfController> ShelfOf(const Managers::GameManager& hub,
                                                 const Entity::ShelfRackController& rack);
// The player is moving the rack's shelf.
bool IsShelfBeingMoved(const Managers::GameManager& hub, const Entity::ShelfRackController& rack);

// The work check: nothing while he is leaving or holds a reservation; otherwise reserves the first pair and walks
// to its box. True when he set off.
bool CheckToProcessWork(EmployeeController& employee, Managers::GameManager& hub);

// The box leaves his hands where it is and lies loose: out of his hold, falling freely, touchable again (idle).
// The reservation is cleared and the carrying pose ends.
void LetGoOfBox(EmployeeController& employee, Entity::ProductBoxController& box);

// His once-a-second look for work, kept in his own container so that it ends with him.
class ReStockerWorkLook final : public Injection::Injectable, public std::enable_shared_from_this<ReStockerWorkLook> {
public:
    // Starts his look unless it runs already or he is leaving.
    static void Start(EmployeeController& employee);
    // He is leaving: the look ends for good.
    static void End(EmployeeController& employee);
    static bool IsRunning(const EmployeeController& employee);

    ~ReStockerWorkLook() override;
    void InjectFields(Injection::Injector& inject) override;

    void OnOneSecond();

private:
    void Unsubscribe();

    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<EmployeeController> _employee;
};

}  // namespace Game::Level::Unit
