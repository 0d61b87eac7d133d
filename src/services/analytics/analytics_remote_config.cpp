// The analytics layer's own remote-configuration fetch and values.
#include "engine/online/reachability.h"
#include "engine/online/remote_config.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/service_access.h"

namespace Game::Analytics {

void AnalyticsManager::FecthRemoteConfigValues() {
    // Stays false until OnFetched runs, so the offline path below leaves it false.
    _isFetchRemoteConfigFinish = false;
    auto* remote = Services::FindService<engine::online::RemoteConfig>();
    auto* network = Services::FindService<engine::online::Reachability>();
    if (!remote || !network || !network->IsReachable()) {
        // Listeners are called from a copy of the list, so one that adds or removes listeners
        // during the call does not disturb the loop.
        for (auto& listener : std::vector(OnFetchValuesFail)) listener(RemoteConfigFetchFailReason::Error);
        // Start-up never waits for a fetch that cannot happen.
        if (std::exchange(_isStartFetch, false)) FinishStart();
        return;
    }
    // The answer may arrive after the manager is gone; the weak pointer then fails to lock and the
    // answer is dropped. The manager must be owned by a shared_ptr, or the pointer is empty from
    // the start.
    std::weak_ptr<AnalyticsManager> weak = weak_from_this();
    remote->Fetch(
        Services::OnMainThread<engine::online::FetchResult>([weak](const engine::online::FetchResult& result) {
            if (auto self = weak.lock()) self->OnFetched(int(result.status));
        }));
}

void AnalyticsManager::OnFetched(int status) {
    switch (engine::online::FetchStatus(status)) {
        case engine::online::FetchStatus::Success:
            if (auto* remote = Services::FindService<engine::online::RemoteConfig>()) remote->Activate({});
            for (auto& listener : std::vector(OnFetchValuesSuccess)) listener();
            break;
        case engine::online::FetchStatus::Failure:
            for (auto& listener : std::vector(OnFetchValuesFail)) listener(RemoteConfigFetchFailReason::Error);
            break;
        case engine::online::FetchStatus::Pending:
            for (auto& listener : std::vector(OnFetchValuesFail)) listener(RemoteConfigFetchFailReason::Pending);
            break;
    }
    // Set for every status, so it means that an answer came, not that new values did.
    _isFetchRemoteConfigFinish = true;
    if (std::exchange(_isStartFetch, false)) FinishStart();
}

void AnalyticsManager::SetRemoteConfigValue(const std::string& key, const std::string& value) {
    _defaults[key] = value;
    for (auto& listener : std::vector(OnSetValueSuccess)) listener(key);
}

// The reference points at one shared slot that the next call overwrites, so copy the value to keep
// it. Empty remote text counts as missing and falls back to the default set by
// SetRemoteConfigValue; with neither, the text is empty.
const RemoteConfigValue& AnalyticsManager::GetRemoteConfigValue(const std::string& key) {
    auto* remote = Services::FindService<engine::online::RemoteConfig>();
    std::string value = remote ? remote->GetString(key) : std::string();
    if (value.empty())
        if (auto it = _defaults.find(key); it != _defaults.end()) value = it->second;
    _getValueTemp.SetStringValue(std::move(value));
    return _getValueTemp;
}

}  // namespace Game::Analytics
