/*
 * Loads scenes from JSON and checks that physics components take their values from it, or that a
 * bad value stops the load with a useful error. One test reads a full scene and compares fields,
 * then casts a ray to show that the values reached the physics world. The other feeds in broken
 * components one at a time and requires that a failed load leaves both world and scene empty.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/Layers.h"
#include "engine/scene/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"

namespace physicstest {
namespace {

class SceneFields : public ::testing::Test, public PhysicsTestScene {
protected:
    // The loader finds components by type name, so the physics types must be registered before a
    // scene is loaded.
    void SetUp() override { RegisterPhysicsTypes(); }
    // Loading also names layers, and those names are not held by the scene.
    void TearDown() override { Layers::Reset(); }
};

TEST_F(SceneFields, SceneFilesSetEveryPhysicsField) {
    const Json doc = Json::parse(R"({
        "layers": {"8": "Train"},
        "objects": [
            {"name": "wagon", "layer": "Train", "position": [0, 0, 10], "components": [
                {"type": "Rigidbody", "fields": {"mass": 3, "drag": 0.5, "angularDrag": 1,
                                                 "useGravity": false, "isKinematic": true}},
                {"type": "BoxCollider", "fields": {"size": [2, 1, 4], "center": [0, 0.5, 0]}}]},
            {"name": "pickup", "components": [
                {"type": "SphereCollider", "fields": {"radius": 1.5, "isTrigger": true}}]},
            {"name": "enemy", "components": [
                {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": "Z"}}]},
            {"name": "guard", "components": [
                {"type": "CapsuleCollider", "fields": {"direction": 0}}]}
        ]})");
    SceneLoader::LoadJson(scene(), doc, "test.scene");
    EXPECT_EQ(world().colliderCount(), 4) << "only the real scene's colliders join";

    GameObject* wagon = scene().FindObjectByName("wagon");
    auto* rb = wagon->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 1);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_TRUE(rb->isKinematic());
    auto* box = wagon->GetComponent<BoxCollider>();
    EXPECT_EQ(box->size(), Vec3(2, 1, 4));
    EXPECT_EQ(box->center(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->attachedRigidbody(), rb);
    auto* pickup = scene().FindObjectByName("pickup")->GetComponent<SphereCollider>();
    EXPECT_EQ(pickup->radius(), 1.5f);
    EXPECT_TRUE(pickup->isTrigger());
    auto* enemy = scene().FindObjectByName("enemy")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(enemy->radius(), 0.3f);
    EXPECT_EQ(enemy->height(), 1.8f);
    EXPECT_EQ(enemy->direction(), CapsuleCollider::Direction::Z);
    // The guard gives its direction as the number 0 where the enemy uses a letter; both forms are
    // accepted.
    EXPECT_EQ(scene().FindObjectByName("guard")->GetComponent<CapsuleCollider>()->direction(),
              CapsuleCollider::Direction::X);

    // The loaded values shape the world: the wagon's top is at y 1, found on its layer.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 10}, {0, -1, 0}, 10, hit, Layers::GetMask({"Train"})));
    // The box is 1 high and centred 0.5 above the wagon's origin, so its top is at y 1 and the ray
    // from y 5 travels 4.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_EQ(hit.rigidbody, rb);
}

TEST_F(SceneFields, BadValuesNameTheFileAndTheField) {
    struct Case {
        const char* component;
        const char* problem;
    };
    // Each problem is a piece of text the error message must contain: the offending value, the
    // field's name or the reason.
    const Case cases[] = {
        {R"({"type": "CapsuleCollider", "fields": {"direction": "W"}})", "W"},
        {R"({"type": "CapsuleCollider", "fields": {"direction": 3}})", "out of range"},
        {R"({"type": "BoxCollider", "fields": {"size": [1, 2]}})", "size"},
        {R"({"type": "Rigidbody", "fields": {"mass": "heavy"}})", "mass"},
        {R"({"type": "Collider"})", "cannot be created"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A good body first: it has joined the world by the time the bad one is read.
        const Json doc = Json::parse(
            std::string(R"({"objects": [{"name": "good", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
                                        {"name": "x", "components": [)") +
            c.component + "]}]}");
        try {
            SceneLoader::LoadJson(scene(), doc, "broken.scene");
            // Reached only if the load did not throw, which is itself a failure.
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), "broken.scene");
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
        // The good object's body and collider must be gone again too. The cases share one scene,
        // so anything left behind would also spoil the next one.
        EXPECT_EQ(world().colliderCount(), 0);
        EXPECT_EQ(world().bodyCount(), 0);
        EXPECT_TRUE(scene().roots().empty());
    }
}

}  // namespace
}  // namespace physicstest
