/*
 * Drives the train frame by frame and checks its speed, fuel, distance, milestones, engine sound
 * and reported velocity. The tests change the manager's public fields to reach a state quickly,
 * run whole frames of 0.125 s and then read the manager, its gauges or the log. The expected
 * numbers follow from the default rates: speed rises by 2 a second up to 10 and falls by 4 when
 * coasting, and the engine burns 0.5 fuel a second.
 */
#include "game/train/TrainManager.h"

#include "../WorldFixture.h"
#include <algorithm>

#include "engine/core/Log.h"
#include "game/wiring/Utils/MassInjector.h"

using namespace engine;

namespace {

class Train : public WorldFixture {
protected:
    // The player is put on the train before the first frame, because the train stops its engine
    // while the player is off it.
    void SetUp() override {
        WorldFixture::SetUp();
        BuildTrain(50);
        controller->isOnTrain = true;
        Frames(1);  // started: gauges written
    }
    void Run() { trainManager->StartEngine(); }
};

TEST_F(Train, StartShowsFuelDistanceFireAndSmoke) {
    EXPECT_FLOAT_EQ(fuelBar->maxValue(), 100);
    EXPECT_FLOAT_EQ(fuelBar->value(), 50);
    EXPECT_EQ(distanceText->text(), "0m");
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_TRUE(smoke->activeSelf());
}

// The labels show the bare keys, as lookups do without a matching text. In the last row both
// reasons hold, and the block is reported ahead of the missing fuel.
TEST_F(Train, RefusedStartsShowTheirMessageAndChangeNothing) {
    struct Case {
        float fuel;
        bool blocked;
        const char* message;
    };
    for (const Case& c : {Case{0, false, "notification_no_fuel"}, Case{50, true, "notification_train_cant_move"},
                          Case{0, true, "notification_train_cant_move"}}) {
        SCOPED_TRACE(c.message);
        trainManager->currentFuel = c.fuel;
        trainManager->cantMove = c.blocked;
        Run();
        EXPECT_FALSE(trainManager->isEngineRunning);
        EXPECT_EQ(messageLabel->text(), c.message);
        EXPECT_TRUE(messageLabel->gameObject().activeSelf());
    }
}

// Turned by 90 degrees about y, the train's forward axis is x, so z must stay at 0. After 1 s the
// speed is 2 and the fuel 50 - 0.5 = 49.5; after 6 s the speed would be 12 but is held at 10.
TEST_F(Train, AcceleratesToCruiseBurnsFuelAndMovesAlongItsForwardAxis) {
    train->SetEulerAngles({0, 90, 0});
    Run();
    EXPECT_TRUE(trainManager->isEngineRunning);
    Seconds(1);
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 2);
    EXPECT_NEAR(trainManager->currentFuel, 49.5f, 1e-4f);
    EXPECT_NEAR(fuelBar->value(), 49.5f, 1e-4f);
    Seconds(5);
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 10);
    EXPECT_NEAR(train->position().z, 0, 1e-4f);
    EXPECT_GT(train->position().x, 20);
    EXPECT_NEAR(trainManager->GetVelocity().x, 10, 1e-3f);
}

TEST_F(Train, PlayerSteppingOffStopsTheEngineAndTheTrainCoastsToRest) {
    Run();
    Seconds(6);
    ASSERT_FLOAT_EQ(trainManager->currentSpeed, 10);
    controller->isOnTrain = false;
    // The frame that notices the player has left stops the engine without slowing the train yet.
    // The second after it gives 10 - 4 = 6, and the next three would go below zero but end at 0.
    Frames(1);
    EXPECT_FALSE(trainManager->isEngineRunning);
    EXPECT_TRUE(TrainSound().mute());
    Seconds(1);
    EXPECT_NEAR(trainManager->currentSpeed, 6, 1e-4f);
    Seconds(3);
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 0);
}

TEST_F(Train, RunningOutOfFuelStopsEverythingAndItStaysEmpty) {
    // Enough for half a second at 0.5 a second, so the fuel runs out in the middle of the run and
    // is held at 0.
    trainManager->currentFuel = 0.25f;
    Run();
    Seconds(1);
    EXPECT_FLOAT_EQ(trainManager->currentFuel, 0);
    EXPECT_FALSE(trainManager->isEngineRunning);
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(smoke->activeSelf());
    Seconds(2);
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 0);
    EXPECT_FLOAT_EQ(trainManager->currentFuel, 0);
}

