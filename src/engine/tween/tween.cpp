// The handles: every call goes to the core when it still exists.
#include "engine/tween/tween.h"

#include "engine/tween/tween_core.h"
#include "engine/tween/tweens.h"

namespace engine {

using detail::SequenceCore;
using detail::TweenAccess;

namespace {
SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<SequenceCore*>(core.get());  // only MakeSequence makes a Sequence handle
}
}  // namespace

// Like the setters below, holds the core while writing to it; on an empty handle it does nothing
// and still returns the handle, so a chain goes on.
Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto c = _core.lock()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // SequenceCore::Add counts the delay into the sequence's length, so a delay set after joining
    // does not lengthen it.
    if (auto c = _core.lock()) c->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto c = _core.lock()) {
        // Leaves either -1 for endless or a count of at least 1; 0 becomes 1.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto c = _core.lock()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = _core.lock()) c->relative = relative;
    return *this;
}

Tween& Tween::From() {
    if (auto c = _core.lock()) c->from = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // There is one slot per event, so a second call replaces the first callback. Goto runs this
    // one right after Startup.
    if (auto c = _core.lock()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = _core.lock()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = _core.lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = _core.lock()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the core alive while Kill runs callbacks that may drop other
    // references to it.
    if (auto c = _core.lock(); c && !c->nested) c->Kill(complete);
}

void Tween::Pause() {
    // Advance checks this flag; Goto, through which a sequence drives its parts, does not. Pausing
    // one part therefore does not hold it back.
    if (auto c = _core.lock()) c->paused = true;
}

void Tween::Play() {
    if (auto c = _core.lock()) c->paused = false;
}

bool Tween::IsActive() const {
    auto c = _core.lock();
    // A killed core can outlive its end while something still holds it, so a successful lock is
    // not enough.
    return c && !c->killed;
}

bool Tween::IsPlaying() const {
    auto c = _core.lock();
    // Also true while the tween is still waiting out its delay.
    return c && !c->killed && !c->paused;
}

float Tween::Duration() const {
    auto c = _core.lock();
    return c ? c->duration : 0.f;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto c = TweenAccess::Core(*this);
    // Span is read before Add lengthens the timeline, so on one that ends at 1.5 the tween is
    // placed at 1.5.
    if (auto part = TweenAccess::Core(tween); c && part) AsSequence(c)->Add(part, AsSequence(c)->Span());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto c = TweenAccess::Core(*this);
    // LastStart is a place before any delay: next to a tween placed at 2 with a delay of 0.5, the
    // new one is placed at 2.
    if (auto part = TweenAccess::Core(tween); c && part) AsSequence(c)->Add(part, AsSequence(c)->LastStart());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    auto c = TweenAccess::Core(*this);
    // Place records this as the last start, so a Join after it lines up with the inserted tween.
    if (auto part = TweenAccess::Core(tween); c && part) AsSequence(c)->Add(part, std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto c = TweenAccess::Core(*this)) AsSequence(c)->Extend(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto c = TweenAccess::Core(*this)) AsSequence(c)->Shift(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto c = TweenAccess::Core(*this)) AsSequence(c)->AddCallback(std::move(callback), AsSequence(c)->Span());
    return *this;
}

// The system gets the sequence while it is still empty. Parts have to be added before it starts,
// after which Accepting refuses them.
Sequence MakeSequence() {
    auto core = std::make_shared<SequenceCore>();
    Tweens::Current().Adopt(core);
    return TweenAccess::MakeSequence(std::move(core));
}

int KillTweensOf(const Object& target, bool complete) {
    // Current throws when no system is running; Find gives null instead, and the count is then 0.
    Tweens* tweens = Tweens::Find();
    return tweens ? tweens->KillAllOf(target, complete) : 0;
}

}  // namespace engine
