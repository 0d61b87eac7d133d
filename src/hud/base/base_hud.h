// Bases of the persistent HUD views. A view lives in the scene for the whole run and is shown and hidden by
// activating its scene object (its enable and disable handlers run then); a mediator drives it meanwhile.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/core/ihud.h"
#include "foundation/core/observable.h"

namespace Game::UI::Hud {

class BaseHud : public engine::Component, public IHud {
public:
    // The view object's own flag, not whether its parents are active.
    bool IsActive() const override { return GetNode().ActiveSelf(); }
    void SetIsActive(bool active) override { GetNode().SetActive(active); }
    engine::Node& GameObject() const override { return GetNode(); }
};

// A view bound to one observable model T: drawn when the model is set and on each change.
template <class T>
class BaseHudWithModel : public BaseHud, public Core::IObserver {
public:
    const std::shared_ptr<T>& Model() const { return _model; }
    // Stops observing the old model, then takes and draws the new one (none only stops).
    void SetModel(std::shared_ptr<T> model) {
        if (_model) _model->RemoveObserver(*this);
        OnApplyModel(model.get());
        _model = std::move(model);
        if (_model) {
            _model->AddObserver(*this);
            OnModelChanged(*_model);
        }
    }
    void OnObjectChanged(Core::Observable& observable) override {
        if (auto* model = dynamic_cast<T*>(&observable))
            OnModelChanged(*model);
        else if (_model)
            OnModelChanged(*_model);
    }

protected:
    BaseHudWithModel() = default;
    BaseHudWithModel(const BaseHudWithModel& other) : BaseHud(other), Core::IObserver() {}
    void OnDestroy() override {
        if (_model) _model->RemoveObserver(*this);
        _model.reset();
    }
    virtual void OnModelChanged(T& model) = 0;
    virtual void OnApplyModel(T* /*model*/) {}

private:
    std::shared_ptr<T> _model;
};

}  // namespace Game::UI::Hud
