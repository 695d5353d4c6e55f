#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

// A body moved by the physics: the colliders on its object and on its children (up to
// a child with a body of its own) move with it. A dynamic body writes its pose to the
// transform after each step; a kinematic one, like a static collider, is placed where
// its transform is. A pose set on the transform from outside teleports the body.
// It takes part while enabled on an active object; forces are ignored outside.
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
    int colliderCount() const { return static_cast<int>(solids_.size() + triggers_.size()); }
    bool isInWorld() const { return world_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class ShapeQuery;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vec3 velocity_{0, 0, 0};  // kept while out of the world
    Vec3 angularVelocity_{0, 0, 0};

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> solids_;    // children of the compound, by creation order
    std::vector<Collider*> triggers_;  // objects of their own that follow the body
    Vec3 syncedPosition_{0, 0, 0};
    Quat syncedRotation_ = IdentityQuat();
    Vec3 stepStartVelocity_{0, 0, 0};
    unsigned movedStamp_ = 0;
    bool childMoved_ = false;  // a compound child was moved in this sync
};

}  // namespace engine
