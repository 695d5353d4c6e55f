/*
 * Implements the tween handle, which keeps an id and a weak pointer to the pool and looks its
 * record up again on each call. Once the pool is gone or the tween is no longer active there is no
 * record; setters then change nothing but still return the handle, so chains keep working.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/tween/TweenPool.h"

namespace engine {

TweenRecord* Tween::Record() const {
    // The pool belongs to the tween system, which outlives this call.
    const std::shared_ptr<TweenPool> pool = pool_.lock();
    return pool ? pool->FindActive(id_) : nullptr;
}

bool Tween::IsActive() const { return Record() != nullptr; }

void Tween::Kill(bool complete) {
    if (const std::shared_ptr<TweenPool> pool = pool_.lock()) pool->Kill(id_, complete);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record()) {
        // Any negative count is stored as -1, and 0 is raised to 1.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The finite check is needed because infinity would pass through std::max as a delay that
    // never runs out.
    if (TweenRecord* r = Record()) r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenRecord* r = Record()) r->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenRecord* r = Record()) r->target = target;
    return *this;
}

Tween& Tween::SetLink(const Component* owner) {
    if (TweenRecord* r = Record()) {
        r->link = owner;
        // Null removes the link; linked records separately that an owner was given.
        r->linked = owner != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (TweenRecord* r = Record()) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

}  // namespace engine
