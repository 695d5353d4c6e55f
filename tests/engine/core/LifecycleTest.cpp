/*
 * Drives a Scene through Engine::Step and checks which component callbacks ran, how often and in
 * what order. Recorder components write entries such as "a.Update" to a shared Journal, which
 * CountOf and IndexOf search. A label has to be set before the callbacks a test looks for, so a
 * test either uses Add, which wipes the journal after creation, or holds an ActivationBatch, which
 * puts creation off until its scope closes. Tests of removal hold Ref handles, which compare equal
 * to nullptr once their object is gone.
 */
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
        // The journal is shared between tests, so entries left by the one before would be counted
        // here.
        Journal().clear();
        Log::SetEchoToStderr(false);
    }
    // The echo setting is static and outlasts the fixture, so it is switched back on for whatever
    // runs next.
    void TearDown() override { Log::SetEchoToStderr(true); }

    // On an active object the creation callbacks have already run, without a label, when the label
    // is set. The clear drops the whole journal, including entries of other components, so call
    // Add before the steps whose entries you want to count.
    Recorder& Add(GameObject& g, const std::string& label) {
        auto& r = g.AddComponent<Recorder>();
        r.label = label;
        Journal().clear();  // AddComponent on an active object creates at once; tests start clean
        return r;
    }
    int CountOf(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }
    // Gives the position of the first matching entry, so repeats in later frames do not matter, or
    // -1 when there is none.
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
        // Creation waits for the closing brace, by which time the label is set. Without the batch,
        // Awake and OnEnable would be recorded with no label.
        Scene::ActivationBatch batch(scene());
        g.AddComponent<Recorder>().label = "a";
    }
    engine.Step();
    EXPECT_EQ(IndexOf("a.Awake"), 0);
    EXPECT_EQ(IndexOf("a.OnEnable"), 1);
    EXPECT_EQ(IndexOf("a.Start"), 2);
    EXPECT_LT(IndexOf("a.Start"), IndexOf("a.Update"));
    EXPECT_LT(IndexOf("a.Update"), IndexOf("a.LateUpdate"));
    // The second frame shows what happens once and what repeats: Awake and Start stay at 1 while
    // Update goes to 2.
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
        // The lower number goes first although this component was added second. It has to be set
        // inside the batch, because creation at the closing brace already goes by it.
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
    // A whole frame passes with the object inactive, and not even Awake may run in it.
    engine.Step();
    EXPECT_TRUE(Journal().empty());
    g.SetActive(true);
    EXPECT_EQ(CountOf("a.Awake"), 1);
    EXPECT_EQ(CountOf("a.OnEnable"), 1);
    // Going off and on again repeats OnDisable and OnEnable but not Awake, hence one Awake against
    // two OnEnable.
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
        // Switched off before the batch closes, so creation already finds it disabled: Awake still
        // runs, but Start and Update wait until it is enabled.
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
    // The parent changes only the combined state; the child's own flag stays set, which is why it
    // can come back without a SetActive call of its own.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(CountOf("c.OnDisable"), 1);
    engine.Step();
    EXPECT_EQ(CountOf("c.Update"), 0);
    // Re-parenting onto an active root makes it active again.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    // Add wiped the entry from the first OnEnable, so this one comes from the move to the root.
    EXPECT_EQ(CountOf("c.OnEnable"), 1);
}

