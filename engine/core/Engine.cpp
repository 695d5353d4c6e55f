#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>(*this, "")), previous_(current) { current = this; }

Engine::~Engine() {
    UnloadScene();
    scene_.reset();
    // Services go in the reverse order of their creation.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it)
        for (auto& [type, owned] : services_)
            if (owned.get() == *it) owned.reset();
    services_.clear();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// One frame. Every step of the frame happens here, in this order.
void Engine::Step() {
    Clock& c = clock_;
    c.frameCount += 1;
    c.unscaledDeltaTime = frameDelta_;
    unscaledTime_ += frameDelta_;
    c.unscaledTime = static_cast<float>(unscaledTime_);
    c.deltaTime = std::min(frameDelta_, c.maximumDeltaTime) * c.timeScale;
    time_ += c.deltaTime;
    c.time = static_cast<float>(time_);

    // Hooks are walked by index: a hook may create a service, which joins the list.
    // 1. Input is sampled.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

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
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(c.fixedDeltaTime);
        c.inFixedStep = false;
    }

    // 3. Start of components created since (their creation ran when their object became active).
    scene_->RunStarts();
    // 4. Per-frame calls.
    scene_->RunUpdate();
    // 5. Timed routines on game time and delayed calls; then frame-counted asynchronous waits.
    scene_->RunRoutines();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterUpdate();
    // 6. Tweens and animators.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate(c.deltaTime, c.unscaledDeltaTime);
    // 7. Late calls.
    scene_->RunLateUpdate();
    // 8. Removal of destroyed objects, then a requested scene load.
    scene_->RunEndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame();
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        SwapScene(name);
    }
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunFor(float seconds) {
    const int frames = static_cast<int>(seconds / frameDelta_ + 0.5f);
    RunFrames(frames);
}

bool Engine::RunUntil(const std::function<bool()>& pred, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds / frameDelta_ + 0.5f);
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
    SwapScene(name);
}

void Engine::RequestLoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    pendingScene_ = name;
}

void Engine::UnloadScene() {
    if (!scene_) return;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnload(*scene_);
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