// At 0.05 m/s the 8 frames, one second, move the train by 0.05 m, but such slow movement isn't
// added to the distance. Deceleration is set to 0 because it would stop the train at once.
TEST_F(Train, SlowRollingMovesButCountsNothing) {
    trainManager->currentSpeed = 0.05f;
    trainManager->deceleration = 0;
    const float z = train->position().z;
    Frames(8);
    EXPECT_NEAR(train->position().z - z, 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(trainManager->totalDistanceTraveled, 0);
    EXPECT_EQ(distanceText->text(), "0m");
}

TEST_F(Train, EveryEightHundredMetresIsReportedOnce) {
    LogCapture log;
    // 64 x 0.125 = 8 m a frame, which floats add up without rounding, so frame 100 lands exactly
    // on 800. The huge acceleration gives full speed from the first frame, and without burning the
    // fuel can't run out.
    trainManager->trainSpeed = 64;  // 8 m a frame
    trainManager->acceleration = 1e6f;
    trainManager->burnRate = 0;
    Run();
    Frames(99);
    EXPECT_EQ(log.Count("distance_000800_traveled"), 0);
    Frames(1);  // exactly 800
    EXPECT_FLOAT_EQ(trainManager->totalDistanceTraveled, 800);
    EXPECT_EQ(log.Count("[AnalyticsManager][ReportEvent] Event distance_000800_traveled reported"), 1);
    const auto& lines = log.Entries();
    // Compared for the whole message, because the analytics line contains the same name and a
    // search for part of the text would count both.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const LogEntry& e) { return e.message == "distance_000800_traveled"; }),
              1);  // the train's own line, before the report
    // Another 1600 m reach 2400 exactly, passing two milestones, so the next one is 3200.
    Frames(200);
    EXPECT_EQ(log.Count("Event distance_001600_traveled reported"), 1);
    EXPECT_EQ(log.Count("Event distance_002400_traveled reported"), 1);
    EXPECT_FLOAT_EQ(trainManager->nextMilestone, 3200);
    EXPECT_EQ(distanceText->text().back(), 'm');
}

// One frame adds 8 m to 999999 and crosses the milestone. Shorter names are padded to six digits,
// as in 000800, and a seventh digit must be neither cut off nor turned into an exponent.
TEST_F(Train, MilestonesPastAMillionKeepAllTheirDigits) {
    LogCapture log;
    trainManager->totalDistanceTraveled = 999999;
    trainManager->nextMilestone = 1000000;
    trainManager->currentSpeed = 64;
    trainManager->deceleration = 0;
    Frames(1);
    EXPECT_EQ(log.Count("Event distance_1000000_traveled reported"), 1);
}

// 50 + 150 is held at 100 and 100 - 500 at 0. Adding fuel lights the fire whatever the result and
// never starts the engine; hiding the fire of an empty train is left to the next frame.
TEST_F(Train, FuelAdditionsAreClampedAndOnlyShowTheFire) {
    fire->SetActive(false);
    trainManager->AddFuel(150);
    EXPECT_FLOAT_EQ(trainManager->currentFuel, 100);
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_FALSE(trainManager->isEngineRunning);
    trainManager->AddFuel(-500);
    EXPECT_FLOAT_EQ(trainManager->currentFuel, 0);
    EXPECT_TRUE(fire->activeSelf());  // the next frame hides it
    Frames(1);
    EXPECT_FALSE(fire->activeSelf());
}

TEST_F(Train, TheEngineSoundComesTwoAndAHalfSecondsAfterAStartNotStoppedMeanwhile) {
    AudioSource& sound = TrainSound();
    Run();
    Seconds(1);
    trainManager->StopEngine();
    EXPECT_TRUE(sound.mute());
    // 3 s after the start, past the 2.5 s at which the sound would have come on.
    Seconds(2);
    EXPECT_TRUE(sound.mute());  // the first start's unmute was cancelled
    Run();
    // 19 frames after the second start; the sound is due at the 20th. The check after two more
    // frames finds it on.
    Seconds(2.375f);
    EXPECT_TRUE(sound.mute());
    Seconds(0.25f);
    EXPECT_FALSE(sound.mute());
}

// The speed drops from 10 to 5 at once, and one second of coasting takes off 4 more, leaving 1.
TEST_F(Train, BlockingHalvesTheSpeedAndStopsTheEngine) {
    Run();
    Seconds(6);
    trainManager->SetCantMove();
    EXPECT_TRUE(trainManager->cantMove);
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 5);
    EXPECT_FALSE(trainManager->isEngineRunning);
    Seconds(1);
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 1);
}

// While disabled, the train is moved back by 100 m. Enabling it must take the new place as the
// starting point; otherwise the next step would read about -98.75 instead of the 1.25 m driven in
// a frame.
TEST_F(Train, EnablingAgainForgetsTheJumpOfAShift) {
    Run();
    Seconds(6);
    trainManager->SetEnabled(false);
    train->SetPosition(train->position() - Vec3(0, 0, 100));
    trainManager->SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(trainManager->GetDeltaPosition().z, 10 * 0.125f, 1e-4f);
}

// Movement divided by a time step of 0 gives no usable velocity, so the last one has to be kept
// while time stands still.
TEST_F(Train, ZeroTimeStepKeepsTheLastVelocity) {
    Run();
    Seconds(6);
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_NEAR(trainManager->GetVelocity().z, 10, 1e-3f);
}

// The engine sound comes with the component, so a mass pass that runs before the
// train's own creation step finds it.
class TrainWiring : public WorldFixture {};

TEST_F(TrainWiring, AMassPassFindsTheEngineSoundThatComesWithTheTrain) {
    LogCapture log;
    {
        // Inside the batch, activation waits until the scope ends, so the injector and the train
        // are both in place when the mass pass runs.
        Scene::ActivationBatch batch(scene());
        Make("Injector").AddComponent<Quillet::MassInjector>();
        BuildTrain(50);
        controller->isOnTrain = true;
    }
    Frames(1);
    EXPECT_FALSE(log.Contains("exception"));
    // Exactly one: the sound that came with the train is used, and no second one is added beside
    // it.
    EXPECT_EQ(train->gameObject().GetComponents<AudioSource>().size(), 1u);
    trainManager->StartEngine();
    trainManager->StopEngine();
    EXPECT_TRUE(TrainSound().mute());
}

}  // namespace
