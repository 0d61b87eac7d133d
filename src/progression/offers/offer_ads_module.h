// The income-boost offer: from time to time the gameplay HUD offers a bonus on every bill for a limited time. The
// player takes it for a rewarded ad or for skip tickets; the store's income total then rises by the offer's
// percentage for the boost's duration, and the HUD counts the boost down.
//
// Option 2 offers after intervals of play: the first after the fail interval, the next one the done interval
// after a claim or the fail interval after an offer that ran out. Option 1 offers once at each new day (the day's
// end raises EventActiveOfferAdsNewDay); any other option never offers. All of it counts frame time, and the
// offer's own time runs only while its side panel is on screen (the queue's three actions: shown, resume,
// pause). Counters and running boosts are not saved. The seventh level module; its view is empty.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"
#include "foundation/core/one_listener.h"

namespace Game::Config {
class ProductConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
class StoreStatData;
struct StatEffect;
}  // namespace Game::Managers
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level::Modules {

class GOPoolModule;

class OfferAdsModuleView final : public engine::ComponentOf<OfferAdsModuleView> {};

class OfferAdsModule final : public ModuleOf<OfferAdsModuleView> {
public:
    using Action = std::function<void()>;

    explicit OfferAdsModule(OfferAdsModuleView* view) : ModuleOf(view) {}
    ~OfferAdsModule() override;

    // The running game's module; none before it is made or after it is gone.
    static OfferAdsModule* Instance();

    // Raised only when bound.
    // Show (true) with the offer's seconds and the queue's three actions, or hide (false).
    std::function<void(bool, float duration, Action shown, Action resume, Action pause)> EventActiveOfferAds;
    std::function<void(float)> EventUpdateTextOffer;       // the boost's percentage, before an offer shows
    std::function<void(float)> EventSetDurationTextOffer;  // the boost's seconds, before an offer shows
    std::function<void(float)> EventOnBuffPriceActive;     // the boost's seconds, when a boost starts
    // The new-day trigger: raised by the day's end when Option is 1.
    Core::OneListener<> EventActiveOfferAdsNewDay;

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    // Reads the remote settings, starts waiting and listens for the new-day trigger.
    void StartOfferAds();
    // Puts the offer up (its two texts first); nothing while one is already up or waiting for the queue.
    void ShowOfferPopup();
    // Back to waiting, the panel hidden.
    void OffOfferPopup() { ResetOfferPopup(); }
    // The panel's buttons: the boost for a rewarded ad, or for tickets (too few open the shop's bank tab).
    void HandleOfferAdsClick();
    void HandleSkipAdTicketClick();
    // The desk monitor's bonus line as the desk stands: the open bill's bonus, else the store's total.
    static void RefreshCheckoutMonitor();

    int Option() const { return _option; }
    bool IsRunning() const { return _isRunOfferAds; }
    bool IsOfferShow() const { return _isOfferShow; }
    bool IsStop() const { return isStop; }
    float NowInterval() const { return _nowInterval; }
    float Duration() const { return _duration; }
    float DurationBuffPrice() const { return _durationBuffPrice; }
    int AmoutUp() const { return _amoutUp; }
    int TicketNeedSkip() const { return ticketNeedSkip; }

private:
    void OnTick();
    void ResetOfferPopup();
    void GiveBoost();

    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Managers::StoreStatData> _storeStatData;
    Injection::Inject<UI::Hud::HudManager> _hudManager;  // none where no screens run

    bool _isRunOfferAds = false;
    float _intervalDoneAds = 0;
    float _intervalFailAds = 0;
    float _nowInterval = 0;
    float localTime = 0;
    bool isInterval = true;
    float _duration = 0;
    float localDuration = 0;
    float _durationBuffPrice = 0;
    int _option = 2;
    int _amoutUp = 0;
    bool _isOfferShow = false;
    bool isStop = false;
    int ticketNeedSkip = 1;
    bool _isOfferUp = false;  // raised and not yet ended: a second show would stall the first
    bool _subscribed = false;
    // Boosts still counted by the totals; the monitor is redrawn in the frame each one runs out.
    std::vector<std::weak_ptr<Managers::StatEffect>> _boosts;
};

}  // namespace Game::Level::Modules
