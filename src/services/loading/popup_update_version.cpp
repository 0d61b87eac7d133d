/*
 * Shows the outcome of the update check and holds the loading step's callback until the player
 * decides. InitLoad stores the callback and either runs it at once or shows the popup. From there
 * Cancel is the way to run it, while Update only tries to open a link and leaves the callback
 * waiting.
 */
#include "services/loading/popup_update_version.h"

#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/scene/node.h"
#include "foundation/config/remote_config_service.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

void PopupUpdateVersion::InitLoadButton() {
    // InitLoad may run before Awake, and both bind the buttons, so the second call must do
    // nothing.
    if (_isBound) return;
    _isBound = true;
    if (auto* update = btnUpdate.Get()) update->RegisterOnClick(Action::Bind(this, &PopupUpdateVersion::OnClickUpdate));
    if (auto* cancel = btnCancel.Get()) cancel->RegisterOnClick(Action::Bind(this, &PopupUpdateVersion::OnClickCancel));
}

void PopupUpdateVersion::InitLoad(TypeUpdateVersion typeUpdateVersion, const Action& callBackUpdate) {
    InitLoadButton();
    _eventFinishUpdate = callBackUpdate;
    switch (typeUpdateVersion) {
        case TypeUpdateVersion::None:
            GetNode().SetActive(false);
            _eventFinishUpdate();
            return;
        case TypeUpdateVersion::ShouldUpdate:
            GetNode().SetActive(true);
            return;
        case TypeUpdateVersion::ForceUpdate:
            GetNode().SetActive(true);
            if (auto* cancel = parentCancel.Get()) cancel->SetActive(false);
            return;
    }
}

void PopupUpdateVersion::OnClickUpdate() {
    // The address comes from outside: only a web page is opened, never anything else.
    std::string address;
    // Without the service or its version settings the address stays empty; it is still passed on,
    // and a refusal ends as a warning in the log.
    if (auto* remote = Config::RemoteConfigService::InstanceOrNone())
        if (auto version = remote->RemoteVersionConfig()) address = version->LinkPlayStore;
    if (!engine::OpenLink(&GetWorld(), address))
        engine::CurrentLog().Warning("Update: the store page \"{}\" was not opened", address);
}

void PopupUpdateVersion::OnClickCancel() {
    // Copied out before the member is cleared. The node is hidden before the action runs, so the
    // next loading step starts with the popup already closed.
    Action action = _eventFinishUpdate;
    _eventFinishUpdate = {};  // the update step ends once
    GetNode().SetActive(false);
    action();
}

bool PopupUpdateVersion::IsShowing() const { return GetNode().ActiveInHierarchy(); }

void PopupUpdateVersion::RemapReferences(const engine::CloneMap& map) {
    map.Remap(btnUpdate);
    map.Remap(btnCancel);
    map.Remap(parentCancel);
    map.Remap(textMessger);
}

}  // namespace Game::Services
