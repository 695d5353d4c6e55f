#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// A timed routine: a coroutine owned by a component, resumed by the scene after
// the frame's per-frame calls. Write it as a function returning Routine that uses
// co_await WaitForSeconds{...} or co_await WaitForFrames{...}.
class Routine {
public:
    enum class Wait { None, Seconds, Frames };

    struct promise_type {
        Wait wait = Wait::None;
        float resumeAt = 0;  // game time
        int resumeFrame = 0;  // frame count
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Waits this many seconds of game time (stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many frames (1: the next frame's routine pass).
struct WaitForFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The frame `frames` frames after `now` (at least the next one).
int FrameAfter(int now, int frames);

// Identifies one started routine, for stopping it.
struct RoutineId {
    unsigned long long value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace engine
