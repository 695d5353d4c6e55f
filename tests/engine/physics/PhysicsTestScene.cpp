/*
 * Builds the small scenes the physics tests run in. Object makes a positioned game object, Box and
 * Sphere add a collider to one, and Body and Log add a rigidbody or a contact recorder to an
 * object that already exists. References are returned so that a test can go on adjusting what it
 * made.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Declare.h"

namespace physicstest {

ENGINE_DEFINE_TYPE(ContactLog, engine::Component) {}

PhysicsTestScene::PhysicsTestScene() { engine.SetFrameDelta(engine.clock().fixedDeltaTime); }

GameObject& PhysicsTestScene::Object(const std::string& name, Vec3 position) {
    GameObject& g = scene().CreateGameObject(name);
    g.transform().SetPosition(position);
    return g;
}

BoxCollider& PhysicsTestScene::Box(const std::string& name, Vec3 position, Vec3 size, bool trigger) {
    auto& box = Object(name, position).AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

SphereCollider& PhysicsTestScene::Sphere(const std::string& name, Vec3 position, float radius, bool trigger) {
    auto& sphere = Object(name, position).AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(trigger);
    return sphere;
}

Rigidbody& PhysicsTestScene::Body(GameObject& object, bool kinematic, float mass) {
    auto& rb = object.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    rb.SetIsKinematic(kinematic);
    return rb;
}

ContactLog& PhysicsTestScene::Log(GameObject& object) {
    auto& log = object.AddComponent<ContactLog>();
    // All logs share the scene's one journal, so calls on different objects stay in the order they
    // came.
    log.journal = &journal;
    return log;
}

}  // namespace physicstest
