#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a sequence: tweens and intervals played one after another on one
// timeline. Build it before its first frame; the tweens in it then belong to it: they
// start when the sequence reaches them (capturing their start values then), run on the
// sequence's clock (their own SetUpdate does not count), their delays and loops count as
// they are when the sequence starts, and an endless one plays once. A step killed on
// its own (or by its target) is skipped and the sequence goes on. A Sequence is a Tween,
// so it can be kept, killed and appended to another sequence like one.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the previous step.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);

    // Tween's setters, returning the sequence so chains go on.
    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetUpdate(bool unscaledTime) { return Self(Tween::SetUpdate(unscaledTime)); }
    Sequence& SetTarget(const void* target) { return Self(Tween::SetTarget(target)); }
    Sequence& SetLink(const Component* owner) { return Self(Tween::SetLink(owner)); }
    Sequence& OnStart(Callback callback) { return Self(Tween::OnStart(std::move(callback))); }
    Sequence& OnComplete(Callback callback) { return Self(Tween::OnComplete(std::move(callback))); }

private:
    Sequence& Self(Tween&) { return *this; }
    void Add(const Tween& tween, bool join);
};

}  // namespace engine
