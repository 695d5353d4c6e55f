#include "engine/core/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
// Live engines, the current one last: an engine may end before one made after it.
std::vector<Engine*>& Live() {
    static std::vector<Engine*> engines;
    return engines;
}

// Ends a frame's flag however the frame ends.
struct FrameFlag {
    explicit FrameFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~FrameFlag() { flag_ = false; }
    FrameFlag(const FrameFlag&) = delete;
    FrameFlag& operator=(const FrameFlag&) = delete;
    bool& flag_;
};
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>(*this, "")) { Live().push_back(this); }

Engine::~Engine() {
    UnloadScene();
    scene_.reset();
    // Services go in the reverse order of their creation.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
        for (auto& [type, owned] : services_)
            if (owned.get() == *it) owned.reset();
    services_.clear();
    std::erase(Live(), this);
}

Engine& Engine::Current() {
    if (Live().empty()) throw std::logic_error("no engine is running");
    return *Live().back();
}

bool Engine::HasCurrent() { return !Live().empty(); }

void Engine::SetFrameDelta(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        throw std::invalid_argument("a frame lasts a positive, finite number of seconds, not " + std::to_string(seconds));
    frameDelta_ = seconds;
}

// One frame. Every step of the frame happens here, in this order.
void Engine::Step() {
    FrameFlag frame(inFrame_);
    Clock& c = clock_;
    c.frameCount += 1;
    c.unscaledDeltaTime = frameDelta_;
    unscaledTime_ += frameDelta_;
    c.unscaledTime = static_cast<float>(unscaledTime_);
    c.deltaTime = std::min(frameDelta_, c.maximumDeltaTime) * c.timeScale;
    time_ += c.deltaTime;
    c.time = static_cast<float>(time_);

    // Within each step the services' hooks run in their ServiceOrder (Engine.h).
    // 1. Input: scripted presses are queued, then this frame's input is sampled.
    EachSystem([](EngineSystem& s) { s.OnInput(); });

    // 2. Fixed steps on the scaled clock: physics-step calls, the physics step and its contacts.
    scene_->RunStarts();
    fixedAccumulator_ += c.deltaTime;
    const float eps = 1e-5f;
    while (fixedAccumulator_ + eps >= c.fixedDeltaTime && c.fixedDeltaTime > 0) {
        fixedAccumulator_ -= c.fixedDeltaTime;
        fixedTime_ += c.fixedDeltaTime;
        c.fixedTime = static_cast<float>(fixedTime_);
        c.inFixedStep = true;
        scene_->RunFixedUpdate();
        EachSystem([&](EngineSystem& s) { s.OnPhysicsStep(c.fixedDeltaTime); });
        c.inFixedStep = false;
    }

    // 3. Start of components created since (their creation ran when their object became active).
    scene_->RunStarts();
    // 4. Per-frame calls.
    scene_->RunUpdate();
    // 5. Timed routines on game time and delayed calls; then frame-counted asynchronous waits.
    scene_->RunRoutines();
    EachSystem([](EngineSystem& s) { s.OnAfterUpdate(); });
    // 6. Tweens advance; the animator advances (state behaviours and clip events), on game time.
    EachSystem([&](EngineSystem& s) { s.OnAnimate(c.deltaTime, c.unscaledDeltaTime); });
    EachSystem([&](EngineSystem& s) { s.OnAdvanceAnimators(c.deltaTime); });
    // 6b. Navigation agents move, after the calls and behaviours that gave them destinations.
    EachSystem([&](EngineSystem& s) { s.OnNavigate(c.deltaTime); });
    // 7. Late calls.
    scene_->RunLateUpdate();
    // 8. Removal of destroyed objects, then a requested scene load.
    scene_->RunEndOfFrame();
    EachSystem([](EngineSystem& s) { s.OnEndOfFrame(); });
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        SwapScene(name);
    }
}

void Engine::JoinSystems() {
    for (EngineSystem* s : joining_) {
        auto at = std::upper_bound(systems_.begin(), systems_.end(), s, [](const EngineSystem* a, const EngineSystem* b) {
            return static_cast<int>(a->order()) < static_cast<int>(b->order());
        });
        systems_.insert(at, s);
    }
    joining_.clear();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// The nearest whole number of frames; none for a time that is not a positive number.
int Engine::FramesFor(float seconds) const {
    const double frames = std::round(static_cast<double>(seconds) / static_cast<double>(frameDelta_));
    if (!(frames > 0)) return 0;
    return frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(frames);
}

void Engine::RunFor(float seconds) { RunFrames(FramesFor(seconds)); }

bool Engine::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    const int frames = FramesFor(maxSeconds);
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    // Inside a frame the scene's objects are still being called: swap once the frame ends.
    if (inFrame_) {
        pendingScene_ = name;
        return;
    }
    SwapScene(name);
}

void Engine::RequestLoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    pendingScene_ = name;
}

void Engine::UnloadScene() {
    if (!scene_) return;
    EachSystem([&](EngineSystem& s) { s.OnSceneUnload(*scene_); });
    // Its objects go while it is still the engine's scene, since their last calls may ask for it.
    scene_->UnloadAll();
    EachSystem([](EngineSystem& s) { s.OnSceneUnloaded(); });
    scene_.reset();
}

void Engine::SwapScene(const std::string& name) {
    UnloadScene();
    scene_ = std::make_unique<Scene>(*this, name);
    fixedAccumulator_ = 0;
    auto it = scenes_.find(name);
    Scene::ActivationBatch batch(*scene_);
    it->second(*scene_);
}

}  // namespace engine
