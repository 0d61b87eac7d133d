/*
 * Queues raw events as they arrive; once a frame, PollInput plays them into the touch, key, wheel
 * and text state that callers read. The event methods change only the queue, so that state holds
 * still between polls. A finger event may be put back for the next poll when its finger has
 * already changed phase, while key, wheel, text and hover events apply in the poll that reads
 * them.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::FingerDown(std::int32_t id, Vec2 p) { _queue.push_back({Kind::Down, id, p, {}, 0}); }
void Input::FingerMove(std::int32_t id, Vec2 p) { _queue.push_back({Kind::Move, id, p, {}, 0}); }
void Input::FingerUp(std::int32_t id) { _queue.push_back({Kind::Up, id, {}, {}, 0}); }
void Input::FingerCancel(std::int32_t id) { _queue.push_back({Kind::Cancel, id, {}, {}, 0}); }
void Input::KeyDown(const std::string& key) { _queue.push_back({Kind::KeyDown, 0, {}, key, 0}); }
void Input::KeyUp(const std::string& key) { _queue.push_back({Kind::KeyUp, 0, {}, key, 0}); }
void Input::Wheel(float lines) { _queue.push_back({Kind::Wheel, 0, {}, {}, lines}); }
void Input::Text(const std::string& utf8) { _queue.push_back({Kind::Text, 0, {}, utf8, 0}); }
void Input::MouseMove(Vec2 p) { _queue.push_back({Kind::Hover, kMouseFinger, p, {}, 0}); }

// Only queues the endings, behind events already waiting, so they show no sooner than the next
// PollInput. Neither _touches nor _held changes while it is being walked.
void Input::ReleaseAll() {
    for (auto& t : _touches)
        if (!t.Finished()) FingerCancel(t.fingerId);
    for (auto& key : _held) KeyUp(key);
}

// Also finds a touch that ended this frame. The pointer goes into _touches, so it must not be kept
// past the next PollInput, which adds and removes elements.
const Touch* Input::FindTouch(std::int32_t fingerId) const {
    for (auto& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::PollInput() {
    // Fingers that ended last frame are gone; the rest stand still until an event moves them.
    std::erase_if(_touches, [](const Touch& t) { return t.Finished(); });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    _pressed.clear();
    _pressedOrder.clear();
    _wheel = 0;
    _text.clear();

    // Each finger changes phase at most once a frame, so that every began and ended is seen by someone;
    // the rest of its events wait for the next frame.
    std::set<std::int32_t> changed;
    // Down, Move and Up queued together for a new finger take three polls: Began, then Moved, then
    // Ended.
    std::deque<Event> later;
    while (!_queue.empty()) {
        Event e = std::move(_queue.front());
        _queue.pop_front();
        auto find = [&]() -> Touch* {
            for (auto& t : _touches)
                if (t.fingerId == e.id) return &t;
            return nullptr;
        };
        switch (e.kind) {
            case Kind::Down: {
                if (changed.count(e.id) || find()) {
                    if (find() && !changed.count(e.id)) {  // a down for a finger already down: end the old one
                        find()->phase = TouchPhase::Canceled;
                        changed.insert(e.id);
                    }
                    later.push_back(std::move(e));
                    break;
                }
                _touches.push_back({e.id, e.position, Vec2(0), TouchPhase::Began});
                changed.insert(e.id);
                if (e.id == kMouseFinger) {
                    _mouse = e.position;
                    _hasMouse = true;
                }
                break;
            }
            case Kind::Move: {
                Touch* t = find();
                if (!t || t->Finished()) break;
                // Moves within one poll merge: from (10, 10) to (14, 10) and then (14, 13), the
                // delta is (4, 3). A move that follows another phase change, such as Began, has to
                // wait.
                if (changed.count(e.id) && t->phase != TouchPhase::Moved) {
                    later.push_back(std::move(e));
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (e.id == kMouseFinger) {
                    _mouse = e.position;
                    _hasMouse = true;
                }
                t->phase = TouchPhase::Moved;
                changed.insert(e.id);
                break;
            }
            case Kind::Up:
            case Kind::Cancel: {
                Touch* t = find();
                if (!t || t->Finished()) break;
                if (changed.count(e.id)) {
                    later.push_back(std::move(e));
                    break;
                }
                // An up or cancel event carries no position, so the touch keeps its last one, with
                // a zero delta.
                t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                changed.insert(e.id);
                break;
            }
            case Kind::KeyDown:
                // A repeat while the key is held is not a new press. KeyUp leaves _pressed alone,
                // so a key tapped within one frame still reads as pressed though no longer held.
                if (!_held.count(e.text)) {
                    _held.insert(e.text);
                    _pressed.insert(e.text);
                }
                _pressedOrder.push_back(e.text);  // repeats count for text editing
                break;
            case Kind::KeyUp:
                _held.erase(e.text);
                break;
            case Kind::Wheel:
                _wheel += e.amount;
                break;
            case Kind::Text:
                _text += e.text;
                break;
            case Kind::Hover:
                _mouse = e.position;
                _hasMouse = true;
                break;
        }
    }
    // The old queue is empty by now, so this overwrites nothing, and deferred events go ahead of
    // those queued before the next poll.
    _queue = std::move(later);
}

}  // namespace engine