TEST_F(Lifecycle, ExceptionInCreationIsLoggedAndTheComponentGetsNoFurtherCalls) {
    LogCapture log;
    GameObject& g = scene().CreateGameObject("Lever");
    auto& other = g.AddComponent<Recorder>();
    other.label = "ok";
    {
        // Only the second Recorder is held back, so throwInAwake is set before its Awake. The
        // exception is raised as the batch closes and must end up in the log, not in the test.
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
    // A component whose Awake failed gets no OnDestroy either, while its healthy neighbour on the
    // same object gets all its calls.
    EXPECT_EQ(CountOf("bad.OnDestroy"), 0);
    EXPECT_EQ(CountOf("ok.OnDestroy"), 1);
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameAndAfterItsDelay) {
    GameObject& g = scene().CreateGameObject("A");
    GameObject& child = scene().CreateGameObject("B", &g.transform());
    Recorder& r = Add(g, "a");
    Add(child, "b");
    engine.Step();
    // The objects are freed during the test, so the later checks go through Ref handles and not
    // through g, child or r.
    const Ref<GameObject> going = &g, goingChild = &child;
    const Ref<Recorder> goingRecorder = &r;
    scene().Destroy(&g, 0.5f);
    // The delay is 0.5 s: after 0.4 s the object must still be there, and after another 0.15 s,
    // 0.55 s in all, it must be gone.
    engine.RunFor(0.4f);
    EXPECT_FALSE(g.IsDestroyed());
    engine.RunFor(0.15f);
    EXPECT_EQ(going, nullptr);
    EXPECT_EQ(goingChild, nullptr);
    EXPECT_EQ(goingRecorder, nullptr);
    EXPECT_EQ(CountOf("a.OnDisable"), 1);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
    // Only the parent was passed to Destroy; the child goes with it.
    EXPECT_EQ(CountOf("b.OnDestroy"), 1);
    EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(true), nullptr);
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, DestroyedComponentIsNotCalledInTheRestOfTheFrame) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder& r = Add(g, "a");
    engine.Step();
    // Drops the first frame's Update, so the count of 1 below belongs to the frame in which the
    // component is removed.
    Journal().clear();
    scene().Destroy(&r);
    engine.Step();  // removed at the end of this frame: still updated in it
    EXPECT_EQ(CountOf("a.Update"), 1);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
    engine.Step();
    EXPECT_EQ(CountOf("a.Update"), 1);
    // Only the component was destroyed; its object lives on and can still be asked.
    EXPECT_EQ(g.GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, PhysicsStepsFollowTheScaledClock) {
    Add(scene().CreateGameObject("A"), "a");
    // With this frame length each frame holds one physics step, so ten frames give ten FixedUpdate
    // calls.
    engine.SetFrameDelta(0.02f);
    engine.RunFrames(10);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 10);
    // At scale 0 game time stands still and no physics step falls due, but frames go on:
    // FixedUpdate stays at 10 while Update reaches 20.
    Time::SetTimeScale(0);
    engine.RunFrames(10);
    EXPECT_EQ(CountOf("a.FixedUpdate"), 10);
    EXPECT_EQ(CountOf("a.Update"), 20);
}

TEST_F(Lifecycle, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdateInTheNextFrame) {
    GameObject& spawner = scene().CreateGameObject("Spawner");
    GameObject& target = scene().CreateGameObject("Target");
    Recorder& s = Add(spawner, "s");
    s.onCall = [&](Recorder&, const std::string& step) {
        // Once the target has its Recorder the callback does nothing, so later frames do not add
        // another.
        if (step != "Update" || target.GetComponent<Recorder>()) return;
        // Puts creation off to the end of this callback, so that the new component is labelled
        // before its first entry.
        Scene::ActivationBatch labelFirst(scene());
        target.AddComponent<Recorder>().label = "n";
    };
    engine.Step();
    // Created at once; started in the next frame, before its first per-frame call.
    EXPECT_EQ(CountOf("n.OnEnable"), 1);
    EXPECT_EQ(CountOf("n.Update"), 0);
    EXPECT_EQ(CountOf("n.LateUpdate"), 0);
    engine.Step();
    EXPECT_EQ(CountOf("n.Start"), 1);
    EXPECT_LT(IndexOf("n.Start"), IndexOf("n.Update"));
    EXPECT_EQ(CountOf("n.Update"), 1);
}

TEST_F(Lifecycle, CallbacksMayAddComponentsToTheObjectThatIsGoing) {
    // Enough new components that the object's list has to grow while it is walked.
    auto addFour = [](Recorder& r, const std::string& step) {
        if (r.label != "a" || (step != "OnDisable" && step != "OnDestroy")) return;
        for (int i = 0; i < 4; ++i) r.gameObject().AddComponent<Recorder>().label = "added";
    };
    {
        SCOPED_TRACE("deactivated");
        GameObject& g = scene().CreateGameObject("A");
        // The callback is attached after Add returns, so it sees none of the creation steps.
        Add(g, "a").onCall = addFour;
        Add(g, "b");
        g.SetActive(false);
        EXPECT_EQ(CountOf("b.OnDisable"), 1);
        EXPECT_EQ(CountOf("added.Awake"), 0);  // on an inactive object: created when it is activated
        g.SetActive(true);
        // These four come from the single OnDisable above; they waited on the inactive object and
        // are created together when it is switched on.
        EXPECT_EQ(CountOf("added.Awake"), 4);
        EXPECT_EQ(CountOf("b.OnEnable"), 1);
        scene().DestroyImmediate(&g);
    }
    // The removal above writes entries of its own, which would spoil the counts of the next case.
    Journal().clear();
    {
        SCOPED_TRACE("destroyed");
        GameObject& g = scene().CreateGameObject("A");
        Add(g, "a").onCall = addFour;
        Add(g, "b");
        engine.Step();
        // Handles to the parts present before the removal. Each must read null afterwards, even
        // though a's callbacks try to add to the same list while it is being taken down.
        std::vector<Ref<Component>> parts;
        for (const auto& part : g.components()) parts.push_back(part.get());
        scene().Destroy(&g);
        engine.Step();
        EXPECT_EQ(CountOf("a.OnDestroy"), 1);
        EXPECT_EQ(CountOf("b.OnDestroy"), 1);
        EXPECT_EQ(CountOf("added.Awake"), 0);  // an object that is going takes no new component
        for (const Ref<Component>& part : parts) EXPECT_EQ(part, nullptr);
        EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(true), nullptr);
    }
}

