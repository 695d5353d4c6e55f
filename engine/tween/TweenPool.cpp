#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Frame steps are floats: 18 steps of 1/60 s should end a 0.3 s tween, not miss it by a rounding.
constexpr double kTimeEpsilon = 1e-5;

// Holds off freeing records while callbacks may still be running above us.
class BusyScope {
public:
    explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
    ~BusyScope() { --busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& busy_;
};

}  // namespace

TweenPool::TweenPool() { Grow(); }
TweenPool::~TweenPool() = default;

// ---- making and finding ------------------------------------------------------

void TweenPool::Grow() {
    const std::uint32_t first = slotCount_;
    auto block = std::make_unique<TweenRecord[]>(kBlockSize);
    for (std::uint32_t i = 0; i < kBlockSize; ++i) block[i].steps.reserve(kStepsReserved);
    blocks_.push_back(std::move(block));
    slotCount_ += kBlockSize;
    generations_.resize(slotCount_, 1);
    // Freeing happens inside updates, which must not allocate; nor may the lists of ids.
    free_.reserve(slotCount_);
    active_.reserve(slotCount_);
    pending_.reserve(slotCount_);
    // Lowest slot on top: records are taken in slot order, freed ones first.
    for (std::uint32_t slot = slotCount_; slot > first; --slot) free_.push_back(slot - 1);
}

std::uint32_t TweenPool::NewRecord(TweenRecord::Kind kind) {
    if (free_.empty()) Grow();
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    TweenRecord& r = At(slot);
    r.Reset();
    r.id = (static_cast<std::uint64_t>(generations_[slot]) << 32) | slot;
    r.serial = nextSerial_++;
    r.kind = kind;
    pending_.push_back(r.id);
    return slot;
}

void TweenPool::SetDuration(TweenRecord& r, float duration) {
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
}

std::uint64_t TweenPool::AddTweener(std::unique_ptr<TweenPlugin> plugin, float duration) {
    TweenRecord& r = At(NewRecord(TweenRecord::Kind::Tweener));
    r.plugin.Adopt(std::move(plugin));
    SetDuration(r, duration);
    return r.id;
}

std::uint64_t TweenPool::AddSequence() {
    TweenRecord& r = At(NewRecord(TweenRecord::Kind::Sequence));
    r.ease = Ease::Linear;  // a sequence's own timeline runs evenly unless asked otherwise
    return r.id;
}

const TweenRecord* TweenPool::FindLive(std::uint64_t id) const {
    if (id == 0) return nullptr;
    const std::uint32_t slot = SlotOf(id);
    if (slot >= slotCount_) return nullptr;
    const TweenRecord& r = At(slot);
    return r.id == id ? &r : nullptr;
}

TweenRecord* TweenPool::FindLive(std::uint64_t id) {
    return const_cast<TweenRecord*>(static_cast<const TweenPool&>(*this).FindLive(id));
}

TweenRecord* TweenPool::FindActive(std::uint64_t id) {
    TweenRecord* r = FindLive(id);
    return r && !r->dead ? r : nullptr;
}

bool TweenPool::IsActive(std::uint64_t id) const {
    const TweenRecord* r = FindLive(id);
    return r && !r->dead;
}

int TweenPool::ActiveCount() const {
    int n = 0;
    for (std::uint32_t slot = 0; slot < slotCount_; ++slot)
        if (At(slot).id != 0 && !At(slot).dead) ++n;
    return n;
}

// ---- sequences -----------------------------------------------------------------

bool TweenPool::Append(std::uint64_t sequence, std::uint64_t child, bool join) {
    TweenRecord* s = FindActive(sequence);
    TweenRecord* c = FindActive(child);
    const char* error = nullptr;
    if (!s || s->kind != TweenRecord::Kind::Sequence)
        error = "the sequence has ended";
    else if (s->started)
        error = "the sequence has already started";
    else if (!c)
        error = "the tween has ended";
    else if (c->started || c->delayElapsed > 0)
        error = "the tween has already started";
    else if (c->parent != TweenRecord::kNoParent)
        error = "the tween is already in a sequence";
    else {
        // A sequence cannot contain itself.
        for (std::int64_t up = static_cast<std::int64_t>(SlotOf(sequence)); up != TweenRecord::kNoParent;
             up = At(static_cast<std::uint32_t>(up)).parent)
            if (static_cast<std::uint32_t>(up) == SlotOf(child)) error = "a sequence cannot contain itself";
    }
    if (error) {
        Log::Error(std::string("tween: cannot add a tween to a sequence: ") + error);
        return false;
    }
    c->parent = static_cast<std::int64_t>(SlotOf(sequence));
    TweenRecord::Step step;
    step.slot = SlotOf(child);
    step.joined = join;
    s->steps.push_back(step);
    return true;
}

