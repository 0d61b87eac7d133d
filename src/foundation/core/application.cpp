#include "foundation/core/application.h"

namespace Game::Core {

const std::string& ApplicationVersion() {
    static const std::string kVersion = QV_VERSION;  // immutable: safe to share between runs
    return kVersion;
}

}  // namespace Game::Core
