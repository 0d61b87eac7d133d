// The screen hand's HUD: shown once by the tutorial when it starts and kept open; while open it puts the hand on
// the buttons the tutorial's later steps point at and takes it away when such a step is done.
#pragma once

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/tutorial/tutorial_hud_view.h"

namespace Game::Level::Modules {
class TutSystemModule;
}

namespace Game::UI::Hud {

class TutorialHudMediator final : public Core::UI::MediatorOf<TutorialHudView> {
public:
    void InjectFields(Injection::Injector& inject) override;

protected:
    void Show() override;
    void Hide() override;

private:
    // The module when it is registered; the tutorial itself shows this HUD before it is.
    Level::Modules::TutSystemModule* Module() const;

    Injection::Inject<Level::Modules::TutSystemModule> _tutSystemModule;
};

}  // namespace Game::UI::Hud