bool TweenPool::AppendInterval(std::uint64_t sequence, float seconds) {
    TweenRecord* s = FindActive(sequence);
    if (!s || s->kind != TweenRecord::Kind::Sequence || s->started) {
        Log::Error(!s || s->kind != TweenRecord::Kind::Sequence
                       ? "tween: cannot add an interval to a sequence: the sequence has ended"
                       : "tween: cannot add an interval to a sequence: the sequence has already started");
        return false;
    }
    TweenRecord::Step step;
    step.isInterval = true;
    step.interval = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    s->steps.push_back(step);
    return true;
}

void TweenPool::LayOut(TweenRecord& r) {
    r.laidOut = true;
    double cursor = 0;
    double lastStart = 0;
    for (TweenRecord::Step& step : r.steps) {
        if (step.isInterval) {
            step.start = lastStart = cursor;
            cursor += step.interval;
            continue;
        }
        TweenRecord& c = At(step.slot);
        if (c.loops < 0) c.loops = 1;  // an endless tween would keep the sequence from ever ending
        if (c.kind == TweenRecord::Kind::Sequence && !c.laidOut) LayOut(c);
        step.start = step.joined ? lastStart : cursor;
        lastStart = step.start;
        cursor = std::max(cursor, step.start + c.delay + FullDuration(c));
    }
    r.duration = static_cast<float>(cursor);
}

// ---- timing ----------------------------------------------------------------------

double TweenPool::FullDuration(const TweenRecord& r) const {
    if (r.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(r.duration) * r.loops;
}

long long TweenPool::LoopOf(const TweenRecord& r, double position) const {
    if (r.duration <= 0) return r.loops > 0 ? r.loops - 1 : 0;
    if (r.loops > 0 && position >= FullDuration(r)) return r.loops - 1;
    return static_cast<long long>(std::floor(position / r.duration));
}

double TweenPool::LoopTime(const TweenRecord& r, double position) const {
    const long long loop = LoopOf(r, position);
    double local = r.duration;
    if (r.duration > 0 && !(r.loops > 0 && position >= FullDuration(r)))
        local = position - static_cast<double>(loop) * r.duration;
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) local = r.duration - local;
    return local;
}

float TweenPool::Progress(const TweenRecord& r, double position) const {
    if (r.duration <= 0) return r.loopType == LoopType::Yoyo && LoopOf(r, position) % 2 == 1 ? 0.0f : 1.0f;
    return static_cast<float>(LoopTime(r, position) / r.duration);
}

double TweenPool::TimelineAt(const TweenRecord& r, double position) const {
    const double local = LoopTime(r, position);
    // Kept in double when even: steps must start exactly where the timeline says.
    if (r.ease == Ease::Linear || r.duration <= 0) return local;
    const float eased = std::clamp(EvaluateEase(r.ease, static_cast<float>(local / r.duration)), 0.0f, 1.0f);
    return static_cast<double>(r.duration) * eased;
}

double TweenPool::LoopStartTimeline(const TweenRecord& r, long long loop) const {
    return r.loopType == LoopType::Yoyo && loop % 2 == 1 ? r.duration : 0.0;
}

double TweenPool::LoopEndTimeline(const TweenRecord& r, long long loop) const {
    return r.loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : r.duration;
}

// ---- running -------------------------------------------------------------------

