/*
 * Adds steps to a sequence through its weakly held TweenPool: Append and Join both go through Add,
 * while AppendInterval calls the pool itself. Failures are logged and the sequence is still
 * returned, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"

namespace engine {

void Sequence::Add(const Tween& tween, bool join) {
    const std::shared_ptr<TweenPool> pool = pool_.lock();
    if (!pool) {
        Log::Error("tween: cannot add a tween to a sequence: the sequence has ended");
        return;
    }
    // An empty tween locks to null, which cannot equal the live pool.
    if (tween.pool_.lock() != pool) {
        Log::Error("tween: cannot add a tween to a sequence: the tween is empty or belongs to another engine");
        return;
    }
    pool->Append(id(), tween.id(), join);
}

Sequence& Sequence::Append(const Tween& tween) {
    Add(tween, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Add(tween, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const std::shared_ptr<TweenPool> pool = pool_.lock())
        pool->AppendInterval(id(), seconds);
    else
        Log::Error("tween: cannot add an interval to a sequence: the sequence has ended");
    return *this;
}

}  // namespace engine
