// The outside services of this build: every one local, nothing leaves the machine. Each provider becomes a
// system of the engine's world under its service's interface (engine/online/*.h), where the game finds it.
#pragma once

namespace engine {
class Engine;
}

namespace content {

// Needs the world's DataFolder and Settings, and the Routines system already added (answers of the services
// run after the frame's routines). With the UI system present the house ad gets its card; without one (a
// headless test) rewarded ads never load. Call once per engine, before the first frame.
void InstallServices(engine::Engine& engine);

}  // namespace content
