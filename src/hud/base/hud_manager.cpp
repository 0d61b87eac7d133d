/*
 * Pairs a new mediator with its view, takes a closed one off the open list and empties the single
 * slot.
 */
#include "hud/base/hud_manager.h"

#include <algorithm>

namespace Game::UI::Hud {

void HudManager::Prepare(Core::UI::Mediator& mediator) {
    _injector->Inject(mediator);
    for (IHud* view : _gameView->AllHuds())
        if (std::type_index(typeid(*view)) == mediator.ViewType()) {
            mediator.Mediate(view);
            return;
        }
    throw std::logic_error("no HUD view of type " + Injection::TypeName(mediator.ViewType()));
}

void HudManager::Erase(const Core::UI::Mediator* mediator) {
    auto it = std::find_if(_additionalHuds.begin(), _additionalHuds.end(),
                           [mediator](auto& m) { return m.get() == mediator; });
    // Finding nothing is no error: a nested hide may have erased the entry already.
    if (it != _additionalHuds.end()) _additionalHuds.erase(it);
}

void HudManager::HideSingle() {
    // The slot is emptied before Hide runs, so a nested HideSingle returns at once; the local
    // keeps the mediator alive through Unmediate.
    auto mediator = std::move(_openedHud);
    if (!mediator) return;
    mediator->InternalHide();
    mediator->Unmediate();
}

}  // namespace Game::UI::Hud
