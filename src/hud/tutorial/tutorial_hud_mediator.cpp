/*
 * Connects the tutorial module's events to the HUD's view for as long as the HUD shows. Show and
 * Hide mirror each other: what one adds the other must remove, and both do nothing when the module
 * or the view is absent.
 */
#include "hud/tutorial/tutorial_hud_mediator.h"

#include "progression/tutorial/tut_system_module.h"

namespace Game::UI::Hud {

using Level::Modules::TutSystemModule;

void TutorialHudMediator::InjectFields(Injection::Injector& inject) {
    // The module is optional: it is injected only where bound, and Module() otherwise falls back
    // on the module's own instance.
    if (inject.Bound().Has<TutSystemModule>()) inject(_tutSystemModule);
}

TutSystemModule* TutorialHudMediator::Module() const {
    if (TutSystemModule* module = _tutSystemModule.Get()) return module;
    return TutSystemModule::Instance();
}

void TutorialHudMediator::Show() {
    TutSystemModule* module = Module();
    TutorialHudView* view = ViewOrNone();
    if (!module || !view) return;
    module->EventActive2DTutGlobal.Add(view, &TutorialHudView::OnActiveTut2DGlobal);
    module->EventFinishTut.Add(view, &TutorialHudView::OnDeactiveTut);
}

void TutorialHudMediator::Hide() {
    TutSystemModule* module = Module();
    TutorialHudView* view = ViewOrNone();
    if (!module || !view) return;
    module->EventActive2DTutGlobal.Remove(view, &TutorialHudView::OnActiveTut2DGlobal);
    module->EventFinishTut.Remove(view, &TutorialHudView::OnDeactiveTut);
}

}  // namespace Game::UI::Hud
