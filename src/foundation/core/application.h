// What the game knows of itself as an application.
#pragma once

#include <string>

namespace Game::Core {

// The version of this build, "major.minor.patch".
const std::string& ApplicationVersion();

}  // namespace Game::Core
