// The core of the cloud services, started once at start-up. `done(error)` answers once, on any thread; the
// error is empty on success.
#pragma once

#include <functional>
#include <string>

namespace engine::online {

class CloudCore {
public:
    virtual ~CloudCore() = default;
    virtual void Initialize(std::function<void(std::string error)> done) = 0;
};

}  // namespace engine::online
