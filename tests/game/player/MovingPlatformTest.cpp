/*
 * Runs platforms and an orbiting camera tick by tick in the player fixture's world and compares
 * positions and angles with values worked out by hand. Platform() builds a collider box with two
 * way points as children and sets its two speeds; tests of pure turning put both way points at the
 * platform's own place with speed 0. The player is set just above the surface and settled before
 * readings start, because it is carried only while it stands there.
 */
#include "game/player/MovingPlatform.h"

#include "PlayerFixture.h"
#include "game/player/OrbitingCamera.h"

using namespace engine;

namespace {

class Platforms : public PlayerFixture {
protected:
    // A platform at `at` with its two way points `a` and `b` (world positions).
    MovingPlatform& Platform(Vec3 at, Vec3 a, Vec3 b, float speed, float angularSpeed, Vec3 euler = {0, 0, 0}) {
        // The batch stays open until the function returns, so the way points and both speeds are
        // in place when it closes.
        Scene::ActivationBatch batch(scene());
        BoxCollider& box = Box("Platform", at, {6, 1, 6}, euler);
        GameObject& g = box.gameObject();
        Make("A", &g.transform()).transform().SetPosition(a);
        Make("B", &g.transform()).transform().SetPosition(b);
        auto& p = g.AddComponent<MovingPlatform>();
        p.speed = speed;
        p.angularSpeed = angularSpeed;
        return p;
    }
};

TEST_F(Platforms, WayPointsStayAndThePlatformGoesBackAndForth) {
    MovingPlatform& p = Platform({0, 5, 50}, {0, 5, 50}, {0, 5, 51}, 2, 0);
    Ticks(1);
    // Way points that stayed children would travel along, and the platform could never close the
    // distance to them.
    EXPECT_EQ(p.transform().childCount(), 0);  // the way points left it
    float farthest = 0;
    // One unit at 2 units a second takes 32 ticks, so 64 ticks make about one trip there and back.
    for (int i = 0; i < 64; ++i) {
        Ticks(1);
        farthest = std::max(farthest, p.transform().position().z);
    }
    EXPECT_NEAR(farthest, 51, 1e-4f);
    EXPECT_LT(p.transform().position().z, 51);  // on its way back
}

TEST_F(Platforms, ReversesWhenItsStepEndsWithinAHundredthOfTheWayPoint) {
    // 2 units a second at 1/64 s is 0.03125 a step; B is 0.995 away: the 32nd step ends 0.005 short.
    MovingPlatform& p = Platform({0, 5, 50}, {0, 5, 50}, {0, 5, 50.995f}, 2, 0);
    Ticks(1);
    Ticks(31);
    const float z = p.transform().position().z;
    EXPECT_NEAR(z, 50.995f, 0.011f);
    Ticks(1);
    EXPECT_LT(p.transform().position().z, z);
}

TEST_F(Platforms, APlayerOnATurningPlatformIsSwungAndTurnedWithIt) {
    MovingPlatform& p = Platform({0, 0.5f, 50}, {0, 0.5f, 50}, {0, 0.5f, 50}, 0, 64);  // 1 degree a frame
    player->SetPosition({2, 1.05f, 50});
    Settle();
    const float yawBefore = player->eulerAngles().y;
    const Vec3 before = player->position() - p.transform().position();
    Ticks(8);
    const Vec3 after = player->position() - p.transform().position();
    // The angle is taken from z towards x, the same sense as yaw. The player starts 2 to the side
    // in x, at 90 degrees, so 8 ticks of 1 degree bring it to about 98.
    const float swung = glm::degrees(std::atan2(after.x, after.z) - std::atan2(before.x, before.z));
    EXPECT_NEAR(swung, 8, 0.5f);
    EXPECT_NEAR(player->eulerAngles().y - yawBefore, 8, 0.5f);
}

TEST_F(Platforms, JumpingOffATurningPlatformStopsTheTurning) {
    Platform({0, 0.5f, 50}, {0, 0.5f, 50}, {0, 0.5f, 50}, 0, 64);
    player->SetPosition({2, 1.05f, 50});
    Settle();
    controller->Jump();
    Ticks(1);
    const float yaw = player->eulerAngles().y;
    // Nine ticks after the jump the rise is still 8 - 9 * 25 / 64, about 4.5, so the player cannot
    // have landed again.
    Ticks(8);  // in the air
    EXPECT_NEAR(player->eulerAngles().y, yaw, 1e-3f);
}

TEST_F(Platforms, ATurnAtRightAnglesToThePlayersUpSwingsButDoesNotTurn) {
    // Turning about its parent's up, the parent lying on its side: the axis is world x.
    GameObject& tilted = Make("Tilted");
    tilted.transform().SetEulerAngles({0, 0, 90});
    MovingPlatform& p = Platform({0, 0.5f, 50}, {0, 0.5f, 50}, {0, 0.5f, 50}, 0, 0);
    p.transform().SetParent(&tilted.transform(), true);
    p.angularSpeed = 16;
    player->SetPosition({0, 1.05f, 50});
    Settle();
    const Vec3 euler = player->eulerAngles();
    Ticks(2);
    EXPECT_NEAR(player->eulerAngles().y, euler.y, 1e-3f);
}

TEST_F(Platforms, OrbitingCameraCirclesItsTargetWithinItsPitchLimits) {
    GameObject& cam = Make("Orbit");
    Add<OrbitingCamera>(cam, [&](OrbitingCamera& o) {
        o.target = player;
        o.distance = 4;
        o.verticalOffset = 1;
    });
    Ticks(1);
    const Vec3 centre = player->TransformPoint({0, 1, 0});
    EXPECT_NEAR(glm::length(cam.transform().position() - centre), 4, 1e-4f);
    EXPECT_NEAR(cam.transform().eulerAngles().x, 20, 1e-3f);
    // Negative input raises the pitch; from 20 it has to stop on the limit of 75.
    engine.Service<InputSystem>().Script().At(0).Axis("Mouse Y", -100);
    Ticks(4);
    EXPECT_NEAR(cam.transform().eulerAngles().x, 75, 1e-3f);
}

}  // namespace