void TweenPool::Update(float dt, float unscaledDt) {
    {
        BusyScope busy(busy_);
        active_.insert(active_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        // Tweens made by callbacks during this pass wait in pending_ for the next frame.
        const size_t count = active_.size();
        for (size_t i = 0; i < count; ++i) {
            TweenRecord* r = FindLive(active_[i]);
            if (!r || r->dead || r->parent != TweenRecord::kNoParent) continue;
            AdvanceRoot(*r, r->unscaled ? unscaledDt : dt);
        }
    }
    if (busy_ == 0) Reclaim();
}

void TweenPool::AdvanceRoot(TweenRecord& r, float dt) {
    // No time, no change: a frame at time scale 0 neither starts nor ends anything.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    if (!LinkAlive(r)) return;
    double step = dt;
    if (!r.started) {
        if (r.delayElapsed < r.delay) {
            r.delayElapsed += dt;
            if (r.delayElapsed + kTimeEpsilon < r.delay) return;
            step = std::max(0.0, static_cast<double>(r.delayElapsed) - r.delay);
        }
        Startup(r);
        if (r.dead) return;
    }
    const double full = FullDuration(r);
    double to = r.position + step;
    if (to + kTimeEpsilon >= full) to = full;
    Goto(r, to);
    if (r.dead || r.position < full) return;
    MarkDead(r);
    r.atEnd = true;
    Call(r.onComplete, "completion");
}

bool TweenPool::LinkAlive(TweenRecord& r) {
    if (!r.linked || Alive(r.link)) return true;
    MarkDead(r);
    return false;
}

void TweenPool::Startup(TweenRecord& r) {
    r.started = true;
    r.beforeStart = false;
    if (r.kind == TweenRecord::Kind::Tweener) {
        try {
            if (r.plugin) r.plugin->Capture();
        } catch (const std::exception& e) {
            Log::Error(std::string("tween: reading the start value failed: ") + e.what());
            MarkDead(r);
            return;
        }
    } else if (!r.laidOut) {
        LayOut(r);
    }
    Call(r.onStart, "start");
}

void TweenPool::Goto(TweenRecord& r, double position) {
    if (r.dead) return;
    position = std::clamp(position, 0.0, FullDuration(r));
    const double from = r.position;
    r.position = position;
    r.beforeStart = false;
    if (r.kind == TweenRecord::Kind::Tweener) {
        ApplyTweener(r, Progress(r, position));
        return;
    }
    if (r.duration > 0) {
        // Each loop boundary crossed: finish the loop, then go to where the next begins.
        // Loops skipped whole in one step are not played out.
        long long a = LoopOf(r, from);
        const long long b = LoopOf(r, position);
        if (b - a > 1) a = b - 1;
        if (a - b > 1) a = b + 1;
        for (; a < b && !r.dead; ++a) {
            DriveTimeline(r, LoopEndTimeline(r, a));
            DriveTimeline(r, LoopStartTimeline(r, a + 1));
        }
        for (; a > b && !r.dead; --a) {
            DriveTimeline(r, LoopStartTimeline(r, a));
            DriveTimeline(r, LoopEndTimeline(r, a - 1));
        }
    }
    DriveTimeline(r, TimelineAt(r, position));
}

void TweenPool::GotoEndOfLoop(TweenRecord& r) {
    const long long loop = LoopOf(r, r.position);
    if (r.kind == TweenRecord::Kind::Tweener) {
        ApplyTweener(r, r.loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f);
        return;
    }
    DriveTimeline(r, LoopEndTimeline(r, loop));
}

void TweenPool::ApplyTweener(TweenRecord& r, float progress) {
    if (r.dead || !r.plugin) return;
    try {
        r.plugin->Apply(progress, r.ease);
    } catch (const std::exception& e) {
        Log::Error(std::string("tween: writing the value failed: ") + e.what());
        MarkDead(r);
    }
}

void TweenPool::DriveTimeline(TweenRecord& r, double timeline) {
    if (r.dead) return;
    const bool forward = timeline >= r.timeline;
    r.timeline = timeline;
    // Forward in step order, backward in reverse, so that the earliest step has the
    // last word on a shared value when a sequence rewinds.
    const size_t n = r.steps.size();
    for (size_t k = 0; k < n && !r.dead; ++k) DriveStep(r, r.steps[forward ? k : n - 1 - k], timeline);
}

void TweenPool::DriveStep(TweenRecord& sequence, const TweenRecord::Step& step, double timeline) {
    if (step.isInterval) return;
    TweenRecord& c = At(step.slot);
    if (c.dead) return;
    const double start = step.start + c.delay;
    const double full = FullDuration(c);
    const bool reached = timeline > start + kTimeEpsilon || (full <= 0 && timeline + kTimeEpsilon >= start);
    if (!reached) {
        if (c.started && !c.beforeStart && LinkAlive(c)) Rewind(c);
        return;
    }
    double position = std::min(timeline - start, full);
    if (position + kTimeEpsilon >= full) position = full;
    if (c.started && !c.beforeStart && position == c.position) return;
    if (!LinkAlive(c)) return;
    if (!c.started) {
        Startup(c);
        if (c.dead || sequence.dead) return;
    }
    Goto(c, position);
    if (c.dead || sequence.dead) return;
    if (position < full) {
        c.atEnd = false;
    } else if (!c.atEnd) {
        c.atEnd = true;
        Call(c.onComplete, "completion");
    }
}

void TweenPool::Rewind(TweenRecord& r) {
    r.beforeStart = true;
    r.atEnd = false;
    r.position = 0;
    if (r.kind == TweenRecord::Kind::Tweener)
        ApplyTweener(r, 0.0f);
    else
        DriveTimeline(r, 0.0);
}

// ---- ending ----------------------------------------------------------------------

void TweenPool::Complete(TweenRecord& r) {
    if (r.dead || !LinkAlive(r)) return;
    if (!r.started) {
        Startup(r);
        if (r.dead) return;
    }
    if (r.loops < 0)
        GotoEndOfLoop(r);
    else
        Goto(r, FullDuration(r));
    if (r.dead) return;
    MarkDead(r);
    r.atEnd = true;
    Call(r.onComplete, "completion");
}

void TweenPool::MarkDead(TweenRecord& r) {
    r.dead = true;
    for (const TweenRecord::Step& step : r.steps)
        if (!step.isInterval && !At(step.slot).dead) MarkDead(At(step.slot));
}

void TweenPool::Kill(std::uint64_t id, bool complete) {
    TweenRecord* r = FindActive(id);
    if (!r) return;
    BusyScope busy(busy_);
    if (complete)
        Complete(*r);
    else
        MarkDead(*r);
}

int TweenPool::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    BusyScope busy(busy_);
    // Tweens that completion callbacks start now are not this call's business.
    const std::uint64_t before = nextSerial_;
    int killed = 0;
    // Records made meanwhile may add blocks; a record itself stays put.
    for (std::uint32_t slot = 0; slot < slotCount_; ++slot) {
        TweenRecord& r = At(slot);
        if (r.id == 0 || r.dead || r.target != target || r.serial >= before) continue;
        ++killed;
        if (complete)
            Complete(r);
        else
            MarkDead(r);
    }
    return killed;
}

