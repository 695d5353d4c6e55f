/*
 * Runs coroutines across frames: Run starts one at once, and when it suspends unfinished its
 * handle joins waiting_ until OnAfterUpdate finds its resumeFrame due. Async owns the waiting
 * handles and destroys them on completion, on scene unload or in its destructor.
 */
#include "engine/core/Async.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

void AsyncTask::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the exception's type; it is logged and goes no further.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in an asynchronous operation: ") + e.what());
    } catch (...) {
        Log::Error("exception in an asynchronous operation");
    }
}

void NextFrames::await_suspend(AsyncTask::Handle h) const noexcept {
    h.promise().resumeFrame = FrameAfter(Time::frameCount(), frames);
}

Async::~Async() {
    for (auto h : waiting_) h.destroy();
}

void Async::Run(AsyncTask task) {
    Async& self = Engine::Current().Service<Async>();
    self.Resume(task.Release());
}

void Async::Resume(AsyncTask::Handle h) {
    if (!h) return;
    h.resume();
    if (h.done())
        h.destroy();
    else
        waiting_.push_back(h);
}

void Async::OnAfterUpdate() {
    const int frame = Time::frameCount();
    // Operations resumed here may wait again; they are appended and looked at next frame.
    const size_t n = waiting_.size();
    size_t kept = 0;
    due_.clear();
    // Splits the list in order: with A and C due and B not, due_ gets A and C, and B moves to the
    // front of waiting_.
    for (size_t i = 0; i < n; ++i) {
        if (waiting_[i].promise().resumeFrame <= frame)
            due_.push_back(waiting_[i]);
        else
            waiting_[kept++] = waiting_[i];
    }
    if (due_.empty()) return;
    // Due handles leave waiting_ before any is resumed, because Resume appends to it and
    // DropWaiting destroys what it holds.
    waiting_.erase(waiting_.begin() + static_cast<long>(kept), waiting_.begin() + static_cast<long>(n));
    for (auto h : due_) Resume(h);
    due_.clear();
}

void Async::OnSceneUnload(Scene&) { DropWaiting(); }

void Async::DropWaiting() {
    for (auto h : waiting_) h.destroy();
    waiting_.clear();
}

}  // namespace engine
