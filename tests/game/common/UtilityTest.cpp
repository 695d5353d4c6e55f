/*
 * Runs two helpers of Utility against a real engine: Invoke, which calls a function after a delay
 * on behalf of an owner component, and HasLayerInParent, which looks for a named layer on an
 * object and its ancestors. The delayed actions are stepped frame by frame, and their effect is
 * read from a shared journal or from a run counter. The journal and the layer names live outside
 * the engine object, so the fixtures clear the one before a test and reset the other after it.
 * What happens to the owner and where the layer sits are given as tables of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "game/SceneNames.h"
#include "game/common/SetupManager.h"

namespace {

// The list is a function-local static, so the component's callbacks and the lambdas in the tests
// write to the same one. It outlives the engine of a single test, which is why the fixture empties
// it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Notes its per-frame and late calls, so that a delayed action can be placed between them.
class Journalist : public engine::Component {
    ENGINE_TYPE(Journalist)
protected:
    void Update() override { Journal().push_back("update"); }
    void LateUpdate() override { Journal().push_back("late"); }
};

}  // namespace

ENGINE_DEFINE_TYPE(Journalist, engine::Component) {}

namespace {

// Frames of 1/8 s keep game time exact.
constexpr float kFrame = 0.125f;

class DelayedAction : public testing::Test {
protected:
    void SetUp() override {
        engine.SetFrameDelta(kFrame);
        Journal().clear();
    }
    // Members are built in the order of declaration: the object comes from this engine's scene and
    // the owner from that object, so the engine has to stay first.
    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateGameObject("Burner");
    Journalist& owner = object.AddComponent<Journalist>();
    int runs = 0;
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(DelayedAction, ZeroDelayRunsAfterThePerFrameCallsNotInsideTheCall) {
    // This step takes the owner through its first frame, so the journal cleared afterwards holds
    // nothing but the calls of the next one.
    engine.Step();
    Journal().clear();
    Utility::Invoke(owner, [] { Journal().push_back("action"); }, 0);
    // Even a delay of 0 is queued: a direct call would already have left "action" here.
    EXPECT_TRUE(Journal().empty());
    engine.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update", "action", "late"}));
    engine.RunFrames(3);
    // The extra frames add more "update" and "late" entries, so only the actions are counted; one
    // means that the entry does not repeat.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "action"), 1);
}

TEST_F(DelayedAction, WaitsScaledGameTimeAndStandsStillAtTimeScaleZero) {
    Utility::Invoke(owner, count, 0.5f);
    engine.RunFrames(2);  // 0.25 s
    engine::Time::SetTimeScale(0);
    // 40 frames would be 5 s of unscaled time, ten times the delay, so a timer that ignored the
    // time scale would fire here.
    engine.RunFrames(40);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    engine.RunFrames(1);  // 0.375 s
    EXPECT_EQ(runs, 0);
    engine.RunFrames(1);  // 0.5 s
    EXPECT_EQ(runs, 1);
    engine.RunFrames(8);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedAction, EachCallRunsOnItsOwn) {
    Utility::Invoke(owner, count, 0.5f);
    engine.RunFrames(2);
    // Due at 0.25 + 0.5 = 0.75 s. The first entry still fires at 0.5 s, so a later call neither
    // restarts nor replaces an earlier one, even with the same owner and function.
    Utility::Invoke(owner, count, 0.5f);  // a second entry within the delay
    engine.RunFrames(2);                  // 0.5 s
    EXPECT_EQ(runs, 1);
    engine.RunFrames(2);  // 0.75 s
    EXPECT_EQ(runs, 2);
}

// The function meanwhile is called one frame after the action is queued, 0.125 s into a delay of
// 0.5 s; runs is the number of calls expected at the end.
struct OwnerCase {
    const char* what;
    std::function<void(engine::Engine&, engine::GameObject&, Journalist&)> meanwhile;
    int runs;
};

TEST(DelayedActionOwner, OnlyDeactivationOrDestructionOfTheOwnerDropsTheAction) {
    const std::vector<OwnerCase> cases = {
        {"untouched", [](auto&, auto&, auto&) {}, 1},
        {"disabled and enabled again",
         [](engine::Engine& e, engine::GameObject&, Journalist& c) {
             c.SetEnabled(false);
             e.RunFrames(1);
             c.SetEnabled(true);
         },
         1},
        {"disabled throughout", [](auto&, auto&, Journalist& c) { c.SetEnabled(false); }, 1},
        {"object deactivated and activated again",
         [](engine::Engine& e, engine::GameObject& g, Journalist&) {
             g.SetActive(false);
             // With this frame the clock stands at 0.25 s when the object is active again. The
             // action is not due yet, so a count of 0 shows that the deactivation itself dropped
             // it.
             e.RunFrames(1);
             g.SetActive(true);
         },
         0},
        {"parent deactivated",
         [](engine::Engine&, engine::GameObject& g, Journalist&) {
             // The owner's object keeps its own active flag here; losing its active state through
             // the parent is enough.
             g.transform().parent()->gameObject().SetActive(false);
         },
         0},
        {"destroyed", [](engine::Engine& e, engine::GameObject&, Journalist& c) { e.scene().Destroy(&c); }, 0},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an engine of its own, so a deactivated or destroyed object cannot affect
        // the next case.
        engine::Engine engine;
        engine.SetFrameDelta(kFrame);
        engine::GameObject& train = engine.scene().CreateGameObject("Train");
        engine::GameObject& object = engine.scene().CreateGameObject("Burner", &train.transform());
        Journalist& owner = object.AddComponent<Journalist>();
        int runs = 0;
        Utility::Invoke(owner, [&runs] { ++runs; }, 0.5f);
        engine.RunFrames(1);
        c.meanwhile(engine, object, owner);
        // At least nine frames, 1.125 s, have passed after this, so a count of 0 means dropped and
        // not merely late.
        engine.RunFrames(8);
        EXPECT_EQ(runs, c.runs);
    }
}

class LayerInParent : public testing::Test {
protected:
    void SetUp() override {
        // The names have to be registered before the lookup, as the tests build their objects with
        // the number it returns.
        RegisterSceneNames();
        trainLayer = engine::Layers::NameToLayer("Train");
    }
    // The layer table is static and would otherwise carry its names into later tests.
    void TearDown() override { engine::Layers::Reset(); }

    engine::GameObject& Make(const char* name, engine::GameObject* parent, int layer = 0) {
        engine::GameObject& g = engine.scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
        // The layer is set even when it is 0, so a child is on layer 0 whatever its parent has and
        // can match "Train" only through an ancestor.
        g.SetLayer(layer);
        return g;
    }

    int trainLayer = -1;
    engine::Engine engine;
};

TEST_F(LayerInParent, LooksAtTheObjectAndItsAncestorsOnly) {
    // Two trees: Train > Wagon > Seat with the layer at the root, and Ground > Crate > Coal with
    // the layer in the middle. Seat has to climb two levels, and Ground has a match only below
    // itself.
    engine::GameObject& train = Make("Train", nullptr, trainLayer);
    engine::GameObject& wagon = Make("Wagon", &train);
    engine::GameObject& seat = Make("Seat", &wagon);
    engine::GameObject& ground = Make("Ground", nullptr);
    engine::GameObject& crate = Make("Crate", &ground, trainLayer);
    engine::GameObject& coal = Make("Coal", &crate);
    engine::GameObject& gone = Make("Gone", nullptr, trainLayer);
    train.SetActive(false);  // the active state does not matter
    engine.scene().DestroyImmediate(&gone);

    struct Case {
        const char* what;
        const engine::GameObject* obj;
        const char* layer;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"on the layer itself", &train, "Train", true},
        {"grandparent on the layer", &seat, "Train", true},
        {"parent on the layer", &coal, "Train", true},
        {"only a child on the layer", &ground, "Train", false},
        {"on another named layer", &ground, "Default", true},
        {"no object", nullptr, "Train", false},
        {"destroyed object", &gone, "Train", false},
        {"unknown layer name", &train, "Carriage", false},
        {"empty layer name", &train, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utility::HasLayerInParent(c.obj, c.layer), c.expected);
    }
}

}  // namespace