void TweenPool::KillAll() {
    for (std::uint32_t slot = 0; slot < slotCount_; ++slot)
        if (At(slot).id != 0) At(slot).dead = true;
    if (busy_ == 0) Reclaim();
}

void TweenPool::Reclaim() {
    Sweep(active_);
    Sweep(pending_);
}

void TweenPool::Sweep(std::vector<std::uint64_t>& ids) {
    size_t kept = 0;
    for (const std::uint64_t id : ids) {
        TweenRecord* r = FindLive(id);
        if (!r || r->parent != TweenRecord::kNoParent) continue;  // gone, or run by its sequence
        if (r->dead) {
            Free(SlotOf(id));
            continue;
        }
        ids[kept++] = id;
    }
    ids.resize(kept);
}

void TweenPool::Free(std::uint32_t slot) {
    TweenRecord& r = At(slot);
    for (const TweenRecord::Step& step : r.steps)
        if (!step.isInterval && At(step.slot).id != 0 && At(step.slot).parent == static_cast<std::int64_t>(slot))
            Free(step.slot);
    r.Reset();  // lets go of the plugin and the callbacks' captures
    if (++generations_[slot] == 0) generations_[slot] = 1;
    free_.push_back(slot);
}

void TweenPool::Call(Callback& callback, const char* what) {
    if (!callback) return;
    // Called from a local: the callback may replace itself on its own tween.
    Callback f = std::move(callback);
    callback = nullptr;
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween: ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("tween: ") + what + " callback failed");
    }
    if (!callback) callback = std::move(f);  // a looping sequence calls it again
}

}  // namespace engine
