/*
 * Asks the privacy question with two buttons and passes the answer to the caller's actions.
 * ShowPrivacyConsentUser stores the actions and activates the node; a click takes its action out,
 * closes the panel and then runs it.
 */
#include "services/loading/consent_loading_screen.h"

#include "engine/scene/node.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::Services {

void ConsentLoadingScreen::InitLoadUI() {
    if (isInit) return;
    isInit = true;
    if (auto* ok = _btnOk.Get()) ok->RegisterOnClick(Action::Bind(this, &ConsentLoadingScreen::OnClickOk));
    if (auto* close = _btnClose.Get()) close->RegisterOnClick(Action::Bind(this, &ConsentLoadingScreen::OnClickClose));
}

void ConsentLoadingScreen::ShowPrivacyConsentUser(const Action& actionOk, const Action& actionClose) {
    // The panel may be shown before its Awake has run, so the buttons are bound here too; isInit
    // keeps them from being bound twice.
    InitLoadUI();
    _okAction = actionOk;
    _closeAction = actionClose;
    GetNode().SetActive(true);
}

void ConsentLoadingScreen::OnClickOk() {
    Action action = _okAction;  // the answer may show the panel again with new actions
    OffPrivacyConsentUser();
    action();
}

void ConsentLoadingScreen::OnClickClose() {
    // Copied first, because closing the panel clears both stored actions.
    Action action = _closeAction;
    OffPrivacyConsentUser();
    action();
}

void ConsentLoadingScreen::OffPrivacyConsentUser() {
    _okAction = {};
    _closeAction = {};
    GetNode().SetActive(false);
}

bool ConsentLoadingScreen::IsShowing() const { return GetNode().ActiveInHierarchy(); }

void ConsentLoadingScreen::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_btnClose);
    map.Remap(_btnOk);
}

}  // namespace Game::Services
