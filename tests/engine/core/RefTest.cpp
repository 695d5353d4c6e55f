/*
 * Checks that a Ref reads as null once its target is freed, however the target goes: at the end of
 * the frame, at once, after a delay, or with its whole scene. Recorder components write their
 * calls into the shared journal, and their onCall hook lets a test destroy things in the middle of
 * an engine walk. Destroy takes effect during a later Step, while DestroyImmediate empties links
 * before it returns. The tests therefore compare links and journal counts before and after each
 * Step.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is a static shared by all Recorders, so entries from an earlier test would
        // spoil the counts.
        Journal().clear();
        Log::SetEchoToStderr(false);
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    Engine engine;
    Scene& scene() { return engine.scene(); }
};

TEST_F(Links, ReadEmptyOnceTheTargetGoesAndStayEmptyWhenItsMemoryIsReused) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder& r = g.AddComponent<Recorder>();
    const Ref<GameObject> object = &g;
    const Ref<Recorder> component = &r;
    const Ref<Transform> transform = &g.transform();
    const Ref<Component> base = component;  // a link to a base class follows the same target
    EXPECT_EQ(object.get(), &g);
    EXPECT_EQ(base.get(), &r);

    scene().Destroy(&g);
    // Destroy has only marked the object so far; its memory stays valid until the Step below
    // finishes.
    EXPECT_EQ(object, &g);  // until the end of the frame
    engine.Step();
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(transform, nullptr);
    EXPECT_EQ(base, nullptr);
    EXPECT_FALSE(object);

    // New objects of the same size take the freed memory and the freed slots: the old
    // links must not see them.
    for (int i = 0; i < 64; ++i) {
        // A link that compared nothing but an address or a slot number could match one of these
        // newcomers.
        GameObject& fresh = scene().CreateGameObject("B");
        fresh.AddComponent<Recorder>();
    }
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(transform, nullptr);
}

TEST_F(Links, ALinkToADestroyedComponentEmptiesWhileItsObjectLives) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder& r = g.AddComponent<Recorder>();
    const Ref<Recorder> link = &r;
    scene().Destroy(&r);
    engine.Step();
    EXPECT_EQ(link, nullptr);
    // The object has dropped the component from its list as well, while a new link to the object
    // itself still works.
    EXPECT_EQ(g.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Ref<GameObject>(&g), &g);
}

TEST_F(Links, FollowingAnEmptyLinkThrowsInsteadOfReadingFreedMemory) {
    GameObject& g = scene().CreateGameObject("A");
    const Ref<GameObject> link = &g;
    scene().DestroyImmediate(&g);
    // The arrow operator checks the target before handing it out, so name() is never called on a
    // freed object. A default-made link behaves the same way.
    EXPECT_THROW(link->name(), std::logic_error);
    EXPECT_THROW(Ref<GameObject>()->name(), std::logic_error);
}

TEST_F(Links, AComponentDestroyedFromAnotherOnesDestructionGoesInTheSameEndOfFrame) {
    GameObject& g = scene().CreateGameObject("A");
    Recorder& killer = g.AddComponent<Recorder>();
    killer.label = "killer";
    Recorder& victim = g.AddComponent<Recorder>();
    victim.label = "victim";
    const Ref<Recorder> killerLink = &killer, victimLink = &victim;
    // Runs inside the killer's own OnDestroy, while the scene is already carrying out the
    // end-of-frame destruction. The victim is added to that work and must not be left for the next
    // frame.
    killer.onCall = [&](Recorder& self, const std::string& step) {
        if (step == "OnDestroy") self.scene().Destroy(victimLink.get());
    };
    engine.Step();
    Journal().clear();
    scene().Destroy(&killer);
    engine.Step();
    EXPECT_EQ(killerLink, nullptr);
    EXPECT_EQ(victimLink, nullptr);
    // Exactly one OnDestroy shows that the victim was neither forgotten nor destroyed twice.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "victim.OnDestroy"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "victim.Update"), 1);  // the frame it went in
    engine.Step();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "victim.Update"), 1);
    EXPECT_EQ(g.components().size(), 1u);  // the transform alone
}

TEST_F(Links, AnObjectDestroyedImmediatelyByAnEarlierComponentGetsNoCallsInThatWalk) {
    GameObject& first = scene().CreateGameObject("First");
    GameObject& second = scene().CreateGameObject("Second");
    Recorder& a = first.AddComponent<Recorder>();
    a.label = "a";
    second.AddComponent<Recorder>().label = "b";
    const Ref<GameObject> secondLink = &second;
    engine.Step();
    Journal().clear();
    a.onCall = [&](Recorder&, const std::string& step) {
        // The link is tested first because this hook runs on each later Update too; once the
        // second object is gone, the link is null and nothing more is destroyed.
        if (step == "Update" && secondLink) scene().DestroyImmediate(secondLink.get());
    };
    engine.Step();
    // The first object updates before the second, so "b" is freed while the walk is still on its
    // way to it. It gets its OnDestroy but no Update.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b.Update"), 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b.OnDestroy"), 1);
    EXPECT_EQ(secondLink, nullptr);
}

TEST_F(Links, ADelayedDestroyFreesAtItsTimeAndCopesWithATargetThatWentEarlier) {
    engine.SetFrameDelta(0.25f);
    GameObject& later = scene().CreateGameObject("Later");
    GameObject& earlier = scene().CreateGameObject("Earlier");
    const Ref<GameObject> laterLink = &later, earlierLink = &earlier;
    scene().Destroy(&later, 1.0f);
    scene().Destroy(&earlier, 1.0f);
    scene().DestroyImmediate(&earlier);  // the pending destroy now names a freed object
    // Three frames of 0.25 s make 0.75 s, short of the 1 s delay. The fourth frame reaches 1.0 s
    // and frees the object.
    engine.RunFrames(3);
    EXPECT_NE(laterLink, nullptr);
    EXPECT_EQ(earlierLink, nullptr);
    engine.Step();
    EXPECT_EQ(laterLink, nullptr);
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Links, LinksIntoAReloadedSceneReadEmptyAndTheNewSceneLinksWork) {
    Ref<GameObject> keeper;
    Ref<Recorder> recorder;
    // The builder runs on each load and points both outer links at the objects of the newest
    // scene.
    engine.RegisterScene("Level", [&](Scene& s) {
        GameObject& g = s.CreateGameObject("Keeper");
        recorder = &g.AddComponent<Recorder>();
        keeper = &g;
    });
    engine.LoadScene("Level");
    // The old links are copied first, because the reload makes the builder overwrite keeper and
    // recorder.
    const Ref<GameObject> old = keeper;
    const Ref<Recorder> oldRecorder = recorder;
    ASSERT_NE(old, nullptr);
    // The request is carried out during the next Step, whereas LoadScene above has built the scene
    // by the time it returns.
    engine.RequestLoadScene("Level");
    engine.Step();
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(oldRecorder, nullptr);
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->name(), "Keeper");
    EXPECT_EQ(recorder->gameObject().name(), "Keeper");
}

}  // namespace
