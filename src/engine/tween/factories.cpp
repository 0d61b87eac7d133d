// The tween factories: node transforms, jumps and values through getters and setters.
#include <cmath>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_core.h"

namespace engine {

using detail::TweenAccess;
using detail::ValueCore;

namespace {

// The returned handle holds only a weak reference, so the system has to keep the core alive. Adopt
// must come before the move, which leaves `core` empty.
template <class T>
Tween StartValue(const Object& target, std::function<T()> getter, T start, std::function<void(T)> setter, T goal,
                 float seconds) {
    auto core = std::make_shared<ValueCore<T>>(target, std::move(getter), start, std::move(setter), goal, seconds);
    Tweens::Current().Adopt(core);
    return TweenAccess::MakeTween(std::move(core));
}

// Moves to a point in hops: the straight path eased, and a parabola per hop on top of it.
class JumpCore final : public detail::EasedCore {
public:
    // The hop count is raised to at least 1, so 0 or a negative count still gives one arc.
    JumpCore(Node& node, Vec3 goal, float power, int jumps, float seconds)
        : _node(&node), _goal(goal), _power(power), _jumps(std::max(jumps, 1)) {
        duration = seconds;
    }
    bool Alive() const override { return bool(_node); }
    bool Targets(const Object* target) const override { return _node.Get() == target; }

protected:
    // Goto calls this once, so the start is where the node stands at that moment, not where it
    // stood when Jump was called. The offset is resolved before the swap: from x = 1 with a
    // relative goal of 2 the end is 3, and with `from` the node travels from 3 back to 1.
    bool Startup() override {
        if (!_node) return false;
        _start = _node->Position();
        _end = relative ? _start + _goal : _goal;
        if (from) std::swap(_start, _end);
        return true;
    }
    bool Apply(float eased) override {
        Node* node = _node.Get();
        if (!node) return false;
        // The straight path takes the eased value unclamped, so a Back curve can carry the node
        // past the goal; only the hop count below is clamped.
        Vec3 p = _start + (_end - _start) * eased;
        float hops = std::clamp(eased, 0.f, 1.f) * float(_jumps);
        float hop = hops >= float(_jumps) ? 0.f : hops - std::floor(hops);
        // hop is the share of the current hop, and 4 * hop * (1 - hop) is 0 at its ends and 1 in
        // the middle. With power 2, 3 jumps and eased 0.5, hops is 1.5, hop is 0.5 and the node
        // rises by 2.
        p.y += 4 * _power * hop * (1 - hop);
        node->SetPosition(p);
        return true;
    }

private:
    // Weak, so Startup and Apply can notice that the node has gone and return false, which Goto
    // passes on.
    Weak<Node> _node;
    Vec3 _goal, _start{0}, _end{0};
    float _power;
    int _jumps;
};

}  // namespace

// The lambdas hold a raw pointer that is valid only while the node lives, which is why the node is
// also passed as the target. The empty start value is a filler, as the getter reads the real one.
// The other node factories follow the same pattern.
Tween Move(Node& node, Vec3 position, float seconds) {
    Node* n = &node;
    return StartValue<Vec3>(
        node, [n] { return n->Position(); }, {}, [n](Vec3 v) { n->SetPosition(v); }, position, seconds);
}

Tween LocalMove(Node& node, Vec3 localPosition, float seconds) {
    Node* n = &node;
    return StartValue<Vec3>(
        node, [n] { return n->LocalPosition(); }, {}, [n](Vec3 v) { n->SetLocalPosition(v); }, localPosition, seconds);
}

Tween Jump(Node& node, Vec3 position, float power, int jumps, float seconds) {
    auto core = std::make_shared<JumpCore>(node, position, power, jumps, seconds);
    Tweens::Current().Adopt(core);
    return TweenAccess::MakeTween(std::move(core));
}

Tween Scale(Node& node, Vec3 localScale, float seconds) {
    Node* n = &node;
    return StartValue<Vec3>(
        node, [n] { return n->LocalScale(); }, {}, [n](Vec3 v) { n->SetLocalScale(v); }, localScale, seconds);
}

Tween Scale(Node& node, float localScale, float seconds) { return Scale(node, Vec3(localScale), seconds); }

Tween Rotate(Node& node, Quat rotation, float seconds) {
    Node* n = &node;
    return StartValue<Quat>(
        node, [n] { return n->Rotation(); }, {}, [n](Quat q) { n->SetRotation(q); }, rotation, seconds);
}

// The angles become one rotation before the tween begins, so 360 degrees about an axis is the same
// goal as 0 and gives no full turn.
Tween Rotate(Node& node, Vec3 eulerDegrees, float seconds) { return Rotate(node, FromEuler(eulerDegrees), seconds); }

Tween LocalRotate(Node& node, Quat rotation, float seconds) {
    Node* n = &node;
    return StartValue<Quat>(
        node, [n] { return n->LocalRotation(); }, {}, [n](Quat q) { n->SetLocalRotation(q); }, rotation, seconds);
}

Tween LocalRotate(Node& node, Vec3 eulerDegrees, float seconds) {
    return LocalRotate(node, FromEuler(eulerDegrees), seconds);
}

// The goal also fills the start parameter, because a T is needed there; the getter supplies the
// real start.
template <class T>
Tween To(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T goal, float seconds) {
    return StartValue<T>(target, std::move(getter), goal, std::move(setter), goal, seconds);
}

template <class T>
Tween Value(const Object& target, T from, T to, float seconds, std::function<void(T)> setter) {
    return StartValue<T>(target, nullptr, from, std::move(setter), to, seconds);
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated below. A new value type needs its own line.
#define QV_TWEEN_VALUE_TYPE(T)                                                                 \
    template Tween To<T>(const Object&, std::function<T()>, std::function<void(T)>, T, float); \
    template Tween Value<T>(const Object&, T, T, float, std::function<void(T)>);
QV_TWEEN_VALUE_TYPE(float)
QV_TWEEN_VALUE_TYPE(Vec2)
QV_TWEEN_VALUE_TYPE(Vec3)
QV_TWEEN_VALUE_TYPE(Color)
#undef QV_TWEEN_VALUE_TYPE

}  // namespace engine
