/*
 * Steps real engines frame by frame and checks what a frame promises: scene changes wait for its
 * end, the clock stays finite and capped, fixed steps follow the scaled clock, and service hooks
 * run in a set order. Small components count or note what happens to them, two of them in static
 * fields, because they are gone with their scene by the time the test looks. Time is read through
 * static calls, so the cases of the time scale and frame clock tests make an engine each and start
 * from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Asks for another scene from its per-frame step, then goes on using its own.
class Switcher : public Component {
    ENGINE_TYPE(Switcher)
public:
    // Static because the scene change takes the component away; being empty also marks that the
    // request has not been made yet.
    static inline std::string sceneAfterLoad;

protected:
    void Update() override {
        if (!sceneAfterLoad.empty()) return;
        scene().engine().LoadScene("Next");
        sceneAfterLoad = scene().engine().activeSceneName();
    }
};

// Counts the fixed steps it gets.
class Stepper : public Component {
    ENGINE_TYPE(Stepper)
public:
    int fixedSteps = 0;
    int updates = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
};

// Looks at the engine's scene while its own goes (as services do).
class Looker : public Component {
    ENGINE_TYPE(Looker)
public:
    // Filled during the unload and read when the component no longer exists.
    static inline Scene* seen = nullptr;

protected:
    void OnDestroy() override { seen = &scene().engine().scene(); }
};

}  // namespace

ENGINE_DEFINE_TYPE(Switcher, Component) {}
ENGINE_DEFINE_TYPE(Stepper, Component) {}
ENGINE_DEFINE_TYPE(Looker, Component) {}


namespace {

TEST(Engine, LoadSceneFromInsideAFrameWaitsForTheEndOfTheFrame) {
    Engine engine;
    int nextBuilds = 0;
    engine.RegisterScene("First", [](Scene& s) { s.CreateGameObject("S").AddComponent<Switcher>(); });
    engine.RegisterScene("Next", [&](Scene& s) {
        ++nextBuilds;
        s.CreateGameObject("N");
    });
    // Outside a frame LoadScene takes effect at once, so the Switcher is there for the next step.
    engine.LoadScene("First");
    engine.Step();
    EXPECT_EQ(Switcher::sceneAfterLoad, "First");  // the frame ended in the scene it began in
    EXPECT_EQ(nextBuilds, 1);
    EXPECT_EQ(engine.activeSceneName(), "Next");
    EXPECT_NE(engine.scene().FindObjectByName("N"), nullptr);
}

TEST(Engine, TimeScaleIsKeptBetweenZeroAndAHundred) {
    struct Case {
        float scale;
        float expected;
    } cases[] = {
        {-1, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 100},
        {1e9f, 100},
        {2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Engine engine;
        engine.SetFrameDelta(0.1f);
        Stepper& stepper = engine.scene().CreateGameObject("S").AddComponent<Stepper>();
        Time::SetTimeScale(c.scale);
        EXPECT_EQ(Time::timeScale(), c.expected);
        engine.Step();  // must end, with a finite clock
        EXPECT_TRUE(std::isfinite(Time::time()));
        EXPECT_NEAR(Time::time(), 0.1f * c.expected, 1e-4f);
        // At 2.5 the frame lasts 0.25 s, or 12.5 steps of 0.02 s; at the cap of 100 it lasts 10 s,
        // or 500 steps. The tolerance of one covers rounding and the part of a step carried over.
        EXPECT_NEAR(stepper.fixedSteps, 0.1f * c.expected / 0.02f, 1.0f);  // the rest waits for the next frame
    }
}

TEST(Engine, RunForCountsFramesAndNeverOverflows) {
    Engine engine;
    engine.SetFrameDelta(0.1f);
    // 0.1f is slightly more than a tenth, so the exact quotient 1 / 0.1f falls just short of 10;
    // cutting off its fraction would give 9 frames.
    engine.RunFor(1);
    EXPECT_EQ(Time::frameCount(), 10);
    for (float seconds : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        engine.RunFor(seconds);
        EXPECT_EQ(Time::frameCount(), 10) << seconds;
    }
    // A NaN limit gives up before the first frame; waiting on a condition that stays false would
    // otherwise have no end.
    EXPECT_FALSE(engine.RunUntil([] { return false; }, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Time::frameCount(), 10);
    for (float delta : {0.0f, -0.1f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(engine.SetFrameDelta(delta), std::invalid_argument) << delta;
    EXPECT_FLOAT_EQ(engine.frameDelta(), 0.1f);
}

// Spawns a Stepper on its own object from its first physics step.
class Spawner : public Component {
    ENGINE_TYPE(Spawner)
public:
    Stepper* spawned = nullptr;

protected:
    void FixedUpdate() override {
        if (!spawned) spawned = &gameObject().AddComponent<Stepper>();
    }
};
ENGINE_DEFINE_TYPE(Spawner, Component) {}

TEST(Engine, FrameClockCapsLongFramesAndKeepsFixedStepsOnTheScaledClock) {
    {
        SCOPED_TRACE("a long frame is cut to the maximum");
        Engine engine;
        engine.SetFrameDelta(1);
        Stepper& s = engine.scene().CreateGameObject("S").AddComponent<Stepper>();
        engine.Step();
        EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
        EXPECT_EQ(s.fixedSteps, 16);  // 1/3 s holds sixteen steps of 0.02 s
    }
    {
        SCOPED_TRACE("a component made in a physics step starts and updates in that frame");
        Engine engine;
        // The frame is as long as one fixed step, so the first frame already runs one, and the
        // spawned Stepper must still get that frame's Update.
        engine.SetFrameDelta(0.02f);
        Spawner& spawner = engine.scene().CreateGameObject("S").AddComponent<Spawner>();
        engine.Step();  // its own start ran before the fixed steps of this first frame
        ASSERT_NE(spawner.spawned, nullptr);
        EXPECT_EQ(spawner.spawned->updates, 1);
    }
    {
        SCOPED_TRACE("0.01 s frames at a quarter speed: the step due after eight frames runs");
        Engine engine;
        engine.SetFrameDelta(0.01f);
        Stepper& s = engine.scene().CreateGameObject("S").AddComponent<Stepper>();
        // Each frame adds 0.01 * 0.25 = 0.0025 s: 0.0175 after seven, 0.02 after eight. Rounding
        // in the sum must not delay the step to the ninth.
        Time::SetTimeScale(0.25f);
        engine.RunFrames(7);
        EXPECT_EQ(s.fixedSteps, 0);
        engine.Step();
        EXPECT_EQ(s.fixedSteps, 1);
    }
    {
        SCOPED_TRACE("a new scene's first frame owes nothing to the old scene's time");
        Engine engine;
        // If the old scene's 0.015 s carried over, the new scene's first frame would reach 0.03 s
        // and run a step. Starting from zero, that happens in its second frame.
        engine.SetFrameDelta(0.015f);
        Stepper* fresh = nullptr;
        engine.RegisterScene("Old", [](Scene& s) { s.CreateGameObject("S").AddComponent<Stepper>(); });
        engine.RegisterScene("New", [&](Scene& s) { fresh = &s.CreateGameObject("S").AddComponent<Stepper>(); });
        engine.LoadScene("Old");
        engine.Step();  // 0.015 s left over, short of a step
        engine.LoadScene("New");
        engine.Step();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->fixedSteps, 0);
        engine.Step();
        EXPECT_EQ(fresh->fixedSteps, 1);
    }
}

// A service that notes its hooks, at a place of its choosing.
template <ServiceOrder kOrder>
class NotingService : public EngineSystem {
public:
    // Each instantiation has a pointer of its own, and the hooks use it unchecked, so a test sets
    // it for every order it uses before stepping.
    static inline std::vector<std::string>* notes = nullptr;
    explicit NotingService(Engine&) {}
    ServiceOrder order() const override { return kOrder; }
    void OnInput() override { notes->push_back(Name() + ".input"); }
    void OnEndOfFrame() override { notes->push_back(Name() + ".end"); }

private:
    static std::string Name() { return std::to_string(static_cast<int>(kOrder)); }
};

// Makes one more service from inside its own hook.
class MakerService : public EngineSystem {
public:
    explicit MakerService(Engine& engine) : engine_(engine) {}
    ServiceOrder order() const override { return ServiceOrder::Default; }
    // Service makes the service on the first call and hands back the same one later, so calling
    // this in every frame adds just one.
    void OnInput() override { engine_.Service<NotingService<ServiceOrder::ScriptedInput>>(); }

private:
    Engine& engine_;
};

TEST(Engine, ServiceHooksRunInTheirWrittenOrderWhateverOrderTheyWereMadeIn) {
    std::vector<std::string> notes;
    NotingService<ServiceOrder::Diagnostics>::notes = &notes;
    NotingService<ServiceOrder::Input>::notes = &notes;
    NotingService<ServiceOrder::ScriptedInput>::notes = &notes;
    Engine engine;
    engine.Service<NotingService<ServiceOrder::Diagnostics>>();
    engine.Service<MakerService>();  // makes the scripted-input service in its first hook
    engine.Service<NotingService<ServiceOrder::Input>>();
    engine.Step();
    // The service made during the walk joins from the next hook on.
    EXPECT_EQ(notes, (std::vector<std::string>{"200.input", "1100.input", "100.end", "200.end", "1100.end"}));
    notes.clear();
    // By now the late service takes part in its sorted place, ahead of those made before it.
    engine.Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"100.input", "200.input", "1100.input", "100.end", "200.end", "1100.end"}));
}

TEST(Engine, CurrentEngineSurvivesEnginesEndingOutOfOrder) {
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    // The newest engine is current. Ending an older one leaves that alone, and ending the last one
    // leaves none.
    EXPECT_EQ(&Engine::Current(), second.get());
    first.reset();
    EXPECT_EQ(&Engine::Current(), second.get());
    second.reset();
    EXPECT_FALSE(Engine::HasCurrent());

    Engine outer;
    {
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
    }
    // Ending the current engine makes the one still alive current again.
    EXPECT_EQ(&Engine::Current(), &outer);
}

TEST(Engine, SceneIsReachableWhileTheOldOneUnloads) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) { s.CreateGameObject("L").AddComponent<Looker>(); });
    engine.RegisterScene("B", [](Scene&) {});
    engine.LoadScene("A");
    Scene* old = &engine.scene();
    // The Looker asks for the engine's scene from OnDestroy, during this call; the answer must
    // still be the scene being unloaded, not the new one.
    engine.LoadScene("B");
    EXPECT_EQ(Looker::seen, old);
}

}  // namespace
