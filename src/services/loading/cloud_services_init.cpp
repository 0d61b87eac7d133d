/*
 * Starts the cloud core once and reports how that ended. InitServices wraps both callbacks into
 * one answer, which the main-thread system, where present, brings to the frame loop and which ends
 * in Finish. Two flags guard the run: _isStarted lets one start through, _isInit lets Finish
 * report one outcome.
 */
#include "services/loading/cloud_services_init.h"

#include <exception>

#include "engine/loop/engine.h"
#include "engine/online/cloud_core.h"
#include "engine/online/main_thread.h"
#include "engine/scene/world.h"
#include "services/loading/first_instance.h"

namespace Game::Services {

CloudServicesInit* CloudServicesInit::Instance() { return FirstInstance<CloudServicesInit>::Get(); }

void CloudServicesInit::Awake() { FirstInstance<CloudServicesInit>::Register(*this); }

void CloudServicesInit::OnDestroy() { FirstInstance<CloudServicesInit>::Unregister(*this); }

void CloudServicesInit::InitServices(const OnSuccess& onSuccess, const OnError& onError) {
    // A later call returns here, and its callbacks are not kept or run.
    if (_isStarted) return;
    _isStarted = true;
    engine::World& world = GetWorld();
    auto* core = world.GetSystem<engine::online::CloudCore>();
    if (!core) {
        Finish("no cloud services in this build", onSuccess, onError);
        return;
    }
    // The answer runs on the frame loop, and only while this component lives.
    engine::Weak<CloudServicesInit> self(this);
    // The callbacks are captured by value because the answer may come after InitServices has
    // returned and its reference parameters are gone.
    std::function<void(std::string)> done = [self, onSuccess, onError](const std::string& error) {
        if (auto* init = self.Get()) init->Finish(error, onSuccess, onError);
    };
    if (auto* mainThread = world.GetSystem<engine::online::MainThread>()) done = mainThread->Bind(std::move(done));
    try {
        core->Initialize(std::move(done));
    } catch (const std::exception& e) {
        if (onError) onError(e.what());
        _isInit = true;
    }
}

void CloudServicesInit::Finish(const std::string& error, const OnSuccess& onSuccess, const OnError& onError) {
    if (_isInit) return;
    // Set before the callbacks, so they already read IsInit as true. An empty error text means
    // success.
    _isInit = true;
    if (error.empty()) {
        if (onSuccess) onSuccess();
    } else if (onError) {
        onError(error);
    }
}

}  // namespace Game::Services