TEST_F(Lifecycle, ObjectActivatedAgainWhileItIsDeactivatedStaysWhole) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder& a = Add(g, "a");
    Add(g, "b");
    engine.Step();
    // Switches the object back on from inside the SetActive(false) that is still telling its
    // components. By then a has had its OnDisable and gets a matching OnEnable, while b has not
    // been reached yet.
    a.onCall = [](Recorder& self, const std::string& step) {
        if (step == "OnDisable") self.gameObject().SetActive(true);
    };
    g.SetActive(false);
    // Without this the second SetActive(false) below would be undone in the same way.
    a.onCall = nullptr;
    EXPECT_TRUE(g.activeInHierarchy());
    EXPECT_EQ(CountOf("a.OnEnable"), 1);
    EXPECT_EQ(CountOf("b.OnDisable"), 0);  // never told it was off while its object is on
    g.SetActive(false);
    EXPECT_EQ(CountOf("b.OnDisable"), 1);
}

TEST_F(Lifecycle, DestroyedObjectTakesNoChildrenComponentsOrParent) {
    LogCapture log;
    GameObject& live = scene().CreateGameObject("Live");
    Add(live, "live");
    GameObject* dead = &scene().CreateGameObject("Dead");
    engine.Step();
    // Gone, but its memory stays until the end of the next frame: what a caller that kept a
    // raw pointer in the same frame can still reach.
    scene().DestroyImmediate(dead);
    ASSERT_TRUE(dead->IsDestroyed());
    Journal().clear();

    // A stale object used as a parent or a home for components makes nothing that runs.
    Ref<GameObject> child;
    Ref<Recorder> onDead;
    {
        Scene::ActivationBatch labelFirst(scene());
        // Creation under a destroyed parent still returns an object that can be written to, so the
        // caller does not crash, but it does not count as alive.
        GameObject& made = scene().CreateGameObject("Child", &dead->transform());
        made.AddComponent<Recorder>().label = "child";
        EXPECT_FALSE(Alive(&made));
        child = &made;
        Recorder& added = dead->AddComponent<Recorder>();
        added.label = "onDead";
        EXPECT_FALSE(Alive(&added));
        onDead = &added;
    }
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(onDead, nullptr);
    EXPECT_FALSE(dead->activeInHierarchy());
    // A destroyed parent is not taken, so live stays a root of the scene.
    live.transform().SetParent(&dead->transform());
    EXPECT_EQ(live.transform().parent(), nullptr);
    // Moving the destroyed object to the top must not bring it back: the root list below holds
    // live alone.
    dead->transform().SetParent(nullptr);
    // The raw pointer dead is not used after this, since its memory goes during these frames.
    engine.RunFrames(2);

    EXPECT_EQ(CountOf("child.Awake"), 0);
    EXPECT_EQ(CountOf("onDead.Awake"), 0);
    EXPECT_EQ(CountOf("child.Update"), 0);
    EXPECT_EQ(CountOf("live.Update"), 2);
    ASSERT_EQ(scene().roots().size(), 1u);
    EXPECT_EQ(scene().roots()[0], &live.transform());
    std::vector<Recorder*> all = scene().FindObjectsByType<Recorder>(true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(scene().FindObjectByName("Child", true), nullptr);
    EXPECT_TRUE(log.Contains("Dead"));
}

TEST_F(Lifecycle, ObjectsDestroyedFromInsideCallbacksGetNoFurtherCalls) {
    GameObject& first = scene().CreateGameObject("First");
    GameObject& second = scene().CreateGameObject("Second");
    GameObject& third = scene().CreateGameObject("Third");
    Recorder& a = Add(first, "a");
    Add(second, "b");
    Recorder& c = Add(third, "c");
    engine.Step();
    Journal().clear();
    // a removes b at once, then itself; c, when it goes, asks for one more removal.
    a.onCall = [&](Recorder& self, const std::string& step) {
        if (step != "Update") return;
        scene().DestroyImmediate(&second);
        scene().DestroyImmediate(&self.gameObject());
    };
    GameObject& fourth = scene().CreateGameObject("Fourth");
    Add(fourth, "d");
    c.onCall = [&](Recorder&, const std::string& step) {
        // Destroy only queues, so third goes at the end of the frame. Its OnDestroy then queues
        // fourth while the removals are under way, and a single Step must clear both.
        if (step == "Update") scene().Destroy(&third);
        if (step == "OnDestroy") scene().Destroy(&fourth);
    };
    engine.Step();
    EXPECT_EQ(CountOf("a.Update"), 1);
    EXPECT_EQ(CountOf("b.Update"), 0);
    EXPECT_EQ(CountOf("a.LateUpdate"), 0);
    EXPECT_EQ(CountOf("b.OnDestroy"), 1);
    EXPECT_EQ(CountOf("a.OnDestroy"), 1);
    EXPECT_EQ(CountOf("c.OnDestroy"), 1);
    EXPECT_EQ(CountOf("d.OnDestroy"), 1);  // queued while the frame's removals ran
    // All four objects are gone after that one Step, by way of two immediate removals and two
    // queued ones.
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, CallbacksThatDestroyDeactivateOrAddDuringTheirOwnStepAreHeldBack) {
    {
        SCOPED_TRACE("destroying its own object again from OnDestroy");
        GameObject& g = scene().CreateGameObject("A");
        Add(g, "a").onCall = [this](Recorder& self, const std::string& step) {
            // Asks for the same removal while the first is still running; the nested call must not
            // lead to a second OnDestroy.
            if (step == "OnDestroy") scene().DestroyImmediate(&self.gameObject());
        };
        scene().DestroyImmediate(&g);
        EXPECT_EQ(CountOf("a.OnDestroy"), 1);
    }
    Journal().clear();
    {
        SCOPED_TRACE("deactivating its own object from Awake");
        GameObject& g = scene().CreateGameObject("B");
        {
            // The callback has to be in place before Awake runs, so creation is held back until it
            // is set.
            Scene::ActivationBatch batch(scene());
            Recorder& r = g.AddComponent<Recorder>();
            r.label = "b";
            r.onCall = [](Recorder& self, const std::string& step) {
                if (step == "Awake") self.gameObject().SetActive(false);
            };
        }
        EXPECT_EQ(CountOf("b.Awake"), 1);
        // The object went off between Awake and OnEnable, so creation stops halfway and Start does
        // not follow in the next frame.
        EXPECT_EQ(CountOf("b.OnEnable"), 0);
        engine.Step();
        EXPECT_EQ(CountOf("b.Start"), 0);
    }
    Journal().clear();
    {
        SCOPED_TRACE("adding a component while the scene unloads");
        engine.RegisterScene("Going", [](Scene& s) {
            Recorder& r = s.CreateGameObject("Going").AddComponent<Recorder>();
            r.label = "going";
            r.onCall = [](Recorder& self, const std::string& step) {
                if (step == "OnDestroy") self.scene().CreateGameObject("Late").AddComponent<Recorder>().label = "late";
            };
        });
        engine.RegisterScene("Next", [](Scene&) {});
        engine.LoadScene("Going");
        // Unloads the first scene before it returns, with no Step in between, so OnDestroy tries
        // to add an object to a scene that is already being taken down.
        engine.LoadScene("Next");
        EXPECT_EQ(CountOf("going.OnDestroy"), 1);
        EXPECT_EQ(CountOf("late.Awake"), 0);
        EXPECT_EQ(CountOf("late.OnEnable"), 0);
    }
}

TEST_F(Lifecycle, QueriesMatchDerivedClassesAndInactiveObjectsOnRequest) {
    GameObject& root = scene().CreateGameObject("Root");
    GameObject& hidden = scene().CreateGameObject("Hidden", &root.transform());
    hidden.SetActive(false);
    auto& r = hidden.AddComponent<Recorder>();
    // Searches skip inactive objects unless true is passed, both across the scene and among
    // children.
    EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(), nullptr);
    EXPECT_EQ(scene().FindAnyObjectByType<Recorder>(true), &r);
    // Asks for the base class, which matches components of derived classes.
    EXPECT_EQ(scene().FindAnyObjectByType(Component::StaticType(), true) != nullptr, true);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
    // The search upward begins with the object itself, so it finds hidden's own Transform before
    // the one on root.
    EXPECT_EQ(hidden.GetComponentInParent<Transform>(true), &hidden.transform());
    EXPECT_EQ(r.Describe(), "Hidden (Recorder)");
}

}  // namespace
