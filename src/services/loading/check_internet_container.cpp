#include "services/loading/check_internet_container.h"

#include "engine/online/reachability.h"
#include "engine/scene/world.h"
#include "foundation/core/per_run.h"
#include "services/analytics/service_access.h"

namespace Game::Services {

namespace {
struct Registered : engine::Weak<CheckInternetContainer> {};
engine::Weak<CheckInternetContainer>& SlotOf(engine::World& world) { return world.Shared<Registered>(); }

bool IsOnline() {
    auto* network = FindService<engine::online::Reachability>();
    return !network || network->IsReachable();
}
}  // namespace

CheckInternetContainer* CheckInternetContainer::Instance() {
    if (!Core::IsRunning()) return nullptr;
    engine::World& world = engine::Engine::Current()->GetWorld();
    auto& slot = SlotOf(world);
    if (!slot) slot = world.FindObjectOfType<CheckInternetContainer>(true);
    return slot.Get();
}

void CheckInternetContainer::Awake() {
    auto& slot = SlotOf(GetWorld());
    if (!slot) slot = this;
}

void CheckInternetContainer::OnDestroy() {
    auto& slot = SlotOf(GetWorld());
    if (slot.Get() == this) slot.Reset();
}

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
    if (action) loadingCallBack = std::move(action);
    return IsOnline();
}

void CheckInternetContainer::CheckTryConnectLoadingScreen() {
    ActiveMess(false);
    if (!IsOnline()) {
        WaitShow();
        return;
    }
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
