#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestScene.h"

namespace physicstest {
namespace {

// The physics world hears of transform changes and pushes only those into Bullet; every
// way that a collider's world pose can change must reach it.
class Sync : public ::testing::Test, public PhysicsTestScene {
protected:
    // The collider hit by a ray straight down onto the point, if any.
    static Collider* Below(Vec3 point, Rigidbody** body = nullptr) {
        RaycastHit hit;
        if (!Physics::Raycast(point + Vec3(0, 5, 0), {0, -1, 0}, 10, hit)) return nullptr;
        if (body) *body = hit.rigidbody;
        return hit.collider;
    }
};

TEST_F(Sync, EveryWayAStaticColliderMovesIsSeenAfterASync) {
    struct Fixture {
        GameObject* holder;  // a root at the origin, the box's parent
        GameObject* dock;    // another root, at (5, 0, 0)
        BoxCollider* box;    // at the origin
    };
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
        Vec3 expected;  // where the box is afterwards
        Vec3 stale;     // where nothing may be found
    };
    const Case cases[] = {
        {"moved itself", [](Fixture& f) { f.box->transform().SetPosition({5, 0, 0}); }, {5, 0, 0}, {0, 0, 0}},
        {"moved by its parent", [](Fixture& f) { f.holder->transform().SetPosition({5, 0, 0}); }, {5, 0, 0}, {0, 0, 0}},
        {"turned with its parent",
         [](Fixture& f) {
             f.box->transform().SetLocalPosition({0, 0, 5});
             Physics::SyncTransforms();
             f.holder->transform().Rotate({0, 90, 0});
         },
         {5, 0, 0}, {0, 0, 5}},
        {"put under another parent, keeping its local pose",
         [](Fixture& f) { f.box->transform().SetParent(&f.dock->transform(), false); }, {5, 0, 0}, {0, 0, 0}},
        {"moved by its new parent",
         [](Fixture& f) {
             f.box->transform().SetParent(&f.dock->transform());
             f.dock->transform().Translate({0, 0, 5}, Space::World);
         },
         {0, 0, 5}, {0, 0, 0}},
        {"no longer moved by its old parent",
         [](Fixture& f) {
             f.box->transform().SetParent(nullptr);
             f.holder->transform().SetPosition({-5, 0, 0});
         },
         {0, 0, 0}, {-5, 0, 0}},
        {"shifted with the world",
         [](Fixture& f) {
             for (GameObject* root : {f.holder, f.dock}) root->transform().Translate({0, 0, -100}, Space::World);
         },
         {0, 0, -100}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsTestScene s;
        Fixture f;
        f.holder = &s.Object("holder");
        f.dock = &s.Object("dock", {5, 0, 0});
        GameObject& boxObject = s.scene().CreateGameObject("box", &f.holder->transform());
        f.box = &boxObject.AddComponent<BoxCollider>();
        c.change(f);
        Physics::SyncTransforms();
        EXPECT_EQ(Below(c.expected), f.box);
        EXPECT_EQ(Below(c.stale), nullptr);
    }
}

TEST_F(Sync, AParentsScaleResizesTheShape) {
    GameObject& holder = Object("holder");
    GameObject& boxObject = scene().CreateGameObject("box", &holder.transform());
    auto& box = boxObject.AddComponent<BoxCollider>();
    ASSERT_EQ(Below({0.8f, 0, 0}), nullptr);
    holder.transform().SetLocalScale({2, 2, 2});
    Physics::SyncTransforms();
    EXPECT_EQ(Below({0.8f, 0, 0}), &box);
}

// A part of a body moved within it: the child of a compound, or the one shape of a body
// that has a single collider.
TEST_F(Sync, APartMovedWithinItsBodyIsSeenThere) {
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "one collider" : "two colliders");
        PhysicsTestScene s;
        GameObject& cart = s.Object("cart");
        Rigidbody& rb = s.Body(cart, true);
        GameObject& arm = s.scene().CreateGameObject("arm", &cart.transform());
        arm.transform().SetLocalPosition({2, 0, 0});
        auto& armBox = arm.AddComponent<BoxCollider>();
        if (!single) {
            GameObject& base = s.scene().CreateGameObject("base", &cart.transform());
            base.transform().SetLocalPosition({-2, 0, 0});
            base.AddComponent<BoxCollider>();
        }
        ASSERT_EQ(rb.colliderCount(), single ? 1 : 2);

        arm.transform().SetLocalPosition({4, 0, 0});
        Physics::SyncTransforms();
        Rigidbody* hitBody = nullptr;
        EXPECT_EQ(Below({4, 0, 0}, &hitBody), &armBox);
        EXPECT_EQ(hitBody, &rb);
        EXPECT_EQ(Below({2, 0, 0}), nullptr);

        // Then the whole body moves: the part keeps its new place in it.
        cart.transform().Translate({0, 0, 10}, Space::World);
        Physics::SyncTransforms();
        EXPECT_EQ(Below({4, 0, 10}), &armBox);
        EXPECT_EQ(Below({4, 0, 0}), nullptr);
    }
}

// A body with one collider is that collider's shape; it grows into a compound with a
// second one and back, and each collider is still named by what hits it.
TEST_F(Sync, ABodyGoesFromOneColliderToSeveralAndBack) {
    GameObject& cart = Object("cart");
    Rigidbody& rb = Body(cart, true);
    GameObject& left = scene().CreateGameObject("left", &cart.transform());
    left.transform().SetLocalPosition({-2, 0, 0});
    auto& leftBox = left.AddComponent<BoxCollider>();
    GameObject& right = scene().CreateGameObject("right", &cart.transform());
    right.transform().SetLocalPosition({2, 0, 0});
    auto& rightBox = right.AddComponent<BoxCollider>();
    EXPECT_EQ(Below({-2, 0, 0}), &leftBox);
    EXPECT_EQ(Below({2, 0, 0}), &rightBox);
    leftBox.SetEnabled(false);
    EXPECT_EQ(rb.colliderCount(), 1);
    EXPECT_EQ(Below({-2, 0, 0}), nullptr);
    EXPECT_EQ(Below({2, 0, 0}), &rightBox);
    rightBox.SetEnabled(false);
    EXPECT_EQ(rb.colliderCount(), 0);
    EXPECT_EQ(Below({2, 0, 0}), nullptr);
    rightBox.SetEnabled(true);
    EXPECT_EQ(Below({2, 0, 0}), &rightBox);
}

// A dynamic body's one collider, offset from its object, turns about its own centre; the
// object's pose is written back around it.
TEST_F(Sync, ABodyWithOneOffsetColliderTurnsAboutTheShapesCentre) {
    GameObject& wheel = Object("wheel", {0, 5, 0});
    auto& sphere = wheel.AddComponent<SphereCollider>();
    sphere.SetCenter({0, 1, 0});
    Rigidbody& rb = Body(wheel);
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity({0, 0, glm::pi<float>()});
    Steps(50);  // half a turn
    EXPECT_NEAR(wheel.transform().position().y, 7, 0.02f) << "the object's origin went round the centre";
    EXPECT_NEAR(wheel.transform().position().x, 0, 0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 6, 0}, {1, 0, 0}, 10, hit)) << "the shape stayed where it was";
    EXPECT_EQ(hit.collider, &sphere);
}

}  // namespace
}  // namespace physicstest
