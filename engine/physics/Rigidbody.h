#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RecordHandle.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct BodyRecord;

// A body moved by the physics: the colliders on its object and on its children (up to
// a child with a body of its own) move with it. A dynamic body writes its pose to the
// transform after each step; a kinematic one, like a static collider, is placed where
// its transform is. A pose set on the transform from outside teleports the body.
// It takes part while enabled on an active object; forces are ignored outside.
// With one solid collider it is that collider's shape and turns about the shape's centre;
// with several it turns about its object's origin.
class Rigidbody : public Component {
    ENGINE_TYPE(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // kept above a small minimum
    // Linear and angular damping per second (0: none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    // The colliders that move with it (solid ones first, then triggers).
    int colliderCount() const;
    bool isInWorld() const { return Body() != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    btRigidBody* Body() const;  // Bullet's, while it is in the world
    void Leave();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vec3 velocity_{0, 0, 0};  // kept while out of the world
    Vec3 angularVelocity_{0, 0, 0};

    PhysicsWorld* world_ = nullptr;     // the engine's, once it has joined
    RecordHandle<BodyRecord> record_;  // what the world keeps for it while it is in
};

}  // namespace engine
