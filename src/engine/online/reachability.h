// Whether the network can be reached, asked without waiting.
#pragma once

namespace engine::online {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace engine::online
