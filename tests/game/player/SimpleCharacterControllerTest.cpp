/*
 * Drives the character controller through falls, jumps, slopes, ledges, ceilings and the train,
 * one tick of 1/64 s at a time. Tests place the player by setting its position, let it settle,
 * act, and then read the vertical speed, the ground indicator or the player's parent. Many
 * expected speeds rest on gravity of 25, which takes 0.390625 off the rise in each airborne tick.
 */
#include "game/player/SimpleCharacterController.h"

#include <cmath>

#include "PlayerFixture.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

class Movement : public PlayerFixture {};

TEST_F(Movement, AFallNeverGetsFasterThanTwelve) {
    player->SetPosition({0, 60, 0});
    float fastest = 0;
    // Top speed is reached after 12 / 25 = 0.48 s and 2.88 units; the other 57 units take about
    // 4.8 s, so 7 s include the landing.
    for (int i = 0; i < 64 * 7; ++i) {
        Ticks(1);
        fastest = std::min(fastest, Rise());
    }
    EXPECT_FLOAT_EQ(fastest, -12);
    EXPECT_TRUE(Grounded());
    EXPECT_NEAR(player->position().y, 0, 0.05f);
}

TEST_F(Movement, AJumpStartsAtEightAndLosesTwentyFiveASecond) {
    Settle();
    ASSERT_TRUE(Grounded());
    controller->Jump();
    Ticks(1);
    // Gravity already acts in the tick of the jump, so the first reading is 7.609375 and not 8.
    EXPECT_FLOAT_EQ(Rise(), 8 - 25 * kTick);
    Ticks(1);
    EXPECT_FLOAT_EQ(Rise(), 8 - 2 * 25 * kTick);
    EXPECT_GT(player->position().y, 0.1f);
    controller->Jump();  // airborne: nothing
    Ticks(1);
    EXPECT_FLOAT_EQ(Rise(), 8 - 3 * 25 * kTick);
    // The whole flight lasts 2 * 8 / 25 = 0.64 s, about 41 ticks, so the player is down well
    // before these have passed.
    Ticks(64);
    EXPECT_TRUE(Grounded());
}

TEST_F(Movement, TheJumpButtonDoesWhatTheOnScreenButtonDoes) {
    Settle();
    engine.Service<InputSystem>().Script().At(0).Tap(KeyCode::Space);
    Ticks(1);
    EXPECT_FLOAT_EQ(Rise(), 8 - 25 * kTick);
}

