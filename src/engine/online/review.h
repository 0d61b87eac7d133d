// The platform's in-app review: asks the player to rate the game. `done(ok)` answers once, on any thread.
#pragma once

#include <functional>

namespace engine::online {

class Review {
public:
    virtual ~Review() = default;
    virtual void RequestReview(std::function<void(bool ok)> done) = 0;
};

}  // namespace engine::online
