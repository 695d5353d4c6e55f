#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::Seconds;
    h.promise().resumeAt = Time::time() + seconds;
}

void WaitForFrames::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::Frames;
    h.promise().resumeFrame = Time::frameCount() + (frames < 1 ? 1 : frames);
}

}  // namespace engine
