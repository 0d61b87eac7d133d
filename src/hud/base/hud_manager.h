// The one place that creates, pairs, shows, finds and hides HUD mediators, by mediator type. A show makes a
// new mediator of the type (even if one is open), injects it, pairs it with the first view of exactly its view
// type, shows it and lists it; a hide closes every open mediator of the type, the newest first.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/core/injection.h"
#include "foundation/core/mediator.h"
#include "hud/base/game_view.h"

namespace Game::UI::Hud {

class HudManager final : public Injection::Injectable {
public:
    void InjectFields(Injection::Injector& inject) override { inject(_gameView, _injector); }

    // Opens a new M made from `args`. A view type missing from the game view throws before it is listed.
    template <class M, class... A>
    std::shared_ptr<M> ShowAdditional(A&&... args) {
        auto mediator = std::make_shared<M>(std::forward<A>(args)...);
        Prepare(*mediator);
        // Pinned here: Show may hide it again at once.
        mediator->InternalShow();
        _additionalHuds.push_back(mediator);
        return mediator;
    }
    // Closes every open M, the newest first; each gets one Hide.
    template <class M>
    void HideAdditional() {
        for (std::size_t i = _additionalHuds.size(); i-- > 0;) {
            if (i >= _additionalHuds.size()) continue;  // a Hide closed others meanwhile
            auto mediator = std::dynamic_pointer_cast<M>(_additionalHuds[i]);
            if (!mediator) continue;
            mediator->InternalHide();
            mediator->Unmediate();
            Erase(mediator.get());
        }
    }
    // The earliest shown open M, or none.
    template <class M>
    std::shared_ptr<M> GetHUD() const {
        for (auto& mediator : _additionalHuds)
            if (auto typed = std::dynamic_pointer_cast<M>(mediator)) return typed;
        return nullptr;
    }
    // Whether an M is open; a mediator that hides its own view while staying listed (the splash) counts as
    // open only while its view is active.
    template <class M>
    bool IsHUDShowing() const {
        auto mediator = GetHUD<M>();
        if (!mediator) return false;
        if (mediator->HidesItself()) return mediator->PairedView() && mediator->PairedView()->IsActive();
        return true;
    }

    // The single slot, which the game's own screens don't use.
    template <class M, class... A>
    std::shared_ptr<M> ShowSingle(A&&... args) {
        HideSingle();
        auto mediator = std::make_shared<M>(std::forward<A>(args)...);
        Prepare(*mediator);
        _openedHud = mediator;
        mediator->InternalShow();
        return mediator;
    }
    void HideSingle();

    std::size_t OpenCount() const { return _additionalHuds.size(); }

private:
    void Prepare(Core::UI::Mediator& mediator);
    void Erase(const Core::UI::Mediator* mediator);

    Injection::Inject<GameView> _gameView;
    Injection::Inject<Injection::Injector> _injector;
    std::vector<std::shared_ptr<Core::UI::Mediator>> _additionalHuds;
    std::shared_ptr<Core::UI::Mediator> _openedHud;
};

}  // namespace Game::UI::Hud
