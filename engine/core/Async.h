#pragma once
#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// An asynchronous operation on the main loop, owned by no component: it runs at once
// up to its first wait and resumes in the update phase of a later frame.
//   AsyncTask Switch() { ...; co_await NextFrames{3}; ... }
//   Async::Run(Switch());
// Operations still waiting when the scene unloads are dropped with it.
class AsyncTask {
public:
    struct promise_type {
        int resumeFrame = 0;
        AsyncTask get_return_object() { return AsyncTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit AsyncTask(Handle h) : handle_(h) {}
    AsyncTask(AsyncTask&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;
    AsyncTask& operator=(AsyncTask&&) = delete;
    ~AsyncTask() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Waits this many frames: resumes in the update phase of the n-th following frame.
struct NextFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(AsyncTask::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class Async final : public EngineSystem {
public:
    explicit Async(Engine&) {}
    ~Async() override;
    static void Run(AsyncTask task);
    size_t pending() const { return waiting_.size(); }

    ServiceOrder order() const override { return ServiceOrder::Async; }
    void OnAfterUpdate() override;
    void OnSceneUnload(Scene&) override;
    void OnSceneUnloaded() override { DropWaiting(); }

private:
    void Resume(AsyncTask::Handle h);
    void DropWaiting();
    std::vector<AsyncTask::Handle> waiting_;
    std::vector<AsyncTask::Handle> due_;  // kept between frames so that a frame allocates nothing
};

}  // namespace engine
