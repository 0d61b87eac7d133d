// The no-network popup: shown over the loading screen when the remote configuration cannot be fetched while the
// network is required, and again in play whenever the device loses its connection. Its retry hides it, shows the
// loading bar again and, 2 s of game time after the last tap, runs the action it was opened with (once).
#pragma once

#include "engine/core/delegate.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

class PopupConnectNetwork final : public engine::ComponentOf<PopupConnectNetwork> {
public:
    using Action = engine::Delegate<>;
    static constexpr double kRetryDelay = 2;  // seconds of game time

    // The popup panel.
    engine::Weak<engine::Node> parent;
    engine::Weak<UI::ItemIPointBtn> btnTryConnect;
    // The loading screen's bar, hidden while the popup shows.
    engine::Weak<engine::Node> Slider;

    // Shows the panel (and hides the bar) exactly when `isActive`.
    void ActivePopupNetwork(bool isActive);
    // Keeps the action for the next retry and shows the popup; a retry still waiting keeps waiting.
    void InitPopUp(const Action& action);
    void OnClickTryConnect();

    bool IsShowing() const;
    bool IsWaiting() const { return !tryConnectRoutine.IsDone(); }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { InitLoadButton(); }

private:
    void InitLoadButton();
    engine::Task WaitConnectNetWork();

    Action callbackOnClick;
    engine::Task tryConnectRoutine;
    bool _isBound = false;
};

}  // namespace Game::Services
