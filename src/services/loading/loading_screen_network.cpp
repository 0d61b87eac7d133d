// The loading screen in play: the no-network popup over it, and the network check that shows it again.
#include "engine/online/reachability.h"
#include "engine/scene/node.h"
#include "foundation/config/remote_config_service.h"
#include "services/analytics/service_access.h"
#include "services/loading/loading_screen_container.h"
#include "services/loading/popup_connect_network.h"

namespace Game::Services {

void LoadingScreenContainer::ShowNetworkPopup(const Action& action) {
    if (auto* popup = _popupConnectNetwork.Get()) popup->InitPopUp(action);
}

void LoadingScreenContainer::OpenNetworkConnect(const Action& action) { ShowNetworkPopup(action); }

void LoadingScreenContainer::OpenNetworkConnectRealTime(const Action& action) { ShowNetworkPopup(action); }

void LoadingScreenContainer::CheckConnectNetwork() {
    auto* remote = Config::RemoteConfigService::InstanceOrNone();
    auto document = remote ? remote->RemoteConfigs() : nullptr;
    if (!document || !document->IsConnectNetwork) return;
    auto* screen = Instance();
    if (!screen || !screen->IsFinishLoading()) return;  // the boot screen is never hidden before its steps end
    auto* network = FindService<engine::online::Reachability>();
    if (!network || network->IsReachable()) {
        screen->ShowScreen(false);
        return;
    }
    screen->ShowScreen(true);
    screen->OpenNetworkConnectRealTime(Action::From([] { CheckConnectNetwork(); }));
}

}  // namespace Game::Services
