/*
 * Plays a game from text commands, acting through simulated fingers and keys as a player would.
 * Run splits a line into words and hands it to a command; those that need game time go through
 * Frames, which moves the simulated clock and runs the game one step at a time. LookAt repeats
 * Turn until the view is on target, and WalkTo uses Turn and the on-screen joystick together. A
 * failed command returns false with its reason in `error`. Exceptions the game logs during a frame
 * come back the same way, through _frameError.
 */
#include "driver.h"

#include <cmath>
#include <ostream>

#include "characters/player/first_person_controller.h"
#include "characters/player/joysticks/variable_joystick.h"
#include "content/game.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/nav/navigation.h"
#include "engine/platform/links.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/json.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "script.h"

namespace drive {

using engine::Vec2;
using engine::Vec3;
using Game::Level::Player::FirstPersonController;
using Game::Level::Player::VariableJoystick;

namespace {
// Separate ids keep a tap, a look and a walk from being taken for one finger. The script's own
// down, move and up commands use the same id space, so a script holding finger 1, 2 or 3 collides
// with these.
constexpr std::int32_t kTapFinger = 1;
constexpr std::int32_t kLookFinger = 2;
constexpr std::int32_t kWalkFinger = 3;
// Measured on the ground plane, so a target on a high shelf counts as reached from below it.
constexpr float kArrivalMetres = 0.9f;
// Simulated seconds, not real ones.
constexpr double kWalkLimitSeconds = 60;

// The driver never starts a browser: a page the game opens is printed instead.
class PrintedLinks final : public engine::LinkOpener {
public:
    explicit PrintedLinks(std::ostream& out) : _out(out) {}
    // Answers true, so the game carries on as if the page had opened.
    bool Open(const std::string& address) override {
        _out << "opened " << address << "\n";
        return true;
    }

private:
    std::ostream& _out;
};

// Rounds to the nearest frame; a time under half a frame gives 0.
int FramesFor(double seconds) { return int(std::lround(seconds / Driver::kFrameSeconds)); }

// Degrees from -180 to 180, taken from the cross and dot products, so the lengths do not matter.
// From (1, 0) to (0, 1) is atan2(1, 0) = 90, and the other way round is -90. Callers pass the
// wanted direction first and the current one second, which gives the sign that Turn expects.
float SignedAngle(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}
}  // namespace

// The world gets a bare pointer to _links and the log a callback holding `this`, so the destructor
// has to take both back. `game`, `clock` and `out` are kept by reference and must outlive the
// driver.
Driver::Driver(content::Game& game, engine::SimulatedClock& clock, std::ostream& out, engine::Window* window)
    : _game(game), _clock(clock), _out(out), _window(window), _links(std::make_unique<PrintedLinks>(out)) {
    _game.GetEngine().GetWorld().SetSystem<engine::LinkOpener>(_links.get());
    // An exception that reached the frame loop fails the command that was running.
    _logSubscription = _game.GetEngine().GetLog().Subscribe([this](engine::LogLevel level, const std::string& m) {
        // The rfind from position 0 tests for a prefix. Only the first message is kept, since
        // later ones are often its consequences; Frames reports and clears it.
        if (level == engine::LogLevel::Error && m.rfind("exception in ", 0) == 0 && _frameError.empty())
            _frameError = m;
    });
}

Driver::~Driver() {
    _game.GetEngine().GetLog().Unsubscribe(_logSubscription);
    _game.GetEngine().GetWorld().SetSystem<engine::LinkOpener>(nullptr);
}

// Runs `count` steps and stops at the first that logged an exception. A count of 0 succeeds and
// does nothing.
bool Driver::Frames(int count, std::string& error) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame, so the game sees the new time in that frame.
        _clock.Advance(kFrameSeconds);
        if (_paused) continue;  // a paused game sees the time go by, and runs no frames
        _game.Frame();
        if (!_frameError.empty()) {
            error = _frameError;
            // Cleared so that the next command does not fail for the same exception.
            _frameError.clear();
            return false;
        }
    }
    return true;
}

// Calls the game's frame directly, so the request is handled even when the driver is paused; the
// clock stays where it is.
void Driver::Quit() {
    _game.GetEngine().RequestQuit();
    _game.Frame();
}

engine::Node* Driver::FindNode(const std::string& name) const { return _game.GetEngine().GetWorld().FindNode(name); }

// One node found by name and moved again for each new point, so a long script does not fill the
// scene with markers.
engine::Node& Driver::Marker() {
    if (engine::Node* marker = FindNode(kMarkerName)) return *marker;
    return _game.GetEngine().GetWorld().PersistentScene().CreateNode(kMarkerName);
}

