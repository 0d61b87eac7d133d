// A no-network message with its own retry: the retry hides it, and shows it again a second later while the device
// is still offline, or runs the waiting action once the device is online. Nothing in the game opens it; the
// loading screen's no-network popup is the one in use.
#pragma once

#include <functional>

#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

class CheckInternetContainer final : public engine::ComponentOf<CheckInternetContainer> {
public:
    static constexpr double kShowAgainDelay = 1;  // seconds of game time

    // The registered instance, else the first one found among the loaded scenes; none when no game runs.
    static CheckInternetContainer* Instance();

    engine::Weak<UI::ItemIPointBtn> btnTryConnect;
    // The message panel.
    engine::Weak<engine::Node> parent;

    // Hides the message and binds the retry.
    void InitLoad();
    void ActiveMess(bool isActive);
    // Keeps `action` (when given) for the next retry that finds the network; whether the device is online now.
    bool IsHasNetWork(std::function<void()> action = {});
    void CheckTryConnectLoadingScreen();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task WaitShow();

    std::function<void()> loadingCallBack;
    bool _isBound = false;
};

}  // namespace Game::Services