TEST_F(Movement, SteepGroundHoldsForTwoHundredthsThenThePlayerSlides) {
    // A long slope high above the floor, so the whole second is spent on it.
    Box("Steep", {0, 40, 10}, {80, 1, 10}, {0, 0, 60});
    // Measured straight up, half the box's thickness becomes 0.5 / cos 60 = 1, so the surface
    // above the centre is at 41.
    const float surface = 40 + 0.5f / std::cos(glm::radians(60.0f));
    player->SetPosition({0, surface + 0.6f, 10});
    int longestRun = 0, run = 0;
    for (int i = 0; i < 64; ++i) {
        Ticks(1);
        // The run counts grounded ticks in a row and starts again at 0 in the first tick off the
        // ground.
        run = Grounded() ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(longestRun, 2);  // 0.02 s is less than two frames of 1/64 s
    EXPECT_LT(player->position().y, surface - 5);  // slid well down
    // The low end of the slope is 40 * sin 60, about 34.6, below its centre, near y = 5, so above
    // 10 the player has not run off it.
    EXPECT_GT(player->position().y, 10);           // still on the slope
}

TEST_F(Movement, WalkingOffAnEdgeEndsTheGroundAtOnce) {
    Box("Ledge", {0, 2.5f, 30}, {4, 1, 4});
    player->SetPosition({0, 3.05f, 30});
    Settle();
    ASSERT_TRUE(Grounded());
    player->SetPosition({10, 3.05f, 30});  // nothing below but the floor far down
    Ticks(1);
    EXPECT_FALSE(Grounded());
}

TEST_F(Movement, WalkingOffALedgeAfterALandingFallsFromRest) {
    Box("Ledge", {0, 2.5f, 30}, {4, 1, 4});
    player->SetPosition({0, 8, 30});  // lands at several metres a second
    Ticks(96);
    ASSERT_TRUE(Grounded());
    player->SetPosition({10, 3.05f, 30});
    Ticks(1);
    ASSERT_FALSE(Grounded());
    // One tick of gravity is all that may show: a landing speed kept while standing would make the
    // fall start much faster.
    EXPECT_NEAR(Rise(), -25 * kTick, 1e-4f);
}

TEST_F(Movement, ACeilingTurnsTheRiseIntoAFall) {
    Box("Ceiling", {0, 2.6f, 0}, {10, 0.2f, 10});
    Settle();
    controller->Jump();
    float before = 0;
    bool bounced = false;
    // The limit of 20 matters: without a ceiling the rise after 20 ticks is still 8 - 7.8125 =
    // 0.1875, so a negative value within the loop can only come from the impact.
    for (int i = 0; i < 20 && !bounced; ++i) {
        before = Rise();
        Ticks(1);
        if (Rise() < 0 && before > 0) {
            bounced = true;
            // A quarter of the speed is turned downwards before the tick's gravity is added: a
            // rise of 4 becomes -1 - 0.39 = -1.39.
            EXPECT_NEAR(Rise(), -0.25f * before - 25 * kTick, 1e-4f);
        }
    }
    EXPECT_TRUE(bounced);
}

TEST_F(Movement, TheJoystickDrivesWhileShownTheKeysWhileHidden) {
    Settle();
    engine.Service<InputSystem>().Script().At(0).Axis("Horizontal", 1).Axis("Vertical", 1);
    Ticks(2);
    // The diagonal is not scaled back to 5: each axis gives its full 5, about 7.07 together.
    EXPECT_NEAR(glm::length(controller->velocity), 5 * std::sqrt(2.0f), 1e-4f);
    stick->gameObject().SetActive(true);
    stick->SetValue({0, 0.5f});
    Ticks(1);
    EXPECT_NEAR(controller->velocity.z, 2.5f, 1e-4f);
    // Horizontal was set to 1 and never taken back, so a zero here shows that the keys are ignored
    // and not added to the stick.
    EXPECT_NEAR(controller->velocity.x, 0, 1e-4f);
}

TEST_F(Movement, StandingOnTheTrainMakesThePlayerItsChildThroughJumps) {
    GameObject& deck = Box("Deck", {0, 0.5f, -20}, {6, 1, 10}, {0, 0, 0}, train).gameObject();
    deck.SetLayer(8);
    player->SetPosition({0, 1.05f, -20});
    Settle();
    EXPECT_TRUE(controller->isOnTrain);
    // The parent is the train itself, not the deck the player stands on.
    EXPECT_EQ(player->parent(), train);
    controller->Jump();
    // Ten ticks into a flight of about 41 the player is still in the air, and losing the ground
    // must not detach it.
    Ticks(10);
    EXPECT_EQ(player->parent(), train);
    player->SetPosition({0, 0.05f, 20});  // on the floor, off the train
    Settle();
    EXPECT_FALSE(controller->isOnTrain);
    EXPECT_EQ(player->parent(), nullptr);
}

TEST_F(Movement, APlayerPlacedUnderAnObjectBecomesARootOnOrdinaryGround) {
    GameObject& holder = Make("Holder");
    player->SetParent(&holder.transform());
    // A single tick on ground that is not the train is enough to drop a foreign parent.
    Ticks(1);
    EXPECT_EQ(player->parent(), nullptr);
}

TEST_F(Movement, SwitchedOffTheControllerLeavesThePlayerWhereItIsInTheHierarchy) {
    GameObject& deck = Box("Deck", {0, 0.5f, -20}, {6, 1, 10}, {0, 0, 0}, train).gameObject();
    deck.SetLayer(8);
    player->SetPosition({0, 1.05f, -20});
    Settle();
    controller->SetEnabled(false);
    player->SetPosition({0, 0.05f, 20});
    Settle();
    // The link to the train is undone by the controller's own update, so with that switched off
    // both the parent and the flag stay as they were.
    EXPECT_EQ(player->parent(), train);
    EXPECT_TRUE(controller->isOnTrain);
}

}  // namespace
