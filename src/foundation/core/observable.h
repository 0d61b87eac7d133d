// Observable models: a model announces each change with SetChanged and its observers redraw. Observers are
// called in the order they were (last) added; adding, removing and notifying follow the listener-list rules of
// one_listener.h, so an observer may come or go from inside a notification. An observer that throws ends that
// notification. Observers must remove themselves before they go (the bound views do).
#pragma once

#include "foundation/core/one_listener.h"

namespace Game::Core {

class Observable;

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnObjectChanged(Observable& observable) = 0;
};

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void SetChanged() = 0;
    virtual void AddObserver(IObserver& observer) = 0;
    virtual void RemoveObserver(IObserver& observer) = 0;
};

class Observable : public IObservable {
public:
    Observable() = default;
    // A copy is a new model: it has no observers.
    Observable(const Observable& other) : IObservable(), _isChanged(other._isChanged) {}
    Observable& operator=(const Observable& other) {
        _isChanged = other._isChanged;
        return *this;
    }

    void SetChanged() override {
        _isChanged = true;
        _observers.Invoke(*this);
    }
    void AddObserver(IObserver& observer) override {
        auto listener = Listener::Bind(&observer, &IObserver::OnObjectChanged);
        const bool listed = _observers.Contains(listener);
        _observers.Add(listener);
        if (!listed) OnObserversChanged(_observers.Count());
    }
    void RemoveObserver(IObserver& observer) override {
        auto listener = Listener::Bind(&observer, &IObserver::OnObjectChanged);
        if (!_observers.Contains(listener)) return;
        _observers.Remove(listener);
        OnObserversChanged(_observers.Count());
    }
    bool IsChanged() const { return _isChanged; }
    void Commit() { _isChanged = false; }
    void SetChangedAndCommit() {
        SetChanged();
        Commit();
    }
    void Clear() {
        _observers.RemoveAll();
        OnObserversChanged(0);
    }
    int ObserverCount() const { return _observers.Count(); }

protected:
    virtual void OnObserversChanged(int /*count*/) {}

private:
    using Listener = engine::Delegate<Observable&>;
    BaseOneListener<Observable&> _observers;
    bool _isChanged = false;
};

}  // namespace Game::Core
