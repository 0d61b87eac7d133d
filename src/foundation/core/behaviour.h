// Scene-component bases of the game's views: a start hook and a release hook that runs once when the view goes,
// and the view bound to one observable model, drawn when the model is set (once started) and on every change.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/core/observable.h"

namespace Game::Core {

class BehaviourComponent : public engine::Component {
protected:
    virtual void OnStart() {}
    // Runs at most once, when the component is destroyed.
    virtual void OnReleaseResources() {}

    void Start() override { OnStart(); }
    void OnDestroy() override {
        if (!_released) OnReleaseResources();
        _released = true;
    }
    bool _released = false;
};

// T is an Observable model. The view keeps its model alive while bound to it.
template <class T>
class BehaviourWithModel : public BehaviourComponent, public IObserver {
public:
    const std::shared_ptr<T>& Model() const { return _model; }
    // Stops observing the current model. Before start, only stores the value; after, applies it: observed and
    // drawn at once (none only stops the observation).
    void SetModel(std::shared_ptr<T> model) {
        if (_model) _model->RemoveObserver(*this);
        if (!_isStarted) {
            _model = std::move(model);
            return;
        }
        OnApplyModel(model.get());
        _model = std::move(model);
        if (_model) {
            _model->AddObserver(*this);
            OnModelChanged(*_model);
        }
    }

    void OnObjectChanged(Observable& observable) override {
        if (auto* model = dynamic_cast<T*>(&observable))
            OnModelChanged(*model);
        else if (_model)
            OnModelChanged(*_model);
    }

protected:
    BehaviourWithModel() = default;
    BehaviourWithModel(const BehaviourWithModel& other) : BehaviourComponent(other), IObserver() {}

    // Redraws from the model.
    virtual void OnModelChanged(T& model) = 0;
    // Runs with the new model (or none) before it is taken.
    virtual void OnApplyModel(T* /*model*/) {}

    void OnStart() override {
        _isStarted = true;
        if (_model) SetModel(_model);
    }
    void OnDestroy() override {
        if (!_released) {
            OnReleaseResources();
            SetModel(nullptr);  // stops observing; nothing is drawn
        }
        _released = true;
    }

private:
    bool _isStarted = false;
    std::shared_ptr<T> _model;
};

}  // namespace Game::Core