// Blank lines and lines starting with # succeed without running a frame. Input commands run one
// frame after the event, so the game has seen it before the next line acts.
bool Driver::Run(const std::string& line, std::string& error) {
    std::vector<std::string> w;
    if (!SplitWords(line, w, error)) return false;
    if (w.empty() || w[0].front() == '#') return true;
    engine::Input& input = _game.GetInput();
    const std::string& c = w[0];
    // The whole word has to be a finite number: "12px" leaves text at `end` and is refused, as are
    // "inf" and "nan".
    auto number = [&](std::size_t i, double& out) {
        if (i >= w.size()) return false;
        char* end = nullptr;
        out = std::strtod(w[i].c_str(), &end);
        return end && *end == '\0' && std::isfinite(out);
    };
    double a = 0, b = 0, d = 0;
    if (c == "wait") {
        // The comma sets `error` and then yields false; the same form is used for failures
        // throughout.
        if (!number(1, a) || a < 0) return error = "wait SECONDS", false;
        return Frames(FramesFor(a), error);
    }
    if (c == "until") return Until(w, error);
    if (c == "tap") return Tap(w, error);
    if (c == "down" || c == "move") {
        if (!number(1, a) || !number(2, b) || !number(3, d)) return error = c + " ID X Y", false;
        // The finger stays down after this command until an `up` with the same id, so a script can
        // build its own drags.
        if (c == "down")
            input.FingerDown(std::int32_t(a), Vec2(b, d));
        else
            input.FingerMove(std::int32_t(a), Vec2(b, d));
        return Frames(1, error);
    }
    if (c == "up") {
        if (!number(1, a)) return error = "up ID", false;
        input.FingerUp(std::int32_t(a));
        return Frames(1, error);
    }
    if (c == "key") {
        if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) return error = "key NAME down|up", false;
        if (w[2] == "down")
            input.KeyDown(w[1]);
        else
            input.KeyUp(w[1]);
        return Frames(1, error);
    }
    if (c == "type") {
        // Exactly one word of text, so a text with spaces has to be quoted.
        if (w.size() != 2) return error = "type \"TEXT\"", false;
        input.Text(w[1]);
        return Frames(1, error);
    }
    if ((c == "walk-to" || c == "look-at") && w.size() == 4) {
        // A point in the world: a marker node stands there for the walk or the look.
        engine::Node& marker = Marker();
        marker.SetPosition(Vec3(std::strtof(w[1].c_str(), nullptr), std::strtof(w[2].c_str(), nullptr),
                                std::strtof(w[3].c_str(), nullptr)));
        // Passed on by name because both commands look their target up again as frames go by. The
        // marker's height matters to look-at; walk-to ignores it.
        return c == "walk-to" ? WalkTo(marker.Name(), error) : LookAt(marker.Name(), error);
    }
    if (c == "walk-to") return w.size() == 2 ? WalkTo(w[1], error) : (error = "walk-to \"node\" | X Y Z", false);
    if (c == "look-at") return w.size() == 2 ? LookAt(w[1], error) : (error = "look-at \"node\" | X Y Z", false);
    if (c == "texts") {
        Texts();
        return true;
    }
    if (c == "shot") return w.size() == 2 ? Shot(w[1], error) : (error = "shot FILE.png", false);
    if (c == "resize") {
        // As a window the player drags: the surface takes the new size from the next frame on.
        if (!number(1, a) || !number(2, b) || a < 1 || b < 1 || a > 8192 || b > 8192)
            return error = "resize W H", false;
        const engine::IVec2 size{int(a), int(b)};
        if (_window && !_window->Resize(size)) return error = "resize: the surface cannot take that size", false;
        // The window has the last word: its drawable size may differ from the size asked for.
        // Without a window the request is taken as it is.
        _game.GetScreen().size = _window ? _window->DrawableSize() : size;
        return Frames(1, error);
    }
    if (c == "pause" || c == "resume") {
        // Set first, and from here Frames only moves the clock: `wait 5` while paused lets 5 s
        // pass without a game frame. Focus goes before the pause and comes back after it, so
        // resuming undoes the steps in reverse order.
        _paused = c == "pause";
        engine::Engine& e = _game.GetEngine();
        if (_paused) {
            e.SetFocused(false);
            e.SetPaused(true);
        } else {
            e.SetPaused(false);
            e.SetFocused(true);
        }
        return true;
    }
    error = "unknown command: " + c;
    return false;
}

