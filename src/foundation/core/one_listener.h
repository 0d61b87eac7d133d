// The ordered callback list behind every frame event of the game. Safe to add and remove from inside a
// dispatch: removing empties a cell, a dispatch calls only the listeners present when it starts, and the list
// is compacted after a dispatch that completes. A listener is an object and a member function (see
// engine/core/delegate.h), held at most once; one whose object is gone is skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/delegate.h"

namespace Game::Core {

template <class... A>
class BaseOneListener {
public:
    using Listener = engine::Delegate<A...>;

    // Present already: moves to the end, unless it is the only live listener. New: appended.
    void Add(const Listener& action) {
        if (!action) return;
        for (auto& cell : _list)
            if (cell && *cell == action) {
                if (_count == 1) return;
                cell.reset();
                _list.emplace_back(action);
                return;
            }
        _list.emplace_back(action);
        ++_count;
    }
    // Empties the listener's cell; cells are removed only after a dispatch.
    void Remove(const Listener& action) {
        for (auto& cell : _list)
            if (cell && *cell == action) {
                cell.reset();
                --_count;
                return;
            }
    }
    void RemoveAll() {
        _list.clear();
        _count = 0;
    }
    bool Contains(const Listener& action) const {
        for (auto& cell : _list)
            if (cell && *cell == action) return true;
        return false;
    }
    // Live listeners.
    int Count() const { return _count; }
    // Every cell, empty ones included.
    const std::vector<std::optional<Listener>>& Cells() const { return _list; }

    // Calls the listeners present now, in order. A listener that throws ends the dispatch (the exception goes
    // on to the caller) and the list stays as it is until a later dispatch completes.
    void Invoke(A... args) {
        if (_count == 0) return;
        const std::size_t n = _list.size();
        for (std::size_t i = 0; i < n && i < _list.size(); ++i) {
            if (!_list[i]) continue;
            Listener call = *_list[i];  // the cell may be emptied while it runs
            call(args...);
        }
        if (std::size_t(_count) != _list.size())
            for (std::size_t i = _list.size(); i-- > 0;)
                if (!_list[i]) _list.erase(_list.begin() + std::ptrdiff_t(i));
    }

private:
    std::vector<std::optional<Listener>> _list;
    int _count = 0;
};

// OneListener<> takes callbacks without arguments; OneListener<T> with one, and so on.
template <class... A>
class OneListener final : public BaseOneListener<A...> {};

}  // namespace Game::Core
