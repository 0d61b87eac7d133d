// States and the generic state machine that drives the game states and every controller.
//
// A state is entered with Initialize and left with Dispose. SwitchToState injects the new state, disposes the
// current one, initializes the new one and raises CHANGE_STATE with whatever is current afterwards, so a switch
// made from inside Initialize completes first. The states involved stay alive until the switch returns, even when
// the machine lets go of them on the way.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "foundation/core/injection.h"
#include "foundation/core/one_listener.h"

namespace Game::Core {

class State : public Injection::Injectable, public Injection::IDisposable, public std::enable_shared_from_this<State> {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

template <class T>
class StateManager : public Injection::Injectable {
public:
    StateManager() { _statesMap.reserve(10); }
    ~StateManager() override = default;

    OneListener<T&> CHANGE_STATE;

    void InjectFields(Injection::Injector& inject) override { inject(_injector); }

    T* Current() const { return _state.get(); }

    // Enters a fresh instance; it is not cached.
    void SwitchToState(std::shared_ptr<T> state) {
        _injector->Inject(*state);
        SetCurrent(std::move(state));
    }
    // Enters the one instance kept for S, made on first use and injected again each time.
    template <class S>
    requires std::is_base_of_v<T, S>
    void SwitchToState() {
        auto& slot = _statesMap[typeid(S)];
        if (!slot) slot = std::make_shared<S>();
        auto state = slot;
        _injector->Inject(*state);
        SetCurrent(std::move(state));
    }

    // Leaves the current state without raising CHANGE_STATE and forgets the cached ones.
    void Dispose() {
        auto state = std::move(_state);
        if (state) state->Dispose();
        _statesMap.clear();
    }

protected:
    Injection::Inject<Injection::Injector> _injector;

private:
    void SetCurrent(std::shared_ptr<T> state) {
        auto left = _state;  // alive until its Dispose returns
        if (left) left->Dispose();
        _state = state;  // `state` pins the new one through its Initialize
        state->Initialize();
        if (auto now = _state) CHANGE_STATE.Invoke(*now);
    }

    std::unordered_map<std::type_index, std::shared_ptr<T>> _statesMap;
    std::shared_ptr<T> _state;
};

}  // namespace Game::Core