// Looks for the text as part of a visible label, 30 s by default. Labels are checked before each
// frame, so a text already on screen succeeds at once. Without a UI system it waits out the limit
// and fails.
bool Driver::Until(const std::vector<std::string>& w, std::string& error) {
    if (w.size() < 2) return error = "until \"TEXT\" [SECONDS]", false;
    double limit = 30;
    if (w.size() > 2) {
        char* end = nullptr;
        limit = std::strtod(w[2].c_str(), &end);
        // Written as !(limit >= 0) so that NaN is refused along with negative numbers.
        if (!end || *end != '\0' || !(limit >= 0)) return error = "until \"TEXT\" [SECONDS]", false;
    }
    auto* ui = _game.GetEngine().GetWorld().GetSystem<engine::UiSystem>();
    for (int frame = 0; frame <= FramesFor(limit); ++frame) {
        if (ui)
            for (auto& label : ui->VisibleLabels())
                if (label.text.find(w[1]) != std::string::npos) return true;
        if (!Frames(1, error)) return false;
    }
    error = "\"" + w[1] + "\" was not shown within " + std::to_string(int(limit)) + " s";
    return false;
}

// Two words after `tap` are read as a screen position and one as a label or node name, so a label
// with a space needs quotes. A named widget is tapped only when it is visible; the other states
// each give their own reason.
bool Driver::Tap(const std::vector<std::string>& w, std::string& error) {
    Vec2 at;
    if (w.size() == 3) {
        at = Vec2(std::strtof(w[1].c_str(), nullptr), std::strtof(w[2].c_str(), nullptr));
    } else if (w.size() == 2) {
        auto* ui = _game.GetEngine().GetWorld().GetSystem<engine::UiSystem>();
        if (!ui) return error = "no canvas to tap on", false;
        engine::WidgetLookup found = ui->FindWidget(w[1]);
        switch (found.visibility) {
            case engine::WidgetVisibility::Missing:
                return error = "tap: no \"" + w[1] + "\" on screen", false;
            case engine::WidgetVisibility::Hidden:
                return error = "tap: \"" + w[1] + "\" is hidden", false;
            case engine::WidgetVisibility::OffScreen:
                return error = "tap: \"" + w[1] + "\" is off screen", false;
            case engine::WidgetVisibility::Covered:
                return error = "tap: \"" + w[1] + "\" is covered by " +
                               (found.coveredBy ? found.coveredBy->Name() : std::string("something")),
                       false;
            case engine::WidgetVisibility::Visible:
                at = found.tapPoint;
                break;
        }
    } else {
        return error = "tap \"TEXT or node\" | tap X Y", false;
    }
    engine::Input& input = _game.GetInput();
    // Press and release fall in separate frames, so the game sees the finger down before it sees
    // it lifted.
    input.FingerDown(kTapFinger, at);
    if (!Frames(1, error)) return false;
    input.FingerUp(kTapFinger);
    return Frames(1, error);
}

// Turns the body by dragging a finger, working back from the angle to the drag that causes it.
// Positive pitch looks down. The drag covers the angle asked for only as well as the controller
// follows it, which is why LookAt measures again afterwards.
bool Driver::Turn(float yaw, float pitch, std::string& error) {
    engine::World& world = _game.GetEngine().GetWorld();
    auto* body = world.FindObjectOfType<FirstPersonController>();
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (!body) return error = "there is no player to turn", false;
    engine::IVec2 size = _game.GetScreen().size;
    // A start point on free screen space, away from the joystick and the buttons.
    Vec2 start(size.x * 0.6f, size.y * 0.55f);
    // Takes the first of four points that is not over the UI; when all are covered, the last one,
    // (0.4, 0.65), is used anyway.
    for (Vec2 f : {Vec2(0.6f, 0.55f), Vec2(0.5f, 0.5f), Vec2(0.7f, 0.4f), Vec2(0.4f, 0.65f)}) {
        start = Vec2(size) * f;
        if (!ui || !ui->IsPointerOverUI(start)) break;
    }
    engine::Input& input = _game.GetInput();
    input.FingerDown(kLookFinger, start);
    if (!Frames(1, error)) return false;
    Vec2 at = start;
    float dt = float(kFrameSeconds);
    // At most 4 degrees a frame on the larger axis: a yaw of 90 takes ceil(22.5) = 23 steps of
    // about 3.9. The minimum of 1 avoids a division by zero when both angles are 0.
    int steps = int(std::ceil(std::max(std::abs(yaw), std::abs(pitch)) / 4.f));
    steps = std::max(steps, 1);
    for (int i = 0; i < steps; ++i) {
        // The inverse of speed times frame time: if those multiply to 0.5 degrees per pixel, a
        // step of 3.9 degrees needs 7.8 pixels. A speed of 0 gives no movement on that axis
        // instead of a division by zero. The position is not held to the screen, so a wide turn
        // can run past its edge.
        float dx = body->RotationSpeed > 0 ? yaw / float(steps) / (body->RotationSpeed * dt) : 0;
        float dy = body->RotationSpeedY > 0 ? -pitch / float(steps) / (body->RotationSpeedY * dt) : 0;
        at += Vec2(dx, dy);
        input.FingerMove(kLookFinger, at);
        if (!Frames(1, error)) return false;
    }
    input.FingerUp(kLookFinger);
    return Frames(1, error);
}

