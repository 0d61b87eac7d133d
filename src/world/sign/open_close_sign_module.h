// Keeps the door sign showing what the hub says: it follows OPEN_SIGN_DOOR and CLOSE_SIGN_DOOR from Initialize
// until Dispose, and shows the closed state as soon as it starts (the gameplay state then shows the saved one).
// A tap on the sign is the gameplay state's; the open flag is changed only through GameManager::SetSignOpenClose.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/module.h"
#include "world/sign/open_close_sign_view.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Modules {

class OpenCloseSignModule final : public ModuleOf<OpenCloseSignView> {
public:
    // `view` may be none when the level has no sign; the module then only keeps its place.
    explicit OpenCloseSignModule(OpenCloseSignView* view);

    void InjectFields(Injection::Injector& inject) override { inject(_gameManager); }
    void Initialize() override;
    void Dispose() override;

private:
    Injection::Inject<Managers::GameManager> _gameManager;
};

}  // namespace Game::Level::Modules
