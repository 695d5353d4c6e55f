#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenPluginSlot.h"

namespace engine {

class Component;

// One tween or sequence in the pool: its settings and where it is. Plain data; the
// pool runs it and handles reach it by id. It stays in its slot for good: a new tween
// takes a free record after Reset, keeping the room of its step list.
struct TweenRecord {
    enum class Kind { Tweener, Sequence };

    // One step of a sequence: a tween placed after the previous ones, at the same time
    // as the previous one (joined), or an empty interval.
    struct Step {
        std::uint32_t slot = 0;  // the child's slot; unused for an interval
        bool isInterval = false;
        bool joined = false;
        float interval = 0;
        double start = 0;  // on the sequence's timeline, set when the sequence starts
    };

    static constexpr std::int64_t kNoParent = -1;

    std::uint64_t id = 0;  // generation << 32 | slot; 0 while the slot is free
    std::uint64_t serial = 0;  // order of making, across slot reuse
    Kind kind = Kind::Tweener;

    // Settings.
    float duration = 0;  // one loop; for a sequence, the length of its timeline
    float delay = 0;
    Ease ease = Ease::Unset;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    const void* target = nullptr;
    Ref<const Component> link;  // killed, without writing, once this is destroyed
    bool linked = false;        // a link was set (it reads as null once its target goes)
    Callback onStart;
    Callback onComplete;
    TweenPluginSlot plugin;               // tweeners
    std::vector<Step> steps;              // sequences
    bool laidOut = false;                 // sequences: the steps have their start times
    std::int64_t parent = kNoParent;      // slot of the sequence that runs this one

    // State.
    float delayElapsed = 0;
    double position = 0;   // time into the loops, after the delay
    double timeline = 0;   // sequences: where the children were last driven to
    bool started = false;  // start value captured, OnStart called
    bool beforeStart = false;  // in a sequence: rewound to before its start
    bool atEnd = false;    // reached its end (in a sequence: since it last moved back)
    bool dead = false;     // completed or killed

    // Back to a free slot: every field as above, the plugin and the callbacks' captures let
    // go of, the step list emptied but not shrunk.
    void Reset() {
        id = 0;
        serial = 0;
        kind = Kind::Tweener;
        duration = 0;
        delay = 0;
        ease = Ease::Unset;
        loops = 1;
        loopType = LoopType::Restart;
        unscaled = false;
        target = nullptr;
        link = nullptr;
        linked = false;
        onStart = nullptr;
        onComplete = nullptr;
        plugin.Reset();
        steps.clear();
        laidOut = false;
        parent = kNoParent;
        delayElapsed = 0;
        position = 0;
        timeline = 0;
        started = false;
        beforeStart = false;
        atEnd = false;
        dead = false;
    }
};

}  // namespace engine
