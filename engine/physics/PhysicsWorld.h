#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/OverlapHit.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class ContactTracker;
class Rigidbody;
class ShapeQuery;

// The engine's physics service on Bullet: keeps the colliders and bodies of the scene,
// steps them in each fixed step and delivers the contacts, and answers queries.
// Queries see the world as of the last step or SyncTransforms(); colliders that join
// are placed at once.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Collision contacts count within this distance; triggers only when they overlap.
    static constexpr float kContactOffset = 0.01f;

    void OnPhysicsStep(float fixedDt) override;
    void OnSceneUnload(Scene& scene) override;

    // A fixed step: sync transforms, simulate, write dynamic poses back, deliver contacts.
    void Step(float dt);
    // Moves every collider and body whose transform was changed from outside to it.
    void SyncTransforms();

    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Nearest hits. direction need not be unit length; a zero direction finds nothing.
    // A ray or a swept shape does not report colliders that it starts inside of; a swept
    // shape that starts touching a collider reports it at distance 0 only when it moves
    // into it.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, const QueryFilter& filter);
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                    const QueryFilter& filter);
    // A capsule between the centres of its two end spheres, swept along direction.
    bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                     const QueryFilter& filter);
    // Colliders that the shape overlaps or touches, by creation order; returns how many
    // were written (at most results.size()).
    int OverlapSphere(Vec3 center, float radius, std::span<OverlapHit> results, const QueryFilter& filter);
    int OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<OverlapHit> results,
                       const QueryFilter& filter);
    int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, const QueryFilter& filter);
    int OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<Collider*> results,
                       const QueryFilter& filter);

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // What a Bullet object's user index says it stands for.
    static constexpr int kColliderObject = 1;  // user pointer: the Collider
    static constexpr int kBodyObject = 2;      // user pointer: the Rigidbody
    // The collider behind a Bullet object (and child shape index); null for none.
    static Collider* ColliderOf(const btCollisionObject& object, int childIndex);

private:
    friend class Collider;
    friend class Rigidbody;

    // Called by the components.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Rebuild(Collider& c);  // shape, centre or trigger flag changed
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void Rebuild(Rigidbody& rb);  // mass or kinematic flag changed
    void ApplyMotionSettings(Rigidbody& rb);  // drag and gravity

    Rigidbody* FindBody(const Collider& c) const;
    void Place(Collider& c, Rigidbody* rb);
    void Unplace(Collider& c);
    void AddObject(Collider& c);
    void RemoveObject(Collider& c);
    void AddBodyToWorld(Rigidbody& rb);
    void RebuildCompound(Rigidbody& rb);
    void UpdateMass(Rigidbody& rb);
    void RefreshAttachments();
    void SyncBody(Rigidbody& rb);
    void SyncCollider(Collider& c);
    bool PlaceObject(Collider& c);
    void CollectSphere(Vec3 center, float radius, const QueryFilter& filter);
    void CollectCapsule(Vec3 point1, Vec3 point2, float radius, const QueryFilter& filter);
    int CopyOverlaps(std::span<OverlapHit> results) const;
    int CopyOverlaps(std::span<Collider*> results) const;
    void ColliderPose(const Collider& c, Vec3& position, Quat& rotation) const;
    void LocalPose(const Collider& c, const Rigidbody& rb, Vec3& position, Quat& rotation) const;
    void WriteBack();
    void WakeTouchingMoved();
    void WakeTouching(const btCollisionObject& object);
    void DetachAll();
    void WakeForOneStep(Collider& c);
    void PutStaticsToSleep();

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<ShapeQuery> query_;
    std::unique_ptr<ContactTracker> contacts_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<OverlapHit> overlapScratch_;
    std::vector<Collider*> wokenStatics_;
    Vec3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    unsigned stamp_ = 1;      // this sync's mark on what was moved from outside
    bool anyMoved_ = false;   // something not dynamic moved in this sync
};

}  // namespace engine
