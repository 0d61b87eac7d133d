// Linked into every test program: no display or sound card needed, and a quiet leak checker.
#include <cstdlib>

namespace {
// Before main, so it holds whichever fixture starts the video or audio first; a caller's choice stands.
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

// Mesa and D-Bus unload their libraries in ways the leak checker reports as leaks; keep them loaded.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
