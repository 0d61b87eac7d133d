// A plain multicast callback list for engine events (pause, focus, quit, scene loaded, log). Safe to connect
// and disconnect from inside a dispatch; a connection made with an owner is skipped once the owner is gone.
// A copy starts with no connections: they were made for the original (a copied button must not run the
// handlers its template was given).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    int Connect(Callback callback) { return Add(std::move(callback), {}, false); }
    int Connect(std::weak_ptr<const void> owner, Callback callback) { return Add(std::move(callback), owner, true); }
    void Disconnect(int id) {
        for (auto& s : _slots)
            if (s.id == id) s.callback = nullptr;
    }
    void DisconnectAll() { _slots.clear(); }
    bool Empty() const {
        for (auto& s : _slots)
            if (s.callback && (!s.owned || !s.owner.expired())) return false;
        return true;
    }

    void operator()(Args... args) {
        std::size_t n = _slots.size();
        ++_depth;
        for (std::size_t i = 0; i < n && i < _slots.size(); ++i) {
            auto callback = _slots[i].callback;  // a copy: the slot may be cleared while it runs
            if (!callback || (_slots[i].owned && _slots[i].owner.expired())) continue;
            callback(args...);
        }
        if (--_depth == 0)
            std::erase_if(_slots, [](const Slot& s) { return !s.callback || (s.owned && s.owner.expired()); });
    }

private:
    struct Slot {
        int id;
        Callback callback;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    int Add(Callback callback, std::weak_ptr<const void> owner, bool owned) {
        _slots.push_back({_nextId, std::move(callback), std::move(owner), owned});
        return _nextId++;
    }
    std::vector<Slot> _slots;
    int _nextId = 1;
    int _depth = 0;
};

}  // namespace engine
