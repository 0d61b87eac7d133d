/*
 * Shows and hides a no-network panel and holds one action until the network is back. IsHasNetWork
 * stores the action, and the retry button leads to CheckTryConnectLoadingScreen, which either runs
 * it or brings the panel back through WaitShow. InitLoad has to run first, as it binds the button.
 */
#include "services/loading/check_internet_container.h"

#include "engine/online/reachability.h"
#include "engine/scene/world.h"
#include "services/analytics/service_access.h"
#include "services/loading/first_instance.h"

namespace Game::Services {

namespace {
// Without a reachability service the device counts as online, so such a build is not held up here.
bool IsOnline() {
    auto* network = FindService<engine::online::Reachability>();
    return !network || network->IsReachable();
}
}  // namespace

CheckInternetContainer* CheckInternetContainer::Instance() { return FirstInstance<CheckInternetContainer>::Get(); }

void CheckInternetContainer::Awake() { FirstInstance<CheckInternetContainer>::Register(*this); }

void CheckInternetContainer::OnDestroy() { FirstInstance<CheckInternetContainer>::Unregister(*this); }

void CheckInternetContainer::InitLoad() {
    ActiveMess(false);
    if (_isBound) return;
    _isBound = true;
    if (auto* button = btnTryConnect.Get())
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &CheckInternetContainer::CheckTryConnectLoadingScreen));
}

void CheckInternetContainer::ActiveMess(bool isActive) {
    if (auto* panel = parent.Get()) panel->SetActive(isActive);
}

bool CheckInternetContainer::IsHasNetWork(std::function<void()> action) {
    // An empty action leaves the stored one in place; a new one replaces it.
    if (action) loadingCallBack = std::move(action);
    return IsOnline();
}

void CheckInternetContainer::CheckTryConnectLoadingScreen() {
    ActiveMess(false);
    if (!IsOnline()) {
        WaitShow();
        return;
    }
    // Taken out and cleared before the call, so it runs once and may itself store a new action
    // through IsHasNetWork.
    auto action = std::move(loadingCallBack);
    loadingCallBack = {};
    if (action) action();
}

engine::Task CheckInternetContainer::WaitShow() {
    co_await engine::Delay(kShowAgainDelay);
    ActiveMess(true);
}

void CheckInternetContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(btnTryConnect);
    map.Remap(parent);
}

}  // namespace Game::Services
