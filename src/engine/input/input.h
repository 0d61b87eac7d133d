// Touches, keys, wheel and typed text for one frame. The window (or the test driver) queues raw events at any
// time; the Input step at the start of a frame turns them into this frame's state. Positions are in window
// pixels from the bottom-left corner, y up. On a desktop the mouse is finger kMouseFinger.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/loop/engine.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int32_t fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    bool Finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

constexpr std::int32_t kMouseFinger = 1000;

class Input final : public System {
public:
    // ---- raw events, queued
    void FingerDown(std::int32_t id, Vec2 position);
    void FingerMove(std::int32_t id, Vec2 position);
    void FingerUp(std::int32_t id);
    // The system took the finger away (a gesture, a lost window): it ends as canceled.
    void FingerCancel(std::int32_t id);
    // Key names are lower case: "w", "a", "left", "space", "escape", "return", "backspace", "left shift".
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void Wheel(float lines);
    // The mouse moved with no button held (the wheel scrolls what lies under it).
    void MouseMove(Vec2 position);
    void Text(const std::string& utf8);
    // Ends every finger and releases every key (focus lost).
    void ReleaseAll();

    // ---- this frame
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindTouch(std::int32_t fingerId) const;
    bool IsKeyHeld(const std::string& key) const { return _held.count(key) > 0; }
    bool WasKeyPressed(const std::string& key) const { return _pressed.count(key) > 0; }
    float WheelDelta() const { return _wheel; }
    // Where the mouse last was (moved, pressed or dragged); HasMousePosition is false until it is known.
    bool HasMousePosition() const { return _hasMouse; }
    Vec2 MousePosition() const { return _mouse; }
    const std::string& TypedText() const { return _text; }
    // Keys pressed this frame that edit text: "backspace", "delete", "left", "right", "return", "home", "end".
    const std::vector<std::string>& PressedKeys() const { return _pressedOrder; }

    void PollInput() override;

private:
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel, Text, Hover };
    struct Event {
        Kind kind;
        std::int32_t id = 0;
        Vec2 position{0};
        std::string text;
        float amount = 0;
    };
    std::deque<Event> _queue;
    std::vector<Touch> _touches;
    std::set<std::string> _held;
    std::set<std::string> _pressed;
    std::vector<std::string> _pressedOrder;
    float _wheel = 0;
    std::string _text;
    Vec2 _mouse{0};
    bool _hasMouse = false;
};

}  // namespace engine
