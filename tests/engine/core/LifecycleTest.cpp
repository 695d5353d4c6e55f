#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        Log::SetEchoToStderr(false);
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    Recorder& Add(GameObject& g, const std::string& label) {
        auto& r = g.AddComponent<Recorder>();
        r.label = label;
        Journal().clear();  // AddComponent on an active object creates at once; tests start clean
        return r;
    }
    int CountOf(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }
    int IndexOf(const std::string& entry) {
        auto it = std::find(Journal().begin(), Journal().end(), entry);
        return it == Journal().end() ? -1 : static_cast<int>(it - Journal().begin());
    }

    Engine engine;
    Scene& scene() { return engine.scene(); }
};

TEST_F(Lifecycle, FirstFrameRunsStartBeforeUpdateAndLateAfterIt) {
    GameObject& g = scene().CreateGameObject("A");
    {
        Scene::ActivationBatch batch(scene());
        g.AddComponent<Recorder>().label = "a";
    }
    engine.Step();
    EXPECT_EQ(IndexOf("a.Awake"), 0);
    EXPECT_EQ(IndexOf("a.OnEnable"), 1);
    EXPECT_EQ(IndexOf("a.Start"), 2);
    EXPECT_LT(IndexOf("a.Start"), IndexOf("a.Update"));
    EXPECT_LT(IndexOf("a.Update"), IndexOf("a.LateUpdate"));
    engine.Step();
    EXPECT_EQ(CountOf("a.Awake"), 1);
    EXPECT_EQ(CountOf("a.Start"), 1);
    EXPECT_EQ(CountOf("a.Update"), 2);
}

TEST_F(Lifecycle, CreationOrderDecidesWhoIsCreatedFirstInABatch) {
    {
        Scene::ActivationBatch batch(scene());
        auto& late = scene().CreateGameObject("L").AddComponent<Recorder>();
        late.label = "late";
        auto& early = scene().CreateGameObject("E").AddComponent<Recorder>();
        early.label = "early";
        early.order = -1000;
    }
    EXPECT_LT(IndexOf("early.Awake"), IndexOf("late.Awake"));
    engine.Step();
    EXPECT_LT(IndexOf("early.Update"), IndexOf("late.Update"));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedWhenFirstActivatedAndOnlyOnce) {
    GameObject& g = scene().CreateGameObject("A");
    g.SetActive(false);
    auto& r = g.AddComponent<Recorder>();
    r.label = "a";
    engine.Step();
    EXPECT_TRUE(Journal().empty());
    g.SetActive(true);
    EXPECT_EQ(CountOf("a.Awake"), 1);
    EXPECT_EQ(CountOf("a.OnEnable"), 1);
    g.SetActive(false);
    g.SetActive(true);
    EXPECT_EQ(CountOf("a.Awake"), 1);
    EXPECT_EQ(CountOf("a.OnEnable"), 2);
    EXPECT_EQ(CountOf("a.OnDisable"), 1);
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder* r;
    {
        Scene::ActivationBatch batch(scene());
        r = &g.AddComponent<Recorder>();
        r->label = "a";
        r->SetEnabled(false);
    }
    engine.Step();
    EXPECT_EQ(CountOf("a.Awake"), 1);
    EXPECT_EQ(CountOf("a.Start"), 0);
    EXPECT_EQ(CountOf("a.Update"), 0);
    r->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(CountOf("a.Start"), 1);
    EXPECT_EQ(CountOf("a.Update"), 1);
}

TEST_F(Lifecycle, ChildOfInactiveParentFollowsTheParent) {
    GameObject& parent = scene().CreateGameObject("P");
    GameObject& child = scene().CreateGameObject("C", &parent.transform());
    Add(child, "c");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(CountOf("c.OnDisable"), 1);
    engine.Step();
    EXPECT_EQ(CountOf("c.Update"), 0);
    // Re-parenting onto an active root makes it active again.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(CountOf("c.OnEnable"), 1);
}

TEST_F(Lifecycle, ExceptionInCreationIsLoggedAndTheComponentGetsNoFurtherCalls) {
    LogCapture log;
    GameObject& g = scene().CreateGameObject("Lever");
    auto& other = g.AddComponent<Recorder>();
    other.label = "ok";
    {
        Scene::ActivationBatch batch(scene());
        auto& r = g.AddComponent<Recorder>();
        r.label = "bad";
        r.throwInAwake = true;
    }
    EXPECT_TRUE(log.Contains("Lever (Recorder): exception in creation: links missing"));
    engine.RunFrames(2);
    EXPECT_EQ(CountOf("bad.OnEnable"), 0);
    EXPECT_EQ(CountOf("bad.Start"), 0);
    EXPECT_EQ(CountOf("bad.Update"), 0);
    EXPECT_EQ(CountOf("ok.Update"), 2);
    scene().Destroy(&g);
    engine.Step();
    EXPECT_EQ(CountOf("bad.OnDestroy"), 0);
    EXPECT_EQ(CountOf("ok.OnDestroy"), 1);
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameAndAfterItsDelay) {
    GameObject& g = scene().CreateGameObject("A");
    GameObject& child = scene().CreateGameObject("B", &g.transform());
    Recorder& r = Add(g, "a");
    Add(child, "b");
    engine.Step();
    scene().Destroy(&g, 0.5f);
    engine.RunFor(0.4f);
    EXPECT_FALSE(g.IsDestroyed());
    engine.RunFor(0.15f);
    EXPECT_TRUE(g.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_FALSE(Alive(&r));
    EXPECT_EQ(CountOf("a.OnDisable"), 1);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
    EXPECT_EQ(CountOf("b.OnDestroy"), 1);
    EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(true), nullptr);
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, DestroyedComponentIsNotCalledInTheRestOfTheFrame) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder& r = Add(g, "a");
    engine.Step();
    Journal().clear();
    scene().Destroy(&r);
    engine.Step();  // removed at the end of this frame: still updated in it
    EXPECT_EQ(CountOf("a.Update"), 1);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
    engine.Step();
    EXPECT_EQ(CountOf("a.Update"), 1);
    EXPECT_EQ(g.GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, PhysicsStepsFollowTheScaledClock) {
    Add(scene().CreateGameObject("A"), "a");
    engine.SetFrameDelta(0.02f);
    engine.RunFrames(10);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 10);
    Time::SetTimeScale(0);
    engine.RunFrames(10);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 10);
    EXPECT_EQ(CountOf("a.Update"), 20);
}

TEST_F(Lifecycle, QueriesMatchDerivedClassesAndInactiveObjectsOnRequest) {
    GameObject& root = scene().CreateGameObject("Root");
    GameObject& hidden = scene().CreateGameObject("Hidden", &root.transform());
    hidden.SetActive(false);
    auto& r = hidden.AddComponent<Recorder>();
    EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(), nullptr);
    EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(true), &r);
    EXPECT_EQ(scene().FindAnyObjectByType(Component::StaticType(), true) != nullptr, true);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
    EXPECT_EQ(hidden.GetComponentInParent<Transform>(true), &hidden.transform());
    EXPECT_EQ(r.Describe(), "Hidden (Recorder)");
}

}  // namespace
