/*
 * Runs one ad at a time: loading marks a unit ready, showing it freezes the game and opens the
 * card, the frame hook counts down and grants the reward, and closing thaws the game. The listener
 * is called directly from within these methods.
 */
#include "engine/online/house_ads.h"

#include <cmath>

namespace engine::online {

HouseAds::HouseAds(Engine& engine, double seconds) : _engine(engine), _seconds(seconds) {}

HouseAds::~HouseAds() {
    // An ad still on screen would otherwise leave the engine frozen after this object is gone.
    if (_showing) _engine.GetTime().timeScale = _savedTimeScale;
}

void HouseAds::Start(const std::string&, bool, std::function<void()> initialised) {
    _started = true;
    if (initialised) initialised();
}

void HouseAds::Load(const std::string& adUnit) {
    if (!_started || !_card) {
        if (_listener.onLoadFailed) _listener.onLoadFailed(adUnit, _started ? "no card to show" : "not started");
        return;
    }
    _loaded.insert(adUnit);
    if (_listener.onLoaded) _listener.onLoaded(adUnit);
}

bool HouseAds::IsReady(const std::string& adUnit) const { return !_showing && _card && _loaded.contains(adUnit); }

void HouseAds::Show(const std::string& adUnit) {
    if (!IsReady(adUnit)) {
        if (_listener.onDisplayFailed) _listener.onDisplayFailed(adUnit, "no ad loaded");
        return;
    }
    // One load pays for one show; the unit must be loaded again before the next.
    _loaded.erase(adUnit);
    _unit = adUnit;
    _showing = true;
    _rewarded = false;
    _left = _seconds;
    Time& time = _engine.GetTime();
    _savedTimeScale = time.timeScale;
    time.timeScale = 0;
    _card->Open([this] { Close(); });
    _card->SetSecondsLeft(int(std::ceil(_left)));
    if (_listener.onDisplayed) _listener.onDisplayed(adUnit);
    AdImpression impression{adUnit, kNetwork, kNetwork, "rewarded", "REWARDED", 0.0};
    if (_listener.onRevenuePaid) _listener.onRevenuePaid(adUnit, impression);
}

void HouseAds::Routines() {
    // After the reward the card stays open until closed, and this flag keeps the reward from being
    // granted again.
    if (!_showing || _rewarded) return;
    _left -= _engine.GetTime().unscaledDeltaTime;
    if (_left > 0) {
        _card->SetSecondsLeft(int(std::ceil(_left)));
        return;
    }
    _rewarded = true;
    _card->SetSecondsLeft(0);
    if (_listener.onReward) _listener.onReward(_unit);
}

void HouseAds::Close() {
    if (!_showing) return;
    // Cleared before the calls below, so a nested close returns at once and the hidden callback
    // finds no ad showing.
    _showing = false;
    _engine.GetTime().timeScale = _savedTimeScale;
    _card->Close();
    if (_listener.onHidden) _listener.onHidden(_unit);
}

}  // namespace engine::online
