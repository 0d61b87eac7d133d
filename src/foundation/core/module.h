// Base of the level modules: a plain object that drives one view component of the level scene and does one job
// for the whole run. The gameplay state makes it with its view, injects it, registers it under its type and calls
// Initialize; Dispose ends its work.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "foundation/core/injection.h"

namespace Game::Level {

class Module : public Injection::Injectable,
               public Injection::IDisposable,
               public std::enable_shared_from_this<Module> {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

// TView is the module's view component; it may be none when the level lacks it.
template <class TView>
class ModuleOf : public Module {
public:
    explicit ModuleOf(TView* view) : _view(view) {}

protected:
    // The view; none when absent or gone.
    TView* View() const { return _view.Get(); }

    engine::Weak<TView> _view;
};

}  // namespace Game::Level
