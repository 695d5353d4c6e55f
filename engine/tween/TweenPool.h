#pragma once
#include <cstdint>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenRandom.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// Every tween and sequence of one engine, and the state machine that advances them.
// Records are reused: a frame's update does not allocate, and neither does starting a
// tween while the pool has a free record (it starts with room for kBlockSize and grows by
// as many when more run at once), its plugin fits the record (every shortcut's does, and a
// value tween's when its getter and setter capture no more than a pointer or two), its
// callbacks fit a Callback and a sequence has no more than kStepsReserved steps.
// Ended records stay readable (dead) until the end of the next update, then their
// slot goes to a new tween under a new id, so old ids simply stop matching.
class TweenPool {
public:
    static constexpr std::uint32_t kBlockSize = 64;
    static constexpr std::size_t kStepsReserved = 4;

    TweenPool();
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    std::uint64_t AddTweener(std::unique_ptr<TweenPlugin> plugin, float duration);
    // The same with the plugin built in the record.
    template <class P, class... Args>
    std::uint64_t EmplaceTweener(float duration, Args&&... args) {
        TweenRecord& r = At(NewRecord(TweenRecord::Kind::Tweener));
        SetDuration(r, duration);
        r.plugin.Emplace<P>(std::forward<Args>(args)...);
        return r.id;
    }
    std::uint64_t AddSequence();

    // The record of a tween that has not ended, or null.
    TweenRecord* FindActive(std::uint64_t id);
    bool IsActive(std::uint64_t id) const;

    // Places a tween that has not started yet in a sequence that has not started yet;
    // false (and an error in the log) otherwise.
    bool Append(std::uint64_t sequence, std::uint64_t child, bool join);
    bool AppendInterval(std::uint64_t sequence, float seconds);

    // Ends a tween. Without `complete` it stays where it is and calls nothing; with it,
    // it jumps to its end (endless loops: the end of the current loop) and completes.
    void Kill(std::uint64_t id, bool complete = false);
    // Every tween whose target this is; returns how many.
    int KillTarget(const void* target, bool complete = false);
    // Everything, writing and calling nothing (scene unload).
    void KillAll();

    // One frame: scaled tweens advance by dt, unscaled ones by unscaledDt.
    void Update(float dt, float unscaledDt);

    // Tweens and sequences not yet ended, nested ones included.
    int ActiveCount() const;
    TweenRandom& random() { return random_; }

private:
    std::uint32_t NewRecord(TweenRecord::Kind kind);
    void Grow();
    static void SetDuration(TweenRecord& r, float duration);
    TweenRecord& At(std::uint32_t slot) { return blocks_[slot / kBlockSize][slot % kBlockSize]; }
    const TweenRecord& At(std::uint32_t slot) const { return blocks_[slot / kBlockSize][slot % kBlockSize]; }
    const TweenRecord* FindLive(std::uint64_t id) const;
    TweenRecord* FindLive(std::uint64_t id);
    static std::uint32_t SlotOf(std::uint64_t id) { return static_cast<std::uint32_t>(id & 0xFFFFFFFFu); }

    void AdvanceRoot(TweenRecord& r, float dt);
    bool LinkAlive(TweenRecord& r);
    void Startup(TweenRecord& r);
    void LayOut(TweenRecord& r);
    void Goto(TweenRecord& r, double position);
    void GotoEndOfLoop(TweenRecord& r);
    void ApplyTweener(TweenRecord& r, float progress);
    void DriveTimeline(TweenRecord& r, double timeline);
    void DriveStep(TweenRecord& sequence, const TweenRecord::Step& step, double timeline);
    void Rewind(TweenRecord& r);
    void Complete(TweenRecord& r);
    void MarkDead(TweenRecord& r);
    void Free(std::uint32_t slot);
    void Reclaim();
    void Sweep(std::vector<std::uint64_t>& ids);
    void Call(Callback& callback, const char* what);

    double FullDuration(const TweenRecord& r) const;
    long long LoopOf(const TweenRecord& r, double position) const;
    double LoopTime(const TweenRecord& r, double position) const;  // into the loop, yoyo turned
    float Progress(const TweenRecord& r, double position) const;
    double TimelineAt(const TweenRecord& r, double position) const;
    double LoopStartTimeline(const TweenRecord& r, long long loop) const;
    double LoopEndTimeline(const TweenRecord& r, long long loop) const;

    // Records by slot, kBlockSize to a block, so that a record never moves.
    std::vector<std::unique_ptr<TweenRecord[]>> blocks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::uint32_t> generations_;  // by slot
    std::vector<std::uint32_t> free_;         // free slots; the last is taken first
    // Top-level tweens by id, in the order they were made. Ids, not slots: an entry
    // whose record has gone (or whose slot was reused) no longer matches.
    std::vector<std::uint64_t> active_;
    std::vector<std::uint64_t> pending_;  // made since the last update began
    std::uint64_t nextSerial_ = 1;
    TweenRandom random_;
    int busy_ = 0;  // inside an update or a kill: records are freed only outside
};

}  // namespace engine
