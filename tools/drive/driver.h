// Plays the game by commands, as a tester's fingers would: every tap goes through hit-testing, walking goes
// through the on-screen joystick and looking through a drag. Frames run on the game's simulated 60 Hz clock.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace content {
class Game;
}
namespace engine {
class LinkOpener;
class Node;
class Window;
}  // namespace engine

namespace drive {

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // `clock` is the game's simulated clock; `out` takes what `texts` prints. With `window`, a resize gives its
    // surface the new size too, so that shots taken after it are whole.
    Driver(content::Game& game, engine::SimulatedClock& clock, std::ostream& out, engine::Window* window = nullptr);
    ~Driver();

    // Runs one command line. False, with the reason, when it failed (or a frame raised an exception).
    bool Run(const std::string& line, std::string& error);
    // Runs whole frames (or, while paused, lets the time go by).
    bool Frames(int count, std::string& error);
    // Ends the game as closing the window does.
    void Quit();

private:
    bool Tap(const std::vector<std::string>& words, std::string& error);
    bool Until(const std::vector<std::string>& words, std::string& error);
    bool WalkTo(const std::string& name, std::string& error);
    bool LookAt(const std::string& name, std::string& error);
    bool Shot(const std::string& path, std::string& error);
    void Texts();
    engine::Node* FindNode(const std::string& name) const;
    // The node that walk-to and look-at with a point go to.
    engine::Node& Marker();
    static constexpr const char* kMarkerName = "DriverMarker";
    // Turns the view by about `yaw` and `pitch` degrees with one drag on free screen space.
    bool Turn(float yaw, float pitch, std::string& error);

    content::Game& _game;
    engine::SimulatedClock& _clock;
    std::ostream& _out;
    engine::Window* _window = nullptr;
    std::unique_ptr<engine::LinkOpener> _links;  // pages are printed, never opened
    bool _paused = false;
    std::string _frameError;
    int _logSubscription = 0;
};

}  // namespace drive
