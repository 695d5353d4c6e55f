/*
 * Checks a component that injects the scene's active objects during its own creation, and
 * components that inject themselves. An activation batch holds creation back until its block
 * closes, so that a whole scene can be put together first, and the results are read after the
 * block. The failure tests capture the log, because the engine catches an exception thrown in a
 * creation step and logs it instead of passing it to the caller.
 */
#include "game/wiring/Utils/MassInjector.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/game/wiring/WiringFixtures.h"

namespace {

using namespace wiringtest;

class MassInjection : public testing::Test {
protected:
    engine::Scene& scene() { return engine.scene(); }
    engine::Engine engine;
};

TEST_F(MassInjection, RunsBeforeEveryOtherCreationAndSkipsInactiveObjects) {
    // Declared outside the block because the checks run after the batch has closed.
    Burner* burner = nullptr;
    Burner* idle = nullptr;
    Crate* crate = nullptr;
    HudManager* hud = nullptr;
    TrainManager* train = nullptr;
    engine::GameObject* shed = nullptr;
    {
        // As when a scene loads: everything is created together at the end.
        engine::Scene::ActivationBatch batch(scene());
        burner = &scene().CreateGameObject("Firebox").AddComponent<Burner>();
        shed = &scene().CreateGameObject("Shed");
        idle = &shed->AddComponent<Burner>();
        // Switched off while the batch is still open, so this burner's creation step has not run
        // when the mass pass happens.
        shed->SetActive(false);
        crate = &scene().CreateGameObject("Crate").AddComponent<Crate>();
        hud = &scene().CreateGameObject("Hud").AddComponent<HudManager>();
        crate->preset = hud;
        train = &scene().CreateGameObject("Train").AddComponent<TrainManager>();
        // Added last, so its running first cannot be explained by the order in which the
        // components were added.
        scene().CreateGameObject("Injector").AddComponent<Quillet::MassInjector>();
    }
    // The flag tells whether the link was already there when the burner's own injection began.
    EXPECT_TRUE(burner->linkedBeforeOwnInjection) << "the mass pass ran first";
    EXPECT_TRUE(burner->creationFinished);
    EXPECT_EQ(burner->trainManager, train);
    EXPECT_EQ(crate->preset, hud) << "no injectable fields: unchanged";
    EXPECT_EQ(idle->trainManager, nullptr) << "inactive objects are skipped";

    shed->SetActive(true);  // created now, injecting itself
    // The mass pass is long over and skipped this burner, so the link was still empty when it
    // began to inject itself.
    EXPECT_FALSE(idle->linkedBeforeOwnInjection);
    EXPECT_EQ(idle->trainManager, train);
}

TEST_F(MassInjection, AFailureEndsThePassAndIsLoggedByTheHost) {
    // Must exist before the batch closes, since that is when the exception is thrown and logged.
    engine::LogCapture log;
    {
        engine::Scene::ActivationBatch batch(scene());
        scene().CreateGameObject("Lever").AddComponent<TrainStarter>();
        scene().CreateGameObject("Injector").AddComponent<Quillet::MassInjector>();
    }
    EXPECT_TRUE(log.Contains(
        "Injector (Quillet.MassInjector): exception in creation: [FromAny] No object with a TrainManager found for Lever (TrainStarter)"));
}

TEST(SelfInjection, AFailureStopsTheCreationStepAndTheComponentGetsNoFurtherCalls) {
    engine::Engine engine;
    engine::LogCapture log;
    Burner& burner = engine.scene().CreateGameObject("Firebox").AddComponent<Burner>();
    // Three frames give the engine ample chance to start and update the burner, so the zeros below
    // show that it was dropped.
    engine.RunFrames(3);

    EXPECT_FALSE(burner.creationFinished);
    EXPECT_EQ(burner.starts, 0);
    EXPECT_EQ(burner.updates, 0);
    // Exactly one entry means that the failed creation step was not tried again in the later
    // frames.
    EXPECT_EQ(log.Count("Firebox (Burner): exception in creation: [FromAny] No object with a TrainManager found for "
                        "Firebox (Burner)"),
              1);

    // The same class with its manager present runs normally.
    engine.scene().CreateGameObject("Train").AddComponent<TrainManager>();
    Burner& working = engine.scene().CreateGameObject("Firebox2").AddComponent<Burner>();
    // Two frames give one start and two updates, so the first frame contains both.
    engine.RunFrames(2);
    EXPECT_TRUE(working.creationFinished);
    EXPECT_EQ(working.starts, 1);
    EXPECT_EQ(working.updates, 2);
}

}  // namespace
