#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/OverlapHit.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RecordHandle.h"
#include "engine/physics/RecordPool.h"

class btCollisionConfiguration;
class btCollisionObject;
class btConstraintSolver;
class btDbvtBroadphase;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class CollisionDispatcher;
class ContactTracker;
class Rigidbody;
class ShapeQuery;
class Transform;
struct BodyRecord;
struct ColliderRecord;

// The engine's physics service on Bullet: keeps the colliders and bodies of the scene,
// steps them in each fixed step and delivers the contacts, and answers queries.
// Queries see the world as of the last step or SyncTransforms(); colliders that join
// are placed at once.
//
// It keeps a record for each collider and body in it and listens to their transforms:
// a change queues the record, and a sync pushes only what was queued, so that colliders
// nobody moves cost nothing per frame.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Collision contacts count within this distance; triggers only when they overlap.
    static constexpr float kContactOffset = 0.01f;

    ServiceOrder order() const override { return ServiceOrder::Physics; }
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

    int colliderCount() const { return static_cast<int>(colliders_.size() - withdrawn_); }  // in the world
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // ---- for Collider and Rigidbody: they join, change and leave by handle -----
    using ColliderHandle = RecordHandle<ColliderRecord>;
    using BodyHandle = RecordHandle<BodyRecord>;

    // A collider's record is made once, with its shape and Bullet object, and kept while the
    // collider is disabled: it joins and withdraws from the world without making anything.
    ColliderHandle Create(Collider& c);  // not in the world yet
    void Join(ColliderHandle c);          // into the world, where its transform is now
    void Withdraw(ColliderHandle c);      // out of the world, the record kept
    void Remove(ColliderHandle c);        // the record freed; no effect once gone
    void ShapeChanged(ColliderHandle c);  // shape, centre or trigger flag
    bool Exists(ColliderHandle c) const { return colliders_.Get(c) != nullptr; }
    bool Contains(ColliderHandle c) const;  // in the world
    Rigidbody* AttachedBody(ColliderHandle c) const;

    BodyHandle Add(Rigidbody& rb);
    void Remove(BodyHandle rb);
    void BodyChanged(BodyHandle rb);            // mass or kinematic flag
    void MotionSettingsChanged(BodyHandle rb);  // drag and gravity
    btRigidBody* BulletBody(BodyHandle rb) const;  // null when not in the world
    int ColliderCount(BodyHandle rb) const;

    // What a Bullet object's user index says it stands for.
    static constexpr int kColliderObject = 1;  // user pointer: the ColliderRecord
    static constexpr int kBodyObject = 2;      // user pointer: the BodyRecord
    // The collider record behind a Bullet object (and child shape index); null for none.
    static ColliderRecord* RecordOf(const btCollisionObject& object, int childIndex);

private:
    friend struct BodyRecord;
    friend struct ColliderRecord;

    void Queue(ColliderRecord& c, bool hierarchy);  // its transform changed
    void Queue(BodyRecord& rb);

    BodyRecord* FindBody(const Transform& from) const;
    BodyRecord* BodyOn(const Transform& t) const;
    void CollectColliders(const Transform& t, std::vector<ColliderRecord*>& out) const;
    void Place(ColliderRecord& c, BodyRecord* rb, bool rebuild = true);
    void Unplace(ColliderRecord& c);
    void Rebuild(ColliderRecord& c);
    void KeepRoomToJoin();
    void AddObject(ColliderRecord& c);
    void RemoveObject(ColliderRecord& c);
    void AddBodyToWorld(BodyRecord& rb);
    void RefreshProxy(BodyRecord& rb);
    void SetActivation(BodyRecord& rb);
    void RebuildShape(BodyRecord& rb);
    void UpdateMass(BodyRecord& rb);
    void ApplyMotionSettings(BodyRecord& rb);
    void PlaceBody(BodyRecord& rb);
    void SyncBody(BodyRecord& rb);
    void SyncCollider(ColliderRecord& c);
    bool PlaceObject(ColliderRecord& c);
    void CollectSphere(Vec3 center, float radius, const QueryFilter& filter);
    void CollectCapsule(Vec3 point1, Vec3 point2, float radius, const QueryFilter& filter);
    int CopyOverlaps(std::span<OverlapHit> results) const;
    int CopyOverlaps(std::span<Collider*> results) const;
    void ColliderPose(const ColliderRecord& c, Vec3& position, Quat& rotation) const;
    void LocalPose(const ColliderRecord& c, const BodyRecord& rb, Vec3& position, Quat& rotation) const;
    void WriteBack();
    void WakeTouchingMoved();
    void WakeTouching(const btCollisionObject& object);
    void DetachAll();
    void WakeForOneStep(ColliderRecord& c);
    void PutStaticsToSleep();

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<CollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<ShapeQuery> query_;
    std::unique_ptr<ContactTracker> contacts_;

    RecordPool<ColliderRecord> colliders_;
    RecordPool<BodyRecord> bodies_;
    std::vector<BodyRecord*> bodyList_;            // every body, for the step
    std::vector<BodyRecord*> queuedBodies_;        // moved since the last sync
    std::vector<ColliderRecord*> queuedColliders_;
    std::vector<BodyRecord*> reshaped_;            // compound children moved in this sync
    std::vector<ColliderRecord*> adopted_;         // scratch of Add(Rigidbody)
    std::vector<OverlapHit> overlapScratch_;
    std::vector<ColliderRecord*> wokenStatics_;
    std::size_t withdrawn_ = 0;  // records out of the world
    Vec3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    unsigned stamp_ = 1;      // this sync's mark on what was moved from outside
    bool anyMoved_ = false;   // something not dynamic moved in this sync
};

}  // namespace engine
