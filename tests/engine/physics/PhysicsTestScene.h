#pragma once
// A small scene for physics tests: one engine stepping exactly one physics step per
// frame, helpers that build colliders and bodies, and a component that writes down
// every contact call it gets.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using namespace engine;

// Writes "<object>: <call> <other object>" for each contact call.
class ContactLog : public Component {
    ENGINE_TYPE(ContactLog)
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<Collision> collisions;  // every collision enter, as received
    bool throwOnEnter = false;

    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Note("collision enter", *c.collider);
    }
    void OnCollisionExit(const Collision& c) override { Note("collision exit", *c.collider); }

private:
    void Note(const char* what, const Collider& other) {
        if (journal) journal->push_back(name() + ": " + what + " " + other.name());
        if (throwOnEnter && std::string(what).find("enter") != std::string::npos)
            throw std::runtime_error("handler failed");
    }
};

class PhysicsTestScene {
public:
    PhysicsTestScene();

    Scene& scene() { return engine.scene(); }
    PhysicsWorld& world() { return engine.Service<PhysicsWorld>(); }
    void Steps(int n) { engine.RunFrames(n); }

    GameObject& Object(const std::string& name, Vec3 position = {0, 0, 0});
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false);
    SphereCollider& Sphere(const std::string& name, Vec3 position, float radius, bool trigger = false);
    Rigidbody& Body(GameObject& object, bool kinematic = false, float mass = 1);
    ContactLog& Log(GameObject& object);

    Engine engine;
    std::vector<std::string> journal;
};

}  // namespace physicstest
