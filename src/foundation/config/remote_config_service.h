// The game's remotely tunable settings for the whole run. The loading screen starts one fetch
// (LetGoFetchingRemoteConfig); the service builds the defaults from the assets, merges the fetched "Remote_Configs"
// document over them group by group, then runs the completion callbacks and sets isFinishFetching. Every
// callback runs on the frame loop, in a later frame than the call that started the fetch. A failed fetch either
// waits on the loading screen's no-network popup (network required) or carries on with the defaults.
//
//     auto& remote = Config::RemoteConfigService::Instance();
//     remote.LetGoFetchingRemoteConfig(engine::Delegate<>(weakSelf, &Loading::OnRemoteReady));
//     ... later: if (remote.isFinishFetching) remote.RemoteInGameConfig()->DayInRealTime
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/task.h"
#include "foundation/config/remote_configs.h"

namespace engine::online {
class RemoteConfig;
struct FetchResult;
}  // namespace engine::online

namespace Game::Config {

class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    // The running game's service (made on first use). Throws std::logic_error when no game runs.
    static RemoteConfigService& Instance();
    // None when no game runs or none has been made yet.
    static RemoteConfigService* InstanceOrNone();

    // The key of the document among the remote values.
    static constexpr const char* kRemoteConfigsKey = "Remote_Configs";
    // The file the local provider reads from the player's data folder.
    static constexpr const char* kLocalFileName = "remote-config.json";

    // Set before the first fetch to use another provider; by default the world's engine::online::RemoteConfig
    // system, else the local provider over the data folder.
    void SetProvider(std::shared_ptr<engine::online::RemoteConfig> provider);
    // Set by the loading screen: opens its no-network popup; calling `retry` fetches again. Without one a
    // failed fetch that needs the network retries by itself after kRetryDelay.
    void SetOpenNetworkConnect(std::function<void(std::function<void()> retry)> open);
    // Set by the loading screen: releases its ad step when a failed fetch carries on offline.
    void SetReleaseAdStep(std::function<void()> release);
    // Set by the loading screen: shows the update prompt for the check's answer (OpenPopupUpdateConfirm).
    void SetOpenUpdateVersion(std::function<void(TypeUpdateVersion)> open);

    // Adds `done` to the completion callbacks, logs the current document and starts one fetch.
    void LetGoFetchingRemoteConfig(std::function<void()> done);
    // Starts a fetch (cache age zero); its completion runs on the frame loop.
    void CheckRemoteConfigValues();

    // The success path with `documentText` as the fetched document, on the spot (tests and tools).
    void ApplyDocument(std::string_view documentText);

    // The update check over the merged version group and this build's VersionConfig; hands the answer to
    // OpenPopupUpdateConfirm and returns it.
    TypeUpdateVersion IsHasUpdateGame();
    void OpenPopupUpdateConfirm(TypeUpdateVersion typeUpdateVersion);

    // True once the completion callbacks have run; never reset.
    bool isFinishFetching = false;
    // When true the merge is skipped and the defaults stay.
    bool IsRemoveConfigDefault = false;
    // Told the in-game group at every completion; not cleared.
    std::vector<std::function<void(const Config::RemoteInGameConfig&)>> CallBackInGameFinish;
    // Told the ad group once at the end of the fetch; cleared afterwards.
    std::vector<std::function<void(const Config::RemoteAdConfig&)>> CallBackAdFinish;

    // The merged document and its groups; none before the first completion. A group kept from an earlier
    // document keeps its values.
    std::shared_ptr<const Config::RemoteConfigs> RemoteConfigs() const { return _allConfigData; }
    std::shared_ptr<const Config::RemoteVersionConfig> RemoteVersionConfig() const;
    std::shared_ptr<const Config::RemoteRewardFreeConfig> RemoteRewardFreeConfig() const;
    std::shared_ptr<const Config::RemoteOfferAdsConfig> RemoteOfferAdsConfig() const;
    std::shared_ptr<const Config::RemoteInGameConfig> RemoteInGameConfig() const;
    std::shared_ptr<const Config::RemoteEmployeeConfig> RemoteEmployeeConfig() const;
    std::shared_ptr<const Config::RemoteCheckoutMachineConfig> RemoteCheckoutMachineConfig() const;
    std::shared_ptr<const Config::RemoteHiringConfig> RemoteHiringConfig() const;
    std::shared_ptr<const Config::RemoteIndicatorBankConfig> RemoteIndicatorBankConfig() const;
    std::shared_ptr<const Config::RemoteGachaConfig> RemoteGachaConfig() const;
    std::shared_ptr<const Config::RemoteMarketConfig> RemoteMarketConfig() const;
    std::shared_ptr<const Config::RemoteLicenseConfig> RemoteLicenseConfig() const;
    std::shared_ptr<const Config::RemoteLayoutConfig> RemoteLayoutConfig() const;
    std::shared_ptr<const Config::RemoteAdConfig> RemoteAdConfig() const;

    static constexpr double kRetryDelaySeconds = 5;

private:
    struct Pending;

    engine::online::RemoteConfig& Provider();
    engine::Task AwaitFetch(std::shared_ptr<Pending> pending);
    engine::Task AwaitActivation(std::shared_ptr<Pending> pending);
    engine::Task RetryLater();
    void FetchComplete(const engine::online::FetchResult& result);
    void FinishSuccess();
    void FinishWithDefaults(const std::shared_ptr<Config::RemoteConfigs>& document);
    std::shared_ptr<Config::RemoteConfigs> BuildDefaults();

    std::shared_ptr<engine::online::RemoteConfig> _provider;
    std::function<void(std::function<void()>)> _openNetworkConnect;
    std::function<void()> _releaseAdStep;
    std::function<void(TypeUpdateVersion)> _openUpdateVersion;
    std::vector<std::function<void()>> _onFetchingDataSuccess;
    std::shared_ptr<Config::RemoteConfigs> _allConfigData;
    bool _fetching = false;
};

}  // namespace Game::Config
