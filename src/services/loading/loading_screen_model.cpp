// The loading screen and the saved game: the loading number, and the version that last closed the screen.
#include "engine/loop/engine.h"
#include "foundation/core/application.h"
#include "foundation/domain/game_model.h"
#include "services/loading/loading_screen_container.h"

namespace Game::Services {

void LoadingScreenContainer::LoadGameModel(const std::shared_ptr<Domain::GameModel>& model) {
    SetLoadingId(LoadingId() + 1);
    _gameModel = model;
    if (!model) return;
    if (!IsNewerVersion(Core::ApplicationVersion(), model->GameData().VersionPreviousGameStr)) return;
    _isNewVersionV2 = true;
    timeLoading = float(engine::Engine::Current()->GetTime().time);
    EventStartLoadingScreen();
}

void LoadingScreenContainer::RecordVersion() {
    auto model = _gameModel.lock();
    if (!model) return;
    model->GameData().VersionPreviousGame = GetVersionBundleCode();
    model->GameData().VersionPreviousGameStr = Core::ApplicationVersion();
    model->SetChanged();  // saved with the next save
}

}  // namespace Game::Services
