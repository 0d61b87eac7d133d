/*
 * Wraps the analytics service, the crash log and the stored identifiers and counters behind one
 * manager per run. Init asks the service to start, OnStarted takes the answer, and FinishStart
 * raises the success listeners; _available is the gate that events and user properties must pass.
 * Identifiers and counters go to the stored settings and outlast a run, while the slots live in
 * per-run memory. Services are looked up at each use, and a missing one turns a write into nothing
 * and a read into a default.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/online/device.h"
#include "engine/storage/settings.h"
#include "foundation/core/per_run.h"
#include "services/analytics/service_access.h"

namespace Game::Services {

engine::Settings* StoredSettings() { return FindService<engine::Settings>(); }

}  // namespace Game::Services

namespace Game::Analytics {

namespace {

using Services::FindService;
using Services::StoredSettings;

// 0 stands both for a key never written and for missing settings, so callers cannot tell the two
// apart.
int ReadInt(const char* key) {
    auto* settings = StoredSettings();
    return settings ? settings->GetInt(key, 0) : 0;
}
void WriteInt(const char* key, int value) {
    if (auto* settings = StoredSettings()) settings->SetInt(key, value);
}
std::string ReadString(const char* key) {
    auto* settings = StoredSettings();
    return settings ? settings->GetString(key) : std::string();
}
void WriteString(const char* key, const std::string& value) {
    if (auto* settings = StoredSettings()) settings->SetString(key, value);
}

// A random (version 4) GUID from the engine's random numbers.
std::string NewGuid() {
    engine::Engine* engine = engine::Engine::Current();
    const std::uint64_t high = engine ? engine->GetRandom().Next() : 0;
    const std::uint64_t low = engine ? engine->GetRandom().Next() : 0;
    // The literal 4 sets the version, and the mask 0x3fff with 0x8000 sets the variant, so the
    // fourth group starts with 8, 9, a or b. For high 0x0123456789abcdef and low
    // 0xfedcba9876543210 the result is 01234567-89ab-4def-bedc-ba9876543210: the hex digit c of
    // high is dropped, and fedc becomes bedc.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", std::uint32_t(high >> 32),
                       std::uint32_t(high >> 16) & 0xffff, std::uint32_t(high) & 0xfff,
                       (std::uint32_t(low >> 48) & 0x3fff) | 0x8000, low & 0xffffffffffffull);
}

std::string DeviceIdentifier() {
    auto* device = FindService<engine::online::DeviceInfo>();
    return device ? device->uniqueIdentifier : std::string();
}

struct Slots {
    ActionSeeAd rewardCurrent = ActionSeeAd::none;
    ActionSeeAd interCurrent = ActionSeeAd::none;
    std::string durationDelivery;
};
Slots* RunSlots() { return Core::IsRunning() ? &Core::PerRun<Slots>() : nullptr; }

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() { return Core::PerRun<AnalyticsManager>(); }

engine::online::Analytics* AnalyticsManager::Service() { return FindService<engine::online::Analytics>(); }

// The running check must come first because Instance throws without a game. _isInitInProcess
// starts out true, so the answer is false before Init has been called, and it turns false again
// while a failed start is retried.
bool AnalyticsManager::IsInitProcessFinished() { return Core::IsRunning() && !Instance()._isInitInProcess; }

void AnalyticsManager::Init() {
    if (_available) return;
    _isInitInProcess = true;
    engine::online::Analytics* service = Service();
    if (!service) {
        OnStarted(false);
        return;
    }
    // Numbers each check so that late answers can be told apart. With checks 1 and 2 both open, a
    // failure of 1 is ignored because _check is 2; a success of 1 counts, and the answer of 2 then
    // stops at the first line of OnStarted.
    const int check = ++_check;
    std::weak_ptr<AnalyticsManager> weak = weak_from_this();
    service->Start(Services::OnMainThread<bool>([weak, check](bool available) {
        auto self = weak.lock();
        // Of overlapping checks, a success counts whenever it comes, a failure only from the newest.
        if (self && (available || check == self->_check)) self->OnStarted(available);
    }));
}

void AnalyticsManager::OnStarted(bool available) {
    if (_available) return;  // started already
    _isInitInProcess = false;
    // Set before any listener is raised, so that a listener's own LogEvent passes the gate and its
    // CheckInitAndExecute runs at once.
    _available = available;
    if (!available) {
        Raise(_onInitFail);
        return;
    }
    // The analytics and crash-log ids are the bare device identifier; UserID goes to attribution only.
    const std::string device = DeviceID();
    if (auto* service = Service()) {
        service->SetCollectionEnabled(true);
        service->SetUserId(device);
    }
    if (auto* crash = FindService<engine::online::CrashLog>()) crash->SetUserId(device);
    if (AnalyticsRemoteconfig) {
        // Set before the fetch begins, so it already holds if the fetch ends within the call. The
        // success listeners are not raised on this path here.
        _isStartFetch = true;
        FecthRemoteConfigValues();
        return;
    }
    FinishStart();
}

// Queued actions run through Raise, because CheckInitAndExecute also put them on _onInitSuccess.
// The queue itself only prevents double entries and is never executed; after a failed start it is
// kept, so a retry still serves it.
void AnalyticsManager::FinishStart() {
    Raise(_onInitSuccess);
    _queuedActions.clear();
}

// Dead listeners are removed first. Because the loop walks a copy, a listener added during it
// waits for the next raise, and one removed during it is still in this round.
void AnalyticsManager::Raise(std::vector<Action>& actions) {
    std::erase_if(actions, [](const Action& a) { return !a.IsAlive(); });
    const std::vector<Action> copy = actions;  // a listener may add or remove others
    for (const Action& action : copy) action();
}

void AnalyticsManager::CheckInitAndExecute(const Action& action) {
    if (_available) {
        action();
        return;
    }
    // The same action requested twice before the service is up is listed once and runs once. It is
    // registered before Init, so no answer can come ahead of it.
    if (std::find(_queuedActions.begin(), _queuedActions.end(), action) == _queuedActions.end()) {
        _queuedActions.push_back(action);
        AddOnInitSuccess(action);
    }
    Init();
}

void AnalyticsManager::AddOnInitSuccess(const Action& action) {
    if (action) _onInitSuccess.push_back(action);
}
// Adding does not check for duplicates, so a listener added twice is raised twice; removing erases
// every equal entry.
void AnalyticsManager::RemoveOnInitSuccess(const Action& action) { std::erase(_onInitSuccess, action); }
void AnalyticsManager::AddOnInitFail(const Action& action) {
    if (action) _onInitFail.push_back(action);
}
void AnalyticsManager::RemoveOnInitFail(const Action& action) { std::erase(_onInitFail, action); }

// ---- sending

void AnalyticsManager::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsManager::LogEvent(const std::string& name, std::span<const engine::online::EventParameter> parameters) {
    // The other overloads end up here, which makes this the one place where events are dropped.
    if (name.empty() || !_available) return;
    if (auto* service = Service()) service->LogEvent(name, parameters);
}
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    const engine::online::EventParameter p{parameterName, value};
    // The span points at a local, so it is valid only during this call; whoever keeps the
    // parameter has to copy it.
    LogEvent(name, std::span(&p, 1));
}
// Without this overload an int argument would be ambiguous between double and std::int64_t. The
// cast selects the 64-bit one.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    LogEvent(name, parameterName, std::int64_t(value));
}
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
    const engine::online::EventParameter p{parameterName, value};
    LogEvent(name, std::span(&p, 1));
}
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    const engine::online::EventParameter p{parameterName, value};
    LogEvent(name, std::span(&p, 1));
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    if (key.empty() || !_available) return;
    if (auto* service = Service()) service->SetUserProperty(key, value);
}
void AnalyticsManager::SetUserProperties(const std::string& key, const std::string& value) {
    if (Core::IsRunning()) Instance().SetUserProperty(key, value);
}

void AnalyticsManager::SetAnalyticsCollectionEnabled(bool enabled) {
    if (auto* service = Service()) service->SetCollectionEnabled(enabled);
}
void AnalyticsManager::SetConsent(bool granted) {
    if (auto* service = Service()) service->SetConsent(granted);
}

// Resets the service only; _available and the listeners here stay as they are.
void AnalyticsManager::Reset() {
    if (auto* service = Service()) service->Reset();
}

// ---- crash log

void AnalyticsManager::WriteCustomLog(const std::string& line) {
    if (auto* crash = FindService<engine::online::CrashLog>()) crash->WriteLine(line);
}
void AnalyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
    if (auto* crash = FindService<engine::online::CrashLog>()) crash->SetKey(key, value);
}
void AnalyticsManager::LogCaughtException() {
    if (auto* crash = FindService<engine::online::CrashLog>()) crash->RecordError("This exception should be caught");
}
// Ends the program through std::terminate unless a caller catches it.
void AnalyticsManager::ThrowUncaughtException() { throw std::logic_error("Uncaught exception created from UI."); }

// ---- identifiers

std::string AnalyticsManager::IdGuid() { return ReadString("IdGuid"); }
void AnalyticsManager::SetIdGuid(const std::string& value) { WriteString("IdGuid", value); }

std::string AnalyticsManager::DeviceID() {
    auto* settings = StoredSettings();
    // A stored value wins over the device's current identifier, even when it is empty. Reading
    // here stores nothing; UserID does that.
    if (settings && settings->HasKey("DeviceID")) return settings->GetString("DeviceID");
    return DeviceIdentifier();
}
void AnalyticsManager::SetDeviceID(const std::string& value) { WriteString("DeviceID", value); }

std::string AnalyticsManager::UserID() {
    auto* settings = StoredSettings();
    if (settings && !settings->HasKey("IdGuid")) settings->SetString("IdGuid", NewGuid());
    if (settings && !settings->HasKey("DeviceID")) settings->SetString("DeviceID", DeviceIdentifier());
    // Both parts are read back after the missing ones were stored, so later calls give the same
    // id. Without stored settings the first part is empty: a device identifier "abc" gives "_abc".
    return IdGuid() + "_" + DeviceID();
}

// ---- counters

int AnalyticsManager::DayIdSave() { return ReadInt("Day_Id"); }
// The setters store the value as given; counting up is left to the caller. The key strings differ
// from some method names, and changing one would lose sight of the values already saved under it.
void AnalyticsManager::SetDayIdSave(int value) { WriteInt("Day_Id", value); }
// A stored 3 gives "day_3"; nothing stored gives "day_0".
std::string AnalyticsManager::GetDayId() { return "day_" + std::to_string(DayIdSave()); }
int AnalyticsManager::GetBuyId() { return ReadInt("BuyId"); }
void AnalyticsManager::SetBuyId(int value) { WriteInt("BuyId", value); }
int AnalyticsManager::GetBuyDecorItemId() { return ReadInt("DecorItemId"); }
void AnalyticsManager::SetBuyDecorItemId(int value) { WriteInt("DecorItemId", value); }
int AnalyticsManager::CustomCheckOut() { return ReadInt("ClientCheckOut"); }
void AnalyticsManager::SetCustomCheckOut(int value) { WriteInt("ClientCheckOut", value); }
int AnalyticsManager::ProductScanCheckOut() { return ReadInt("ScanCheckOut"); }
void AnalyticsManager::SetProductScanCheckOut(int value) { WriteInt("ScanCheckOut", value); }
float AnalyticsManager::MoneyEarn() {
    auto* settings = StoredSettings();
    return settings ? settings->GetFloat("MoneyEarn", 0) : 0;
}
void AnalyticsManager::SetMoneyEarn(float value) {
    if (auto* settings = StoredSettings()) settings->SetFloat("MoneyEarn", value);
}

// ---- slots

ActionSeeAd AnalyticsManager::RewardCurrent() {
    Slots* slots = RunSlots();
    return slots ? slots->rewardCurrent : ActionSeeAd::none;
}
// Outside a run the value is dropped, and the matching read gives ActionSeeAd::none. Reading does
// not clear a slot, so it keeps its value until the next set.
void AnalyticsManager::SetRewardCurrent(ActionSeeAd reason) {
    if (Slots* slots = RunSlots()) slots->rewardCurrent = reason;
}
ActionSeeAd AnalyticsManager::InterCurrent() {
    Slots* slots = RunSlots();
    return slots ? slots->interCurrent : ActionSeeAd::none;
}
void AnalyticsManager::SetInterCurrent(ActionSeeAd reason) {
    if (Slots* slots = RunSlots()) slots->interCurrent = reason;
}
std::string AnalyticsManager::DurationDelivery() {
    Slots* slots = RunSlots();
    return slots ? slots->durationDelivery : std::string();
}
void AnalyticsManager::SetDurationDelivery(const std::string& text) {
    if (Slots* slots = RunSlots()) slots->durationDelivery = text;
}

}  // namespace Game::Analytics
