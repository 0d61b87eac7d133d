// Delayed actions for an owner that ticks it: each item is due at a game time (engine seconds, scaled) and runs
// on the first Tick strictly after it. Items added by a running action are seen in the same Tick.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Game::Core {

class IDelayItem {
public:
    virtual ~IDelayItem() = default;
    // Game time in seconds at which the item is due.
    virtual double ActionTime() const = 0;
    virtual void Invoke() = 0;
};

class TimerDelayer {
public:
    // An action and the arguments it is given when it runs.
    template <class... A>
    class DelayItem final : public IDelayItem {
    public:
        DelayItem(double actionTime, std::function<void(A...)> action, A... args)
            : _actionTime(actionTime), _action(std::move(action)), _args(std::move(args)...) {}
        double ActionTime() const override { return _actionTime; }
        void Invoke() override {
            if (_action) std::apply(_action, _args);
        }

    private:
        double _actionTime;
        std::function<void(A...)> _action;
        std::tuple<A...> _args;
    };

    // Due at the current game time plus `delay` seconds.
    void DelayAction(double delay, std::function<void()> action) { Add<>(delay, std::move(action)); }
    template <class A1>
    void DelayAction(double delay, std::function<void(A1)> action, A1 arg) {
        Add<A1>(delay, std::move(action), std::move(arg));
    }
    template <class A1, class A2>
    void DelayAction(double delay, std::function<void(A1, A2)> action, A1 arg1, A2 arg2) {
        Add<A1, A2>(delay, std::move(action), std::move(arg1), std::move(arg2));
    }

    // Runs, in order, each item due strictly before now, taking it out first. True when items remain.
    bool Tick();
    void Reset() { _items.clear(); }
    void Dispose() { _items.clear(); }
    std::size_t Count() const { return _items.size(); }

private:
    static double Now();
    template <class... A>
    void Add(double delay, std::function<void(A...)> action, A... args) {
        _items.push_back(std::make_unique<DelayItem<A...>>(Now() + delay, std::move(action), std::move(args)...));
    }

    std::vector<std::unique_ptr<IDelayItem>> _items;
};

}  // namespace Game::Core