// Measures the remaining angle, turns by it and measures again, up to six times. Target, body and
// camera are looked up on each attempt because the frames run by Turn may have removed or replaced
// them.
bool Driver::LookAt(const std::string& name, std::string& error) {
    engine::World& world = _game.GetEngine().GetWorld();
    for (int attempt = 0; attempt < 6; ++attempt) {
        engine::Node* target = FindNode(name);
        auto* body = world.FindObjectOfType<FirstPersonController>();
        engine::Camera* camera = engine::Camera::Main(world);
        if (!target) return error = "look-at: no node \"" + name + "\"", false;
        if (!body || !camera) return error = "look-at: there is no player", false;
        Vec3 to = target->Position() - camera->GetNode().Position();
        Vec3 forward = camera->GetNode().Forward();
        float yaw = SignedAngle(Vec2(to.x, to.z), Vec2(forward.x, forward.z));
        // Negated because positive pitch looks down: a target 1 m away and 1 m higher wants -45.
        float wantPitch = -glm::degrees(std::atan2(to.y, glm::length(Vec2(to.x, to.z))));
        float pitch = wantPitch - body->CameraPitch();
        if (std::abs(yaw) < 2 && std::abs(pitch) < 2) return true;
        if (!Turn(yaw, pitch, error)) return false;
    }
    // Six turns without coming within 2 degrees still count as success, so the script goes on with
    // the nearest view reached.
    return true;
}

