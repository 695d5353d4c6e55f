#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world, following its object's world pose (scale included).
// The layer is the object's layer. It takes part while enabled on an active object.
// It belongs to the nearest Rigidbody on its object or an ancestor; without one it is
// static, and is moved (teleported) whenever its transform is moved.
class Collider : public Component {
    ENGINE_TYPE(Collider)
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape in the object's own frame (scaled with it).
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);

    // The body this collider belongs to while it is in the physics world.
    Rigidbody* attachedRigidbody() const { return body_; }
    // Whether it is in the physics world now.
    bool isInWorld() const { return world_ != nullptr; }
    // Creation order of colliders; contacts are delivered in this order.
    unsigned long long creationIndex() const { return creationIndex_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape at the given world scale, centred on the collider's own origin.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    // Subclasses call this when a size changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class ShapeQuery;

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
    unsigned long long creationIndex_;

    // Kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;  // in the body's compound shape; -1 for an object of its own
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static colliders and the triggers of bodies
    bool objectInWorld_ = false;
    Vec3 syncedScale_{1, 1, 1};
    Vec3 syncedPosition_{0, 0, 0};  // world pose of the shape, or its pose in the body
    Quat syncedRotation_ = IdentityQuat();
    unsigned movedStamp_ = 0;
    bool awakeListed_ = false;  // awake for the next step, to meet sleeping bodies
};

}  // namespace engine
