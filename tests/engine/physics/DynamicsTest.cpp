/*
 * Compares simulated motion with values worked out by hand and checks that bodies, colliders and
 * transforms stay in agreement. Tests set up a few objects, advance in steps of 0.02 seconds, and
 * read the outcome from the transform, the body's velocity or a raycast, so writing poses back and
 * updating what queries see are tested along with the motion itself. Tolerances are narrow for
 * free motion and wider where a body has to settle on a contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"

namespace physicstest {
namespace {

class Dynamics : public ::testing::Test, public PhysicsTestScene {};

TEST_F(Dynamics, FallsUnderGravityAndWritesItsPoseBack) {
    auto& ball = Sphere("ball", {0, 100, 0}, 0.5f);
    Rigidbody& rb = Body(ball.gameObject());
    Steps(50);
    // Bullet integrates velocity first: after n steps of dt, y0 - g dt^2 n (n + 1) / 2.
    const float dt = 0.02f, g = 9.81f;
    // The drop is 9.81 * 0.0004 * 1275, about 5.003, so y is near 94.997. The continuous formula
    // gives 4.905, which the tolerance would reject.
    EXPECT_NEAR(ball.transform().position().y, 100 - g * dt * dt * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, -g * 1.0f, 1e-3f);
    // The ray runs level at the ball's new height, about 5 units below its start, so it would miss
    // a collider left at the old pose.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({-5, ball.transform().position().y, 0}, {1, 0, 0}, 10, hit))
        << "queries see it where it fell to";
}

TEST_F(Dynamics, ComesToRestOnABox) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = Sphere("ball", {0, 3, 0}, 0.5f);
    Rigidbody& ballBody = Body(ball.gameObject());
    auto& crate = Box("crate", {3, 2, 0}, {1, 1, 1});
    Rigidbody& crateBody = Body(crate.gameObject(), false, 5);
    Steps(200);
    // Radius and half the crate's height are both 0.5, so both centres should rest at that height
    // above the floor's top at 0.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(ballBody.velocity()), 0.05f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.transform().position().x, 3, 0.02f);
    EXPECT_LT(glm::length(crateBody.velocity()), 0.05f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, so 0.999 allows a tilt of about 5 degrees.
    EXPECT_GT(std::abs(glm::dot(crate.transform().rotation(), IdentityQuat())), 0.999f) << "lands flat and stays";
}

TEST_F(Dynamics, ForceModes) {
    // For the vector 10 and mass 2, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration, which leaves
    // the mass out, 10 * 0.02 = 0.2, both only once a step has run. Impulse gives 10 / 2 = 5 and
    // VelocityChange the full 10, both at once.
    struct Case {
        ForceMode mode;
        Vec3 expectedNow;        // velocity right after the call
        Vec3 expectedAfterStep;  // after one step of 0.02 s
    };
    // A body of mass 2, without gravity, given the vector (10, 0, 0).
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 0}, {0.1f, 0, 0}},
        {ForceMode::Acceleration, {0, 0, 0}, {0.2f, 0, 0}},
        {ForceMode::Impulse, {5, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsTestScene s;
        auto& box = s.Box("box", {0, 0, 0}, {1, 1, 1});
        Rigidbody& rb = s.Body(box.gameObject(), false, 2);
        rb.SetUseGravity(false);
        rb.AddForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(rb.velocity().x, c.expectedNow.x, 1e-5f);
        s.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedAfterStep.x, 1e-5f);
        s.Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expectedAfterStep.x, 1e-5f) << "a force lasts one step";
    }
}

TEST_F(Dynamics, ThrownItemGetsTheImpulseOverItsMass) {
    auto& coal = Box("coal", {0, 1, 0}, {0.3f, 0.3f, 0.3f});
    Rigidbody& rb = Body(coal.gameObject(), false, 0.5f);
    // The sum (1, 0, 5) divided by the mass 0.5 gives the velocity (2, 0, 10). Gravity acts on y
    // only, so z is 1 after five steps, or 0.1 seconds.
    rb.AddForce(Vec3(0, 0, 5) + Vec3(1, 0, 0), ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().z, 10, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    Steps(5);
    EXPECT_NEAR(coal.transform().position().z, 10 * 0.1f, 1e-3f);
}

TEST_F(Dynamics, DragSlowsAtItsRate) {
    auto& ball = Sphere("ball", {0, 0, 0}, 0.5f);
    Rigidbody& rb = Body(ball.gameObject());
    rb.SetUseGravity(false);
    rb.SetDrag(1);
    rb.SetVelocity({10, 0, 0});
    Steps(50);
    // One second at drag 1 leaves 10 / e, about 3.679. Scaling by 1 - 0.02 in each step would give
    // about 3.642, which is outside the tolerance, so the decay has to be exponential.
    EXPECT_NEAR(rb.velocity().x, 10 * std::exp(-1.0f), 1e-2f);
}

TEST_F(Dynamics, KinematicBodiesFollowTheirTransformOnly) {
    auto& lift = Box("lift", {0, 5, 0}, {2, 0.2f, 2});
    Rigidbody& rb = Body(lift.gameObject(), true);
    // Neither the impulse nor the velocity may have an effect on a kinematic body, so the checks
    // after the steps ask for exact equality.
    rb.AddForce({0, 100, 0}, ForceMode::Impulse);
    rb.SetVelocity({1, 0, 0});
    Steps(20);
    EXPECT_EQ(lift.transform().position(), Vec3(0, 5, 0));
    EXPECT_EQ(rb.velocity(), Vec3(0, 0, 0));
    lift.transform().SetPosition({0, 7, 0});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100, hit));
    // The lift is 0.2 thick, so its underside is 0.1 below the centre at 7.
    EXPECT_NEAR(hit.distance, 6.9f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, &rb);
    // Made dynamic, it falls.
    rb.SetIsKinematic(false);
    // Ten steps of free fall from rest take the centre down by about 0.22, from 7 to 6.78.
    Steps(10);
    EXPECT_LT(lift.transform().position().y, 6.9f);
}

TEST_F(Dynamics, CollidersJoinAndLeaveTheirBody) {
    GameObject& crate = Object("crate", {0, 0, 5});
    Rigidbody& rb = Body(crate, true);
    GameObject& handle = scene().CreateGameObject("handle", &crate.transform());
    auto& handleBox = handle.AddComponent<BoxCollider>();  // added after the body
    // The collider finds its body as soon as it is added, with no step or sync in between.
    EXPECT_EQ(handleBox.attachedRigidbody(), &rb);
    EXPECT_EQ(rb.colliderCount(), 1);
    // Taken out from under the body, it is static.
    handle.transform().SetParent(nullptr);
    Physics::SyncTransforms();
    EXPECT_EQ(handleBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(rb.colliderCount(), 0);
    handle.transform().SetParent(&crate.transform());
    Physics::SyncTransforms();
    EXPECT_EQ(handleBox.attachedRigidbody(), &rb);
    // Without its body the collider stays behind as a static one.
    rb.SetEnabled(false);
    EXPECT_EQ(handleBox.attachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    // With no body to name, the hit gives the transform of the collider's own object.
    EXPECT_EQ(hit.transform, &handle.transform());
}

TEST_F(Dynamics, SleepingBodyWakesWhenItsSupportGoesOrMoves) {
    auto& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = Sphere("ball", {0, 0.5f, 0}, 0.5f);
    Rigidbody& rb = Body(ball.gameObject());
    Steps(200);
    ASSERT_TRUE(rb.IsSleeping());
    // The floor's top drops from 0 to -2, so the ball comes to rest at -2 + 0.5 = -1.5. It gets
    // there only if moving the static floor wakes it.
    floor.transform().SetPosition({0, -2.5f, 0});
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, -1.5f, 0.02f) << "fell onto the lowered floor";
    Steps(200);
    ASSERT_TRUE(rb.IsSleeping());
    floor.SetEnabled(false);
    Steps(10);
    // From -1.5 ten steps of falling reach about -1.72. The limit of -1.6 lies beyond the
    // tolerance of the resting height, so a ball that stayed asleep fails.
    EXPECT_LT(ball.transform().position().y, -1.6f) << "fell once the floor went";
}

TEST_F(Dynamics, TooSmallMassIsRaisedWithAWarning) {
    LogCapture logs;
    auto& box = Box("box", {0, 0, 0}, {1, 1, 1});
    Rigidbody& rb = Body(box.gameObject());
    // Bullet treats a mass of 0 as a static body, so a dynamic one needs a value above it. The
    // steps below then check that the raised mass still gives finite positions.
    rb.SetMass(0);
    EXPECT_GT(rb.mass(), 0);
    EXPECT_TRUE(logs.Contains("box (Rigidbody): mass 0"));
    Steps(5);
    EXPECT_TRUE(std::isfinite(box.transform().position().y));
}

}  // namespace
}  // namespace physicstest
