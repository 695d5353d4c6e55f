#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Engine;

// Where a service's hooks run among the other services' within each phase of the frame
// (the phases themselves are in Engine::Step). Services of one place run in creation order.
// A new kind of service takes its place here, so the whole order reads in one list.
enum class ServiceOrder : int {
    ScriptedInput = 100,  // scripts of presses for headless runs: queued before input is sampled
    Input = 200,          // devices and queued presses become this frame's input
    Physics = 300,
    Async = 400,          // frame-counted asynchronous waits
    Tweens = 500,
    Animation = 600,      // after tweens, so an animator sees this frame's tweened values
    Navigation = 700,
    Audio = 800,
    Default = 1000,       // services with no particular place
    Diagnostics = 1100,   // debug drawing and echoes of what is shown: they see the finished frame
};

// An engine service with a part in the frame (physics, tweens, input, ...).
// Created on first use by Engine::Service<T>(); its hooks run in the order of order().
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual ServiceOrder order() const { return ServiceOrder::Default; }
    virtual void OnInput() {}                              // frame start
    virtual void OnPhysicsStep(float /*fixedDt*/) {}       // each fixed step, after the components' physics calls
    virtual void OnAfterUpdate() {}                        // after the routines: frame-counted async waits
    virtual void OnAnimate(float /*dt*/, float /*unscaledDt*/) {}  // tweens
    virtual void OnAdvanceAnimators(float /*dt*/) {}               // after every OnAnimate
    virtual void OnNavigate(float /*dt*/) {}                       // after the animators: agents move
    virtual void OnEndOfFrame() {}                         // after the late calls and removals
    virtual void OnSceneUnload(Scene&) {}                  // before the scene's objects go
    virtual void OnSceneUnloaded() {}                      // after they went (their last calls may start work)
};

// Runs frames of the active scene. One engine is current at a time (the last made);
// static facades such as Time read it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Clock& clock() { return clock_; }
    Scene& scene() { return *scene_; }

    // Length of one frame in seconds of unscaled time (headless runs use a fixed step).
    // Throws std::invalid_argument unless it is a positive, finite number.
    void SetFrameDelta(float seconds);
    float frameDelta() const { return frameDelta_; }

    void Step();  // one frame
    void RunFrames(int frames);
    void RunFor(float seconds);  // frames until this much unscaled time has passed
    // Frames until pred() holds (true) or maxSeconds of unscaled time pass (false).
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds);

    // Scenes by name: a builder fills an empty scene.
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Now, or at the end of the frame when called from inside one; throws for an unknown name.
    void LoadScene(const std::string& name);
    void RequestLoadScene(const std::string& name);   // at the end of this frame
    const std::string& activeSceneName() const { return scene_->name(); }

    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        created_.push_back(&ref);
        joining_.push_back(&ref);
        services_.emplace(typeid(T), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    // Each hook of every service, in their order; services made meanwhile join the next walk.
    template <class F> void EachSystem(F hook) {
        JoinSystems();
        for (EngineSystem* s : systems_) hook(*s);
    }
    void JoinSystems();
    void UnloadScene();
    void SwapScene(const std::string& name);
    int FramesFor(float seconds) const;

    Clock clock_;
    float frameDelta_ = 1.0f / 60.0f;
    float fixedAccumulator_ = 0;
    // The clocks are summed in double so that long runs do not drift.
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string pendingScene_;
    std::map<std::type_index, std::unique_ptr<EngineSystem>> services_;
    std::vector<EngineSystem*> systems_;  // by order(), then creation
    std::vector<EngineSystem*> joining_;  // made since the last walk
    std::vector<EngineSystem*> created_;  // creation order, for teardown
    bool inFrame_ = false;
};

}  // namespace engine
