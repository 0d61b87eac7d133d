// The events that the store world, the characters and the HUDs raise to each other. A listener is an object and
// a member function (engine/core/delegate.h): equal by both, skipped once its object is gone, and a shared-owned
// object is kept alive while it runs. Listeners run in the order they were attached; attaching one twice calls
// it twice and detaching takes its last entry. A raise calls the listeners attached when it began, so listeners
// may attach, detach or raise again from inside: what they change counts from the next raise. Raising with no
// listener does nothing; an exception from a listener goes on to the caller and ends that raise.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/delegate.h"

namespace Game::Managers {

template <class... A>
class Event {
public:
    using Listener = engine::Delegate<A...>;

    Event() = default;
    // A copy starts with no listeners, as a copied scene object does.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    // A null listener is ignored.
    void Add(const Listener& listener) {
        if (!listener) return;
        std::erase_if(_listeners, [](const Listener& l) { return !l.IsAlive(); });
        _listeners.push_back(listener);
    }
    void Remove(const Listener& listener) {
        for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it)
            if (*it == listener) {
                _listeners.erase(std::next(it).base());
                return;
            }
    }
    template <class T>
    void Add(T* object, void (T::*method)(A...)) {
        Add(Listener::Bind(object, method));
    }
    template <class T>
    void Remove(T* object, void (T::*method)(A...)) {
        Remove(Listener::Bind(object, method));
    }
    void Clear() { _listeners.clear(); }

    bool Contains(const Listener& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }
    // Listeners whose objects are still there.
    int Count() const {
        return int(std::count_if(_listeners.begin(), _listeners.end(), [](const Listener& l) { return l.IsAlive(); }));
    }

    void Invoke(A... args) const {
        if (_listeners.empty()) return;
        const std::vector<Listener> now = _listeners;
        for (const Listener& listener : now) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Game::Managers
