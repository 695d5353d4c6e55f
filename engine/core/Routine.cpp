#include "engine/core/Routine.h"

#include <climits>

#include "engine/core/Time.h"

namespace engine {

int FrameAfter(int now, int frames) {
    // A wait longer than the frame counter can count waits for ever rather than wrapping around.
    const long long due = static_cast<long long>(now) + (frames < 1 ? 1 : frames);
    return due > INT_MAX ? INT_MAX : static_cast<int>(due);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::Seconds;
    h.promise().resumeAt = Time::time() + seconds;
}

void WaitForFrames::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::Frames;
    h.promise().resumeFrame = FrameAfter(Time::frameCount(), frames);
}

}  // namespace engine
