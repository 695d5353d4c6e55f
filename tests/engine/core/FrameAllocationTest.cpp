// A frame of a settled scene allocates nothing.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "engine/core/Async.h"
#include "engine/core/Declare.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Uses every per-frame path: the three steps, a routine on game time, a routine on
// frames, and a delayed call by name and one with a callable that each start themselves again.
class Busy : public Component {
    ENGINE_TYPE(Busy)
public:
    int ticks = 0;
    void Again() {
        ++ticks;
        Invoke("Again", 0);
    }
    void CallAgain() {
        ++ticks;
        StartDelayedCall([this] { CallAgain(); }, 0.02f);
    }

protected:
    void Start() override {
        StartRoutine(OnTime());
        StartRoutine(OnFrames());
        Invoke("Again", 0);
        CallAgain();
    }
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }

private:
    Routine OnTime() {
        for (;;) co_await WaitForSeconds{0.05f};
    }
    Routine OnFrames() {
        for (;;) co_await WaitForFrames{1};
    }
};

AsyncTask EveryFrame() {
    for (;;) co_await NextFrames{1};
}

}  // namespace

ENGINE_DEFINE_TYPE(Busy, Component) { t.Operation("Again", &Busy::Again); }

namespace {

TEST(FrameAllocations, SettledFrameAllocatesNothing) {
    Engine engine;
    engine.Service<Async>();
    Scene& scene = engine.scene();
    for (int i = 0; i < 20; ++i) {
        GameObject& g = scene.CreateGameObject("Busy");
        g.AddComponent<Busy>();
        if (i % 4 == 0) scene.CreateGameObject("Child", &g.transform()).AddComponent<Busy>();
    }
    // Something removed once: the frame's removal step has had work before.
    GameObject& gone = scene.CreateGameObject("Gone");
    scene.Destroy(&gone.AddComponent<Busy>());
    Async::Run(EveryFrame());
    engine.RunFrames(30);

    const long before = alloccount::Allocations();
    engine.RunFrames(120);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    EXPECT_GT(scene.FindAnyObjectByType<Busy>()->ticks, 120);
}

}  // namespace
