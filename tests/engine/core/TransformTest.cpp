/*
 * Checks the transform arithmetic on small hand-computed poses: axes from Euler angles, parent and
 * child composition, reparenting, sibling order and movement. Objects are made through a real
 * engine scene, and vectors are compared with a tolerance because rotations go through floating
 * point. Angles are in degrees, and forward is +z when nothing is rotated.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public ::testing::Test {
protected:
    Engine engine;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.scene().CreateGameObject(name, parent).transform();
    }
};

TEST_F(Transforms, AxesFollowYawAndEulerRoundTrips) {
    Transform& t = Make("A");
    t.SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns forward from +z to +x and right from +x to -z, while up stays as
    // it was.
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.right(), {0, 0, -1});
    ExpectNear(t.up(), {0, 1, 0});
    t.SetEulerAngles({30, 45, 10});
    ExpectNear(t.eulerAngles(), {30, 45, 10});
    t.SetEulerAngles({90, 0, 0});
    // Positive pitch tips forward downwards, so 90 degrees looks straight down.
    ExpectNear(t.forward(), {0, -1, 0});
}

TEST_F(Transforms, ChildWorldPoseComposesParentPose) {
    Transform& p = Make("P");
    Transform& c = Make("C", &p);
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The child's local z of 1 is scaled to 2, turned onto the x axis by the parent's yaw and
    // added to 10, which gives 12.
    ExpectNear(c.position(), {12, 0, 0});
    ExpectNear(c.forward(), {1, 0, 0});
    c.SetPosition({10, 5, 0});
    // The world offset from the parent is 5 upwards; divided by the parent's scale of 2 it becomes
    // 2.5.
    ExpectNear(c.localPosition(), {0, 2.5f, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform& train = Make("Train");
    Transform& player = Make("Player");
    train.SetPosition({0, 0, 50});
    player.SetPosition({1, 2, 3});
    player.SetParent(&train);
    ExpectNear(player.position(), {1, 2, 3});
    // By default the world pose is kept, so the local z becomes 3 - 50 = -47.
    ExpectNear(player.localPosition(), {1, 2, -47});
    train.Translate({0, 0, 10});
    ExpectNear(player.position(), {1, 2, 13});
    player.SetParent(nullptr);
    ExpectNear(player.position(), {1, 2, 13});
    player.SetParent(&train, false);
    // With false the local numbers are kept and read in the parent's space: the train stands at z
    // = 60, so 13 becomes 73.
    ExpectNear(player.position(), {1, 2, 73});
}

TEST_F(Transforms, SiblingOrderAndCycles) {
    Transform& p = Make("P");
    Transform& a = Make("A", &p);
    Transform& b = Make("B", &p);
    EXPECT_EQ(p.GetChild(0), &a);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0), &b);
    // An index past the last child gives null.
    EXPECT_EQ(p.GetChild(5), nullptr);
    p.SetParent(&a);  // would be a cycle: refused
    // The refused call leaves the hierarchy untouched, so P is still the root of A.
    EXPECT_EQ(p.parent(), nullptr);
    EXPECT_EQ(&a.root(), &p);
    EXPECT_TRUE(a.IsChildOf(p));
}

TEST_F(Transforms, TranslateAndRotateInOwnOrWorldSpace) {
    Transform& t = Make("A");
    t.SetEulerAngles({0, 90, 0});
    t.Translate({0, 0, 1});
    // Without a space argument the step is along the object's own axes, and its forward points to
    // +x here.
    ExpectNear(t.position(), {1, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.position(), {1, 0, 1});
    t.Rotate({0, 90, 0});
    // The second quarter turn adds to the first, so the object now faces -z.
    ExpectNear(t.forward(), {0, 0, -1});
    // The object stands at (1, 0, 1), so a target at z = 5 lies straight along +z.
    t.LookAt({1, 0, 5});
    ExpectNear(t.forward(), {0, 0, 1});
}

}  // namespace
