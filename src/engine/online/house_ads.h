// The local rewarded-ad provider: a full-screen card of the house, shown for five seconds with a countdown while
// the game stands still (time scale 0, restored afterwards). Watched to its end it grants its reward; the close
// button works from the start, and closing early earns nothing. The card's look comes from outside (HouseAdCard);
// without one no ad loads. The countdown follows unscaled frame time.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/loop/engine.h"
#include "engine/online/rewarded_ads.h"

namespace engine::online {

// What the player sees. `Open` covers the screen; the card calls `close` when the player taps its close button.
class HouseAdCard {
public:
    virtual ~HouseAdCard() = default;
    virtual void Open(std::function<void()> close) = 0;
    // Whole seconds left, rounded up; 0 once the reward is earned.
    virtual void SetSecondsLeft(int seconds) = 0;
    virtual void Close() = 0;
};

class HouseAds final : public RewardedAds, public System {
public:
    static constexpr double kSeconds = 5;
    static constexpr const char* kNetwork = "house";

    explicit HouseAds(Engine& engine, double seconds = kSeconds);
    ~HouseAds() override;

    void SetCard(std::unique_ptr<HouseAdCard> card) { _card = std::move(card); }
    bool IsShowing() const { return _showing; }
    // Ends the ad as the card's close button does.
    void Close();

    void Start(const std::string& key, bool verbose, std::function<void()> initialised) override;
    void SetListener(RewardedAdListener listener) override { _listener = std::move(listener); }
    void Load(const std::string& adUnit) override;
    bool IsReady(const std::string& adUnit) const override;
    void Show(const std::string& adUnit) override;
    std::optional<std::string> CountryCode() const override { return std::nullopt; }

    // Counts the ad down; the engine calls it every frame.
    void Routines() override;

private:
    Engine& _engine;
    double _seconds;
    std::unique_ptr<HouseAdCard> _card;
    RewardedAdListener _listener;
    std::set<std::string, std::less<>> _loaded;
    std::string _unit;  // of the ad on screen
    double _left = 0;
    float _savedTimeScale = 1;
    bool _started = false;
    bool _showing = false;
    bool _rewarded = false;
};

}  // namespace engine::online
