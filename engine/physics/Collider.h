#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RecordHandle.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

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
    Rigidbody* attachedRigidbody() const;
    // Whether it is in the physics world now.
    bool isInWorld() const;
    // Creation order of colliders; contacts are delivered in this order.
    unsigned long long creationIndex() const { return creationIndex_; }

    // The shape at the given world scale, centred on the collider's own origin (for the
    // physics world).
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const;

protected:
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;

    // The shape at the given world scale, centred on the collider's own origin.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    // Subclasses call this when a size changes.
    void ShapeChanged();

private:
    void Leave();

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
    unsigned long long creationIndex_;
    PhysicsWorld* world_ = nullptr;  // the engine's, once it has joined
    RecordHandle<ColliderRecord> record_;  // what the world keeps for it, in or out of it
};

}  // namespace engine
