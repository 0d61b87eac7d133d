// The update popup: offers the store page after the update check. A suggested update can be skipped with Cancel
// (the loading screen's update step ends); a forced one hides Cancel, so only the store page can be opened and
// the loading screen stays up. Its text is authored with the popup.
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/config/remote_defaults.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

using Config::TypeUpdateVersion;

class PopupUpdateVersion final : public engine::ComponentOf<PopupUpdateVersion> {
public:
    using Action = engine::Delegate<>;

    engine::Weak<UI::ItemIPointBtn> btnUpdate;
    engine::Weak<UI::ItemIPointBtn> btnCancel;
    // Holds Cancel; hidden for a forced update.
    engine::Weak<engine::Node> parentCancel;
    engine::Weak<engine::Label> textMessger;

    // None hides the popup and runs `callBackUpdate` at once; ShouldUpdate shows it; ForceUpdate shows it
    // without Cancel.
    void InitLoad(TypeUpdateVersion typeUpdateVersion, const Action& callBackUpdate);
    // Opens the store page named by the remote version settings; the popup stays.
    void OnClickUpdate();
    // Runs the kept action (once), then hides the popup.
    void OnClickCancel();

    bool IsShowing() const;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { InitLoadButton(); }

private:
    void InitLoadButton();

    Action _eventFinishUpdate;
    bool _isBound = false;
};

}  // namespace Game::Services
