/*
 * Connects the door sign's view to the hub's open and close events. Initialize subscribes the
 * view's own handlers, so events reach it without passing through the module, and Dispose takes
 * the same pairs off again.
 */
#include "world/sign/open_close_sign_module.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "world/hub/game_manager.h"

namespace Game::Level::Modules {

OpenCloseSignModule::OpenCloseSignModule(OpenCloseSignView* view) : ModuleOf(view) {
    engine::CurrentLog().Info("view: {}", view ? view->GetNode().Name() : std::string("none"));
}

void OpenCloseSignModule::Initialize() {
    OpenCloseSignView* view = View();
    if (!view) return;
    _gameManager->CLOSE_SIGN_DOOR.Add(view, &OpenCloseSignView::OnCLOSE_SIGN_DOOR);
    _gameManager->OPEN_SIGN_DOOR.Add(view, &OpenCloseSignView::OnOPEN_SIGN_DOOR);
    // Called directly, since the sign has to show a state before any event arrives.
    view->OnCLOSE_SIGN_DOOR();
}

void OpenCloseSignModule::Dispose() {
    OpenCloseSignView* view = View();
    // A gone hub or view has no listener left to take off.
    if (!view || !_gameManager) return;
    // Must name the same view and handlers as Initialize, or the subscription would stay.
    _gameManager->CLOSE_SIGN_DOOR.Remove(view, &OpenCloseSignView::OnCLOSE_SIGN_DOOR);
    _gameManager->OPEN_SIGN_DOOR.Remove(view, &OpenCloseSignView::OnOPEN_SIGN_DOOR);
}

}  // namespace Game::Level::Modules
