// The fetch and its completion. The provider may answer on any thread, so its answer only fills a slot that a
// routine polls from the frame loop; everything the game sees happens there, at the earliest in the next frame.
#include "foundation/config/remote_config_service.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/online/remote_config.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/per_run.h"

namespace Game::Config {

namespace {

constexpr const char* kName = "RemoteConfigService";

// Holds the service by shared_ptr because FetchComplete takes weak_from_this(), which only locks
// for an object owned that way.
struct ServiceSlot {
    std::shared_ptr<RemoteConfigService> service;
};

engine::Log& Log() { return engine::CurrentLog(); }

// Calls run in registration order and empty std::function entries are skipped, since calling one
// would throw std::bad_function_call.
template <class Callbacks, class... A>
void InvokeAll(const Callbacks& callbacks, const A&... args) {
    for (auto& callback : callbacks)
        if (callback) callback(args...);
}

}  // namespace

// Meeting point of one fetch: the provider's answers write here, possibly from another thread, and
// the frame-loop routines read it. The mutex guards every field. Both sides hold it by shared_ptr,
// so a late answer still has valid memory to write to.
struct RemoteConfigService::Pending {
    std::mutex mutex;
    bool fetched = false;
    bool activated = false;
    engine::online::FetchResult result;
};

RemoteConfigService& RemoteConfigService::Instance() {
    auto& slot = Core::PerRun<ServiceSlot>();
    if (!slot.service) slot.service = std::make_shared<RemoteConfigService>();
    return *slot.service;
}

// The running check comes first, so the per-run slot is not touched without a run. Unlike
// Instance(), this creates no service, and an empty slot gives null.
RemoteConfigService* RemoteConfigService::InstanceOrNone() {
    return Core::IsRunning() ? Core::PerRun<ServiceSlot>().service.get() : nullptr;
}

// Fetching, activating and reading the values each call Provider() anew, so a swap in the middle
// of a fetch would spread those steps over two providers.
void RemoteConfigService::SetProvider(std::shared_ptr<engine::online::RemoteConfig> provider) {
    _provider = std::move(provider);
}
void RemoteConfigService::SetOpenNetworkConnect(std::function<void(std::function<void()>)> open) {
    _openNetworkConnect = std::move(open);
}
void RemoteConfigService::SetReleaseAdStep(std::function<void()> release) { _releaseAdStep = std::move(release); }
void RemoteConfigService::SetOpenUpdateVersion(std::function<void(TypeUpdateVersion)> open) {
    _openUpdateVersion = std::move(open);
}

// Resolved on first need and then cached: a provider that was set wins, then the world's system,
// then the local file. The first use therefore needs a current engine unless a provider was set.
engine::online::RemoteConfig& RemoteConfigService::Provider() {
    if (_provider) return *_provider;
    engine::World& world = engine::Engine::Current()->GetWorld();
    if (auto* system = world.GetSystem<engine::online::RemoteConfig>()) {
        // The world's system outlives the run's services; hold it without owning it.
        _provider = std::shared_ptr<engine::online::RemoteConfig>(std::shared_ptr<void>(), system);
    } else {
        auto* folder = world.GetSystem<engine::DataFolder>();
        // Without a data folder there is no file, which reads as a fetch without values.
        std::filesystem::path file = folder ? folder->File(kLocalFileName) : std::filesystem::path();
        _provider = std::make_shared<engine::online::LocalRemoteConfig>(std::move(file), kRemoteConfigsKey);
    }
    return *_provider;
}

// The callback is queued before the fetch is requested, so it is also served when a fetch is
// already running and no second one starts.
void RemoteConfigService::LetGoFetchingRemoteConfig(std::function<void()> done) {
    if (done) _onFetchingDataSuccess.push_back(std::move(done));
    Log().Info("[{}] {}", kName, _allConfigData ? _allConfigData->ToJson() : std::string("null"));
    CheckRemoteConfigValues();
}

void RemoteConfigService::CheckRemoteConfigValues() {
    Log().Info("[{}] Fetching data...", kName);
    // A fetch already under way serves this request too.
    if (_fetching) return;
    _fetching = true;
    auto pending = std::make_shared<Pending>();
    // The lambda captures only the shared state, not the service, because it may run off the frame
    // loop. Everything that touches the service is left to AwaitFetch.
    Provider().Fetch([pending](engine::online::FetchResult result) {
        std::lock_guard lock(pending->mutex);
        pending->result = std::move(result);
        pending->fetched = true;
    });
    AwaitFetch(pending);
}

engine::Task RemoteConfigService::AwaitFetch(std::shared_ptr<Pending> pending) {
    // Even a provider that answers inside Fetch() is handled a frame later, so the caller can
    // finish its own setup before any callback runs.
    co_await engine::NextFrame();
    auto fetched = [pending] {
        std::lock_guard lock(pending->mutex);
        return pending->fetched;
    };
    co_await engine::WaitUntil(fetched);
    engine::online::FetchResult result;
    {
        // The result is copied out in a scope of its own, so the lock is released before the next
        // co_await and before any callback runs.
        std::lock_guard lock(pending->mutex);
        result = pending->result;
    }
    if (result.status != engine::online::FetchStatus::Success) {
        // Cleared before FetchComplete, because the no-network popup may call retry at once, and
        // CheckRemoteConfigValues returns early while the flag is set.
        _fetching = false;
        FetchComplete(result);
        co_return;
    }
    Provider().Activate([pending](bool activated) {
        std::lock_guard lock(pending->mutex);
        pending->activated = true;
        (void)activated;  // not examined: the values are read either way
    });
    co_await AwaitActivation(pending);
    _fetching = false;
    FetchComplete(result);
}

engine::Task RemoteConfigService::AwaitActivation(std::shared_ptr<Pending> pending) {
    auto activated = [pending] {
        std::lock_guard lock(pending->mutex);
        return pending->activated;
    };
    co_await engine::WaitUntil(activated);
}

void RemoteConfigService::FetchComplete(const engine::online::FetchResult& result) {
    if (result.status == engine::online::FetchStatus::Success) {
        engine::Engine* engine = engine::Engine::Current();
        Log().Info("[{}] Remote data loaded and ready for use. Last fetch time {}.", kName,
                   engine ? engine->GetClock().UtcMilliseconds() : 0);
        ApplyDocument(Provider().GetString(kRemoteConfigsKey));
        return;
    }
    Log().Error("[{}] {} was unsuccessful\n{}: {}", kName, "FetchComplete", "LastFetchStatus",
                engine::online::FetchStatusName(result.status));
    auto defaults = BuildDefaults();
    // Published before the network check, so the group accessors already answer with defaults
    // while a retry is pending.
    _allConfigData = defaults;
    if (defaults->IsConnectNetwork) {
        if (_openNetworkConnect) {
            // The popup may keep the retry function for long; the weak pointer makes a late call
            // do nothing once the service is gone.
            auto self = weak_from_this();
            _openNetworkConnect([self] {
                if (auto service = self.lock()) service->CheckRemoteConfigValues();
            });
        } else {
            RetryLater();
        }
        // Leaves without finishing: the queued callbacks stay in place and isFinishFetching is
        // unchanged until a later attempt completes.
        return;
    }
    if (_releaseAdStep) _releaseAdStep();
    FinishWithDefaults(defaults);
}

engine::Task RemoteConfigService::RetryLater() {
    // Unscaled time keeps the wait independent of the game's time scale.
    co_await engine::Delay(kRetryDelaySeconds, engine::TimeMode::Unscaled);
    CheckRemoteConfigValues();
}

void RemoteConfigService::ApplyDocument(std::string_view documentText) {
    auto document = BuildDefaults();
    std::string error;
    auto fetched = RemoteConfigs::Parse(documentText, &error);
    // An empty value is simply no document; anything else that cannot be read is worth a line in the log.
    if (!fetched && error != "empty") Log().Error("[{}] Ignoring the remote document: {}", kName, error);
    document->PushToConfigData(fetched.get(), IsRemoveConfigDefault);
    // Stored before the callbacks run, so a callback that reads the accessors sees the new
    // document.
    _allConfigData = document;
    FinishWithDefaults(document);
}

void RemoteConfigService::FinishWithDefaults(const std::shared_ptr<Config::RemoteConfigs>& document) {
    // Callbacks may register more callbacks or read the flag: run copies, then clear what ran.
    auto adCallbacks = std::exchange(CallBackAdFinish, {});
    InvokeAll(adCallbacks, *document->RemoteAdConfig);
    // Copied rather than taken, so these listeners hear the next completion too; one added during
    // the loop is first called then.
    auto inGame = CallBackInGameFinish;
    InvokeAll(inGame, *document->RemoteInGameConfig);
    // Taken out before running, so a callback that queues another leaves it for the next
    // completion.
    auto done = std::exchange(_onFetchingDataSuccess, {});
    InvokeAll(done);
    // Set last: during the first completion, callbacks still read false.
    isFinishFetching = true;
}

std::shared_ptr<Config::RemoteConfigs> RemoteConfigService::BuildDefaults() {
    auto document = std::make_shared<Config::RemoteConfigs>();
    document->InitDefault(DefaultConfigAssets::LoadAll());
    return document;
}

// Before any document exists the answer stays None, and it is still passed on to the popup
// handler.
TypeUpdateVersion RemoteConfigService::IsHasUpdateGame() {
    auto version = RemoteVersionConfig();
    TypeUpdateVersion answer = TypeUpdateVersion::None;
    if (version) answer = VersionConfig::Load()->GetTypeUpdate(version->MinVersion, version->LastVersion);
    OpenPopupUpdateConfirm(answer);
    return answer;
}

void RemoteConfigService::OpenPopupUpdateConfirm(TypeUpdateVersion typeUpdateVersion) {
    if (_openUpdateVersion) _openUpdateVersion(typeUpdateVersion);
}

// Each accessor bears the name of its group type, so the return type needs the Config:: prefix to
// mean the type. The returned pointer shares ownership, and is null until a document is stored.
#define QV_GROUP_ACCESSOR(Group)                                              \
    std::shared_ptr<const Config::Group> RemoteConfigService::Group() const { \
        return _allConfigData ? _allConfigData->Group : nullptr;              \
    }
QV_GROUP_ACCESSOR(RemoteVersionConfig)
QV_GROUP_ACCESSOR(RemoteRewardFreeConfig)
QV_GROUP_ACCESSOR(RemoteOfferAdsConfig)
QV_GROUP_ACCESSOR(RemoteInGameConfig)
QV_GROUP_ACCESSOR(RemoteEmployeeConfig)
QV_GROUP_ACCESSOR(RemoteCheckoutMachineConfig)
QV_GROUP_ACCESSOR(RemoteHiringConfig)
QV_GROUP_ACCESSOR(RemoteIndicatorBankConfig)
QV_GROUP_ACCESSOR(RemoteGachaConfig)
QV_GROUP_ACCESSOR(RemoteMarketConfig)
QV_GROUP_ACCESSOR(RemoteLicenseConfig)
QV_GROUP_ACCESSOR(RemoteLayoutConfig)
QV_GROUP_ACCESSOR(RemoteAdConfig)
#undef QV_GROUP_ACCESSOR

}  // namespace Game::Config
