#pragma once
#include <cmath>

#include "engine/animation/StateMachine.h"

namespace engine {

// Calls visit(event) for every event of `state` whose clip time falls in [from, to), where
// from and to are seconds of clip played since the state was entered (a looping clip's
// time goes on counting across loops). A span of a whole loop or more fires each event
// once, from where the span began. Stops early, returning false, when visit returns false.
template <class Visit>
bool ForEachCrossedEvent(const StateDecl& state, double from, double to, Visit&& visit) {
    if (!(to > from) || state.events.empty()) return true;
    if (!state.loop) {
        for (const ClipEvent& e : state.events)
            if (from <= e.time && e.time < to && !visit(e)) return false;
        return true;
    }
    const double length = state.length;
    if (to - from >= length) {
        const double phase = std::fmod(from, length);
        for (const ClipEvent& e : state.events)
            if (e.time >= phase && !visit(e)) return false;
        for (const ClipEvent& e : state.events)
            if (e.time < phase && !visit(e)) return false;
        return true;
    }
    // Within this loop, then into the next one.
    const double start = std::floor(from / length) * length;
    const double p0 = from - start, p1 = to - start;
    for (const ClipEvent& e : state.events)
        if (p0 <= e.time && e.time < p1 && !visit(e)) return false;
    for (const ClipEvent& e : state.events)
        if (e.time + length < p1 && !visit(e)) return false;
    return true;
}

}  // namespace engine
