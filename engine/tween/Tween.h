#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Component;
class TweenPool;
struct TweenRecord;

// A handle to a running tween (or sequence). Copies refer to the same tween. It knows
// the tween by id, so it stays safe to use after the tween ended, was killed or its
// engine went: IsActive() is then false and every other call does nothing.
//
// Setters return the handle so they chain, and take effect until the tween starts
// (its first frame); SetEase and the callbacks also take effect later.
class Tween {
public:
    Tween() = default;
    Tween(std::weak_ptr<TweenPool> pool, std::uint64_t id) : pool_(std::move(pool)), id_(id) {}

    // Playing (or waiting to start) and neither completed nor killed.
    bool IsActive() const;
    // Without `complete` the value stays where it is and OnComplete is not called; with
    // it the value jumps to the end (endless loops: the end of the current loop) and
    // OnComplete runs.
    void Kill(bool complete = false);

    Tween& SetEase(Ease ease);
    // loops: the number of plays, -1 for endless (0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // true: runs on unscaled time, so it goes on while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // What TweenSystem::Kill(target) and DOKill find it by.
    Tween& SetTarget(const void* target);
    // Killed, without writing, once `owner` is destroyed (Transform shortcuts link
    // to their transform themselves).
    Tween& SetLink(const Component* owner);
    // When it starts playing, after its delay.
    Tween& OnStart(Callback callback);
    // When it reaches its end; not when it is killed without completing.
    Tween& OnComplete(Callback callback);

    std::uint64_t id() const { return id_; }

private:
    friend class Sequence;
    TweenRecord* Record() const;  // null once the tween has ended

    std::weak_ptr<TweenPool> pool_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
