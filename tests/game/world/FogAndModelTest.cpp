/*
 * Checks two small per-frame behaviours by moving objects by hand and playing single frames: fog
 * that copies the player's x and z, and a model that passes its own movement on to its parent.
 */
#include "../GameFixture.h"
#include "game/world/Fog.h"
#include "game/world/Model.h"

using namespace engine;

namespace {

using FogAndModel = GameFixture;

TEST_F(FogAndModel, FogFollowsThePlayerAtItsOwnStartingHeight) {
    Transform& player = Make("Player").transform();
    GameObject& fog = Make("Fog");
    fog.transform().SetPosition({3, 20, 4});
    Add<Fog>(fog, [&](Fog& f) { f.player = &player; });
    Frames(1);
    // The player's height of 9 must not reach the fog, which stays at its own 20; x and z are
    // taken over without the starting offset.
    player.SetPosition({7, 9, -30});
    Frames(1);
    EXPECT_EQ(fog.transform().position(), Vec3(7, 20, -30));
}

TEST_F(FogAndModel, ModelHandsItsMotionToItsParentInWorldAxes) {
    GameObject& unit = Make("Unit");
    unit.transform().SetEulerAngles({0, 90, 0});
    GameObject& body = Make("Body", &unit.transform());
    body.transform().SetLocalEulerAngles({0, 10, 0});
    Add<Model>(body);
    Frames(1);
    // Under a parent turned by 90 degrees, this local step points along world x. The parent is
    // expected to move along z instead, so the local step is added without being turned. The body
    // then returns to its place and to the yaw of 10 it had in the first frame.
    body.transform().SetLocalPosition({0, 0, 1});
    body.transform().SetLocalEulerAngles({0, 40, 0});
    Frames(1);
    EXPECT_NEAR(unit.transform().position().z, 1, 1e-5f);
    EXPECT_NEAR(unit.transform().position().x, 0, 1e-5f);
    EXPECT_EQ(body.transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_NEAR(body.transform().localEulerAngles().y, 10, 1e-3f);
}

TEST_F(FogAndModel, ModelAtRestLeavesItsParentAlone) {
    GameObject& unit = Make("Unit");
    unit.transform().SetPosition({1, 2, 3});
    Add<Model>(Make("Body", &unit.transform()));
    Frames(3);
    EXPECT_EQ(unit.transform().position(), Vec3(1, 2, 3));
}

}  // namespace
