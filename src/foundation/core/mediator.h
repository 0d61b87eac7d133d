// Base of HUD mediators: a plain object made at each show and dropped at the hide, paired with one persistent
// view. The HUD manager creates, injects, pairs and shows it (InternalShow: view active, then Show) and hides it
// (InternalHide: view inactive, then Hide; then Unmediate). A concrete mediator writes Show and Hide; Hide undoes
// every subscription Show made.
#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/core/object.h"
#include "foundation/core/ihud.h"
#include "foundation/core/injection.h"

namespace Game::Core::UI {

class Mediator : public Injection::Injectable, public std::enable_shared_from_this<Mediator> {
public:
    virtual std::type_index ViewType() const = 0;
    // A view of another type than ViewType throws.
    virtual void Mediate(Game::UI::IHud* view) = 0;
    // Forgets the view; does not hide.
    virtual void Unmediate() = 0;
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
    // The paired view, none when not mediated or gone.
    virtual Game::UI::IHud* PairedView() const = 0;
    // True for a mediator that hides its own view and stays listed (the splash): it counts as showing only
    // while its view is active.
    virtual bool HidesItself() const { return false; }
};

template <class TView>
class MediatorOf : public Mediator {
public:
    std::type_index ViewType() const override { return typeid(TView); }
    void Mediate(Game::UI::IHud* view) override {
        if (!view) {
            _view.Reset();
            return;
        }
        auto* typed = dynamic_cast<TView*>(view);
        if (!typed) throw std::invalid_argument("a mediator was paired with a view of another type");
        _view = typed;
    }
    void Unmediate() override { _view.Reset(); }
    void InternalShow() override {
        if (TView* view = _view.Get()) view->SetIsActive(true);
        Show();
    }
    void InternalHide() override {
        if (TView* view = _view.Get()) view->SetIsActive(false);
        Hide();
    }
    Game::UI::IHud* PairedView() const override { return _view.Get(); }

    // The paired view; throws when there is none.
    TView& View() const {
        if (TView* view = _view.Get()) return *view;
        throw std::logic_error("the mediator has no view");
    }
    TView* ViewOrNone() const { return _view.Get(); }

protected:
    virtual void Show() = 0;
    virtual void Hide() = 0;

private:
    engine::Weak<TView> _view;
};

}  // namespace Game::Core::UI
