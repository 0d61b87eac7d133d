// Starts the core of the cloud services for the start-up sequence, which then waits until IsInit. IsInit turns
// true once the start has ended, whatever its outcome, so a failed start never holds the game up. The answer may
// come on any thread; it is brought back to the frame loop before anything is touched. A scene component on the
// start-up object; it registers itself as the instance when it wakes, unless one is registered.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Game::Services {

class CloudServicesInit final : public engine::ComponentOf<CloudServicesInit> {
public:
    using OnSuccess = std::function<void()>;
    using OnError = std::function<void(const std::string& message)>;

    // The registered instance, else the first one found among the loaded scenes; none when no game runs.
    static CloudServicesInit* Instance();

    // Starts the cloud services once; `onSuccess` or `onError` runs (when set) on the frame loop when the start
    // has ended, right after IsInit turns true. A world without a cloud-services provider counts as a failure.
    void InitServices(const OnSuccess& onSuccess, const OnError& onError);
    bool IsInit() const { return _isInit; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Finish(const std::string& error, const OnSuccess& onSuccess, const OnError& onError);

    bool _isInit = false;
    bool _isStarted = false;
};

}  // namespace Game::Services