// Walks by holding the joystick towards the next corner of a path and correcting it on each pass.
// Ends on arrival, on a blocked way or when the time is up. Target and body are looked up on each
// pass, since a frame may remove them.
bool Driver::WalkTo(const std::string& name, std::string& error) {
    engine::World& world = _game.GetEngine().GetWorld();
    engine::Input& input = _game.GetInput();
    auto* stick = world.FindObjectOfType<VariableJoystick>();
    if (!stick || !stick->background) return error = "walk-to: there is no joystick on screen", false;
    engine::Rect ring = stick->background->ScreenRect();
    Vec2 centre = ring.Center();
    // 45% of the width is 90% of the radius, so the thumb stays inside the ring: a ring 200 wide
    // gives 90 of its 100.
    float reach = ring.Width() * 0.45f;
    bool pressed = false;
    // Does nothing when the finger is already up, so it can be called on any way out. Lifting it
    // takes a frame, which may itself fail.
    auto release = [&]() {
        if (!pressed) return true;
        pressed = false;
        input.FingerUp(kWalkFinger);
        return Frames(1, error);
    };
    // The way there, corner by corner, along the walkable mesh (straight on when there is none).
    std::vector<Vec3> corners;
    std::size_t next = 0;
    // Leaves at least one corner, so corners[next] is valid afterwards. The goal is brought to the
    // body's height and replaces the path's last corner, so the last leg heads for the target
    // itself even where the mesh ends short of it. It is the target's place at planning time;
    // arrival is checked against where it is now.
    auto plan = [&](engine::Node& self, engine::Node& target) {
        corners.clear();
        next = 0;
        Vec3 goal = target.Position();
        goal.y = self.Position().y;
        if (auto* nav = world.GetSystem<engine::Navigation>()) corners = nav->FindPath(self.Position(), goal);
        if (corners.empty()) corners.push_back(goal);
        corners.back() = goal;
    };
    // Far from any real position, so the first check cannot count as being stuck.
    Vec3 lastCheck(1e9f);
    int stuckChecks = 0, replans = 0;
    // Limited by the clock, not by passes: a pass that turns the body runs many frames.
    const double started = _clock.Seconds();
    for (int frame = 0; _clock.Seconds() - started < kWalkLimitSeconds; ++frame) {
        engine::Node* target = FindNode(name);
        auto* body = world.FindObjectOfType<FirstPersonController>();
        if (!target) return error = "walk-to: no node \"" + name + "\"", false;
        if (!body) return error = "walk-to: there is no player", false;
        engine::Node& self = body->GetNode();
        if (corners.empty()) plan(self, *target);
        Vec3 toTarget = target->Position() - self.Position();
        if (glm::length(Vec2(toTarget.x, toTarget.z)) < kArrivalMetres) break;
        Vec3 to = corners[next] - self.Position();
        Vec2 flat(to.x, to.z);
        // A corner within 0.35 m counts as passed. The last one is never skipped, which keeps
        // `next` in range and makes this `continue`, which runs no frame, end.
        if (next + 1 < corners.size() && glm::length(flat) < 0.35f) {
            ++next;
            continue;
        }
        Vec2 forward(self.Forward().x, self.Forward().z);
        float off = SignedAngle(flat, forward);
        // Smaller errors are steered out by pushing the stick sideways, without turning the body.
        if (std::abs(off) > 35) {  // face the way first, with the thumb off the stick
            if (!release() || !Turn(off, 0, error)) return false;
            continue;
        }
        // In the body's own frame: x to the right, y ahead.
        Vec2 local(glm::dot(to, self.Right()), glm::dot(to, self.Forward()));
        // Normalizing a zero vector would give NaN for the finger position, so straight ahead
        // stands in.
        if (glm::length(local) < 1e-4f) local = Vec2(0, 1);
        if (!pressed) {
            // The press gets a frame at the centre before the thumb moves, so the push is measured
            // from there.
            input.FingerDown(kWalkFinger, centre);
            pressed = true;
            if (!Frames(1, error)) return false;
        }
        // A corner 3 m to the right and 4 m ahead becomes (0.6, 0.8); with a reach of 90 the thumb
        // goes 54 across and 72 up from the centre.
        input.FingerMove(kWalkFinger, centre + glm::normalize(local) * reach);
        if (!Frames(1, error)) return false;
        // Every 30th pass asks whether the body has moved 5 cm since the last check. Four such
        // failures in a row call for a new path; two new paths are allowed, and the third time the
        // walk gives up.
        if (frame % 30 == 0) {
            stuckChecks = glm::length(self.Position() - lastCheck) < 0.05f ? stuckChecks + 1 : 0;
            lastCheck = self.Position();
            if (stuckChecks >= 4) {
                if (++replans > 2) {
                    release();
                    return error = "walk-to: the way to \"" + name + "\" is blocked", false;
                }
                // An empty list makes the next pass plan again from where the body now stands.
                corners.clear();
                stuckChecks = 0;
            }
        }
    }
    // Reached on arrival and when the time is up; the distance check below tells them apart, with
    // 1.35 m allowed instead of 0.9 for movement after the stick is let go.
    if (!release()) return false;
    engine::Node* target = FindNode(name);
    auto* body = world.FindObjectOfType<FirstPersonController>();
    if (target && body) {
        Vec3 to = target->Position() - body->GetNode().Position();
        if (glm::length(Vec2(to.x, to.z)) >= kArrivalMetres * 1.5f)
            return error = "walk-to: did not reach \"" + name + "\" in time", false;
    }
    return Frames(20, error);  // let the body come to rest
}

bool Driver::Shot(const std::string& path, std::string& error) {
    engine::Screen& screen = _game.GetScreen();
    // Asks for drawing for this one frame and is reset before the result is looked at, so a failed
    // frame does not leave it on.
    screen.drawThisFrame = true;
    bool ok = Frames(1, error);
    screen.drawThisFrame = false;
    if (!ok) return false;
    auto* renderer = _game.GetEngine().GetWorld().GetSystem<engine::Renderer>();
    if (!renderer) return error = "shot: nothing draws", false;
    if (!engine::WritePng(renderer->ReadScreen(), path)) return error = "shot: cannot write " + path, false;
    return true;
}

// Prints the visible labels as one line of JSON, each rect as x, y, width and height. Starting
// from an array makes a screen without labels print [].
void Driver::Texts() {
    auto* ui = _game.GetEngine().GetWorld().GetSystem<engine::UiSystem>();
    engine::Json list = engine::Json::array();
    if (ui)
        for (auto& label : ui->VisibleLabels())
            list.push_back({{"text", label.text},
                            {"node", label.node},
                            {"rect", {label.rect.min.x, label.rect.min.y, label.rect.size.x, label.rect.size.y}}});
    _out << list.dump() << "\n";
    // Flushed so that a program reading the output gets the line at once.
    _out.flush();
}

}  // namespace drive
