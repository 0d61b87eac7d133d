// Bought goods arrive one order line at a time. The queue, the running delivery's arrival time (UTC, on the wall
// clock, so it also runs while the game is closed) and the day's delivery count live in the save record; the wait
// is drawn from the delivery table by that count. A watched ad shortens the running wait, skip tickets end it at
// once, and the cart's instant delivery bypasses the queue. The third level module; its view holds nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"
#include "foundation/domain/item_buy_in_store.h"

namespace Game::Config {
class AdsConfig;
class DeliverConfig;
class FurnitureConfig;
class DecorationItemConfig;
class ProductConfig;
}  // namespace Game::Config
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Modules {

class GOPoolModule;

class DeliverModuleView final : public engine::ComponentOf<DeliverModuleView> {};

class DeliverModule final : public ModuleOf<DeliverModuleView> {
public:
    explicit DeliverModule(DeliverModuleView* view) : ModuleOf(view) {}
    ~DeliverModule() override;

    // The first module made; none before.
    static DeliverModule* Instance() { return _instance; }

    static constexpr int kTutorialDeliverSeconds = 5;  // the tutorial's first order

    // Raised only when bound.
    std::function<void()> EventCallNotiDeliver;       // goods arrived
    std::function<void(bool)> EventActiveDeliver;     // a delivery started (true) or finished (false)
    std::function<void(int)> EventUpdateTimeDeliver;  // seconds left, each frame while one runs
    std::function<void(int)> EventSetEnegySpeedUp;    // the skip's ticket price
    std::function<void()> EventNotiToTut;             // the next timed delivery's finish, once
    std::function<void()> EventOpenBank;              // too few tickets for the skip: the shop's bank tab

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    bool IsDelivering() const;
    // Queues a purchase (after payment): lines of one key merge into the first, then the next delivery starts.
    void DeliverBuyStore(const std::vector<std::shared_ptr<Domain::ItemBuyInStore>>& itemsBuyInStore);
    // Spawns the lines at once, outside the queue.
    void InstantDeliverStore(std::vector<Domain::ItemBuyInStore> itemsBuyInStore);
    // Tells the gameplay HUD whether a delivery runs; it calls this once when it shows.
    void StartOpenGame();
    void HandleSpeedUpAdClick();
    void HandleSpeedUpEnegyClick();
    // The queue's first line; none when the queue is missing or empty.
    std::shared_ptr<Domain::ItemBuyInStore> GetItemBuyInStoreInQueue() const;
    // The wait of the next delivery, in seconds, drawn from the table by the day's count.
    int GetTimeDeliverConfig() const;
    // Whole seconds from the arrival time to now: negative while waiting.
    int GetSecondDelivering() const;
    // Moves the arrival time `secondSub` seconds earlier.
    void SubSecondDelivering(int secondSub);
    bool IsDeliverOK() const { return GetSecondDelivering() >= 0; }

private:
    void OnTick();
    void UpdateDelivering();
    void AddItemBuyInStore(const std::shared_ptr<Domain::ItemBuyInStore>& line);
    void StartDeliver();
    void FinishDeliver();
    // Whether a queued line can be delivered: a known key of its kind and at least one piece.
    bool IsDeliverable(const Domain::ItemBuyInStore& line) const;

    static DeliverModule* _instance;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<GOPoolModule> _goPoolModule;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::DeliverConfig> _deliverConfig;
    Injection::Inject<Config::AdsConfig> _adsConfig;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Config::FurnitureConfig> _furnitureConfig;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    bool _subscribed = false;
};

}  // namespace Game::Level::Modules
