// The privacy question on the loading screen: OK allows analytics and ads, Close refuses them. Either button
// runs its action once and hides the panel. The panel's own object is what shows and hides.
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

class ConsentLoadingScreen final : public engine::ComponentOf<ConsentLoadingScreen> {
public:
    using Action = engine::Delegate<>;

    engine::Weak<UI::ItemIPointBtn> _btnClose;
    engine::Weak<UI::ItemIPointBtn> _btnOk;

    // Binds OK and Close, once (also when the panel first wakes).
    void InitLoadUI();
    // Binds, keeps both actions and shows the panel.
    void ShowPrivacyConsentUser(const Action& actionOk, const Action& actionClose);
    void OnClickOk();
    void OnClickClose();
    // Forgets both actions and hides the panel.
    void OffPrivacyConsentUser();

    bool IsShowing() const;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override { InitLoadUI(); }

private:
    Action _okAction;
    Action _closeAction;
    bool isInit = false;
};

}  // namespace Game::Services
