#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQuery.h"

namespace engine {

namespace {

// Broad-phase groups. Only pairs that can ever report a contact or push a body meet:
// a body on one side, and a trigger or a dynamic body among the two.
constexpr int kStaticSolid = 1 << 0;    // collider without a body
constexpr int kStaticTrigger = 1 << 1;  // trigger without a body
constexpr int kDynamic = 1 << 2;        // solid colliders of a dynamic body
constexpr int kKinematic = 1 << 3;      // solid colliders of a kinematic body
constexpr int kBodyTrigger = 1 << 4;    // trigger that moves with a body

int MaskOf(int group) {
    switch (group) {
        case kStaticSolid: return kDynamic | kBodyTrigger;
        case kStaticTrigger: return kDynamic | kKinematic | kBodyTrigger;
        case kKinematic: return kStaticTrigger | kDynamic | kBodyTrigger;
        default: return kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kBodyTrigger;
    }
}

// Queries reach this far at most (the floating origin keeps the world near zero).
constexpr float kMaxQueryDistance = 1e5f;
constexpr float kMinSize = 1e-4f;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Near(Vec3 a, Vec3 b) {
    const Vec3 d = glm::abs(a - b);
    return d.x < 1e-6f && d.y < 1e-6f && d.z < 1e-6f;
}

bool Near(Quat a, Quat b) {
    if (glm::dot(a, b) < 0) b = -b;  // q and -q are the same rotation
    return Near(Vec3(a.x, a.y, a.z), Vec3(b.x, b.y, b.z)) && std::abs(a.w - b.w) < 1e-6f;
}

bool ByCreation(const OverlapHit& x, const OverlapHit& y) {
    return x.collider->creationIndex() < y.collider->creationIndex();
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine&) {
    BulletMemory::Install();
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    btDbvtBroadphase& tree = *broadphase;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // Static colliders are re-bounded here when they move, not in every step.
    world_->setForceUpdateAllAabbs(false);
    query_ = std::make_unique<ShapeQuery>(*world_, *dispatcher_, tree);
    contacts_ = std::make_unique<ContactTracker>();
    colliders_.reserve(256);
    bodies_.reserve(64);
    overlapScratch_.reserve(64);
    wokenStatics_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() { DetachAll(); }

void PhysicsWorld::OnPhysicsStep(float fixedDt) { Step(fixedDt); }

void PhysicsWorld::OnSceneUnload(Scene&) { DetachAll(); }

// The scene is going: let go of every component at once, without contact calls.
void PhysicsWorld::DetachAll() {
    for (Collider* c : colliders_) {
        RemoveObject(*c);
        if (c->body_ && c->object_ && c->body_->body_) c->object_->setIgnoreCollisionCheck(c->body_->body_.get(), false);
        c->body_ = nullptr;
        c->childIndex_ = -1;
        c->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        rb->velocity_ = ToVec3(rb->body_->getLinearVelocity());
        rb->angularVelocity_ = ToVec3(rb->body_->getAngularVelocity());
        if (rb->body_->isInWorld()) world_->removeRigidBody(rb->body_.get());
        rb->solids_.clear();
        rb->triggers_.clear();
        rb->body_.reset();
        rb->compound_.reset();
        rb->world_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    wokenStatics_.clear();
    contacts_->Clear();
}

// ---- the step --------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    SyncTransforms();
    for (Rigidbody* rb : bodies_)
        rb->stepStartVelocity_ = rb->isKinematic_ ? Vec3(0, 0, 0) : ToVec3(rb->body_->getLinearVelocity());
    world_->stepSimulation(dt, 0, dt);
    PutStaticsToSleep();
    WriteBack();
    contacts_->Gather(*dispatcher_);
    contacts_->Deliver();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody& b = *rb->body_;
        if (rb->isKinematic_ || !b.isActive()) continue;
        const btTransform& pose = b.getWorldTransform();
        Transform& t = rb->transform();
        t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
        // Keep what the transform reads back, so the next sync sees no outside move.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
        world_->updateSingleAabb(&b);
        for (Collider* c : rb->triggers_) PlaceObject(*c);
    }
}

// ---- transforms ------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    ++stamp_;
    anyMoved_ = false;
    for (Rigidbody* rb : bodies_) SyncBody(*rb);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (Rigidbody* rb : bodies_) {
        if (!rb->childMoved_) continue;
        rb->childMoved_ = false;
        rb->compound_->recalculateLocalAabb();
        if (rb->body_->isInWorld()) world_->updateSingleAabb(rb->body_.get());
    }
    if (anyMoved_) WakeTouchingMoved();
}

void PhysicsWorld::SyncBody(Rigidbody& rb) {
    const Transform& t = rb.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    if (p == rb.syncedPosition_ && q == rb.syncedRotation_) return;
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = q;
    btRigidBody& b = *rb.body_;
    const btTransform pose = ToBt(p, q);
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    if (rb.isKinematic_) {
        rb.movedStamp_ = stamp_;
        anyMoved_ = true;
    } else {
        b.activate(true);
    }
    if (b.isInWorld()) world_->updateSingleAabb(&b);
}

void PhysicsWorld::SyncCollider(Collider& c) {
    Rigidbody* rb = FindBody(c);
    if (rb != c.body_) {  // moved under another body, or away from one
        Unplace(c);
        Place(c, rb);
        return;
    }
    if (c.transform().lossyScale() != c.syncedScale_) {
        Rebuild(c);
        return;
    }
    if (c.childIndex_ >= 0) {
        Vec3 p;
        Quat q;
        LocalPose(c, *rb, p, q);
        if (Near(p, c.syncedPosition_) && Near(q, c.syncedRotation_)) return;
        c.syncedPosition_ = p;
        c.syncedRotation_ = q;
        rb->compound_->updateChildTransform(c.childIndex_, ToBt(p, q), false);
        rb->childMoved_ = true;
        return;
    }
    if (PlaceObject(c) && !c.body_) anyMoved_ = true;
}

// Puts a collider's own Bullet object where its transform is; true when it moved.
bool PhysicsWorld::PlaceObject(Collider& c) {
    Vec3 p;
    Quat q;
    ColliderPose(c, p, q);
    if (p == c.syncedPosition_ && q == c.syncedRotation_) return false;
    c.syncedPosition_ = p;
    c.syncedRotation_ = q;
    const btTransform pose = ToBt(p, q);
    c.object_->setWorldTransform(pose);
    c.object_->setInterpolationWorldTransform(pose);
    if (c.objectInWorld_) world_->updateSingleAabb(c.object_.get());
    c.movedStamp_ = stamp_;
    if (!c.body_) WakeForOneStep(c);
    return true;
}

// Static colliders sleep, so that Bullet leaves them alone in each step; one that was
// just placed or moved stays awake for one step, to meet the bodies asleep around it.
void PhysicsWorld::WakeForOneStep(Collider& c) {
    c.object_->forceActivationState(ACTIVE_TAG);
    if (c.awakeListed_) return;
    c.awakeListed_ = true;
    wokenStatics_.push_back(&c);
}

void PhysicsWorld::PutStaticsToSleep() {
    for (Collider* c : wokenStatics_) {
        c->awakeListed_ = false;
        if (!c->body_) c->object_->forceActivationState(ISLAND_SLEEPING);
    }
    wokenStatics_.clear();
}

void PhysicsWorld::ColliderPose(const Collider& c, Vec3& position, Quat& rotation) const {
    const Transform& t = c.transform();
    rotation = t.rotation();
    position = t.position() + rotation * (c.center_ * c.syncedScale_);
}

void PhysicsWorld::LocalPose(const Collider& c, const Rigidbody& rb, Vec3& position, Quat& rotation) const {
    if (&c.gameObject() == &rb.gameObject()) {
        position = c.center_ * c.syncedScale_;
        rotation = IdentityQuat();
        return;
    }
    Vec3 wp;
    Quat wq;
    ColliderPose(c, wp, wq);
    const Quat inv = glm::inverse(rb.syncedRotation_);
    position = inv * (wp - rb.syncedPosition_);
    rotation = glm::normalize(inv * wq);
}

// Bodies asleep on something that was moved from outside would stay behind in the air.
void PhysicsWorld::WakeTouchingMoved() {
    auto moved = [this](const btCollisionObject& o) {
        if (o.getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(o.getUserPointer())->movedStamp_ == stamp_;
        if (o.getUserIndex() == kColliderObject) return static_cast<const Collider*>(o.getUserPointer())->movedStamp_ == stamp_;
        return false;
    };
    auto wake = [](const btCollisionObject& o) {
        if (!o.isStaticOrKinematicObject()) const_cast<btCollisionObject&>(o).activate(true);
    };
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (moved(*m->getBody0())) wake(*m->getBody1());
        if (moved(*m->getBody1())) wake(*m->getBody0());
    }
}

void PhysicsWorld::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == &object ? m->getBody1()
                                         : m->getBody1() == &object ? m->getBody0()
                                                                    : nullptr;
        if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

// ---- colliders -------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto& solids = static_cast<const Rigidbody*>(object.getUserPointer())->solids_;
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size()) return solids[static_cast<size_t>(childIndex)];
    return solids.size() == 1 ? solids[0] : nullptr;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    if (bodies_.empty()) return nullptr;
    const TypeInfo& type = Rigidbody::StaticType();
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (component->GetType().IsA(type)) {
                auto* rb = static_cast<Rigidbody*>(component.get());
                if (rb->world_ == this) return rb;
            }
    return nullptr;
}

void PhysicsWorld::Add(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    colliders_.push_back(&c);
    c.syncedScale_ = c.transform().lossyScale();
    c.shape_ = c.BuildShape(c.syncedScale_);
    Place(c, FindBody(c));
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this) return;
    Unplace(c);
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
    contacts_->Forget(c);
    c.world_ = nullptr;
}

void PhysicsWorld::Rebuild(Collider& c) {
    if (c.world_ != this) return;
    Rigidbody* rb = c.body_;
    Unplace(c);
    c.syncedScale_ = c.transform().lossyScale();
    c.shape_ = c.BuildShape(c.syncedScale_);
    Place(c, rb);
}

void PhysicsWorld::Place(Collider& c, Rigidbody* rb) {
    c.body_ = rb;
    if (rb && !c.isTrigger_) {
        auto& solids = rb->solids_;
        solids.insert(std::upper_bound(solids.begin(), solids.end(), &c,
                                       [](const Collider* x, const Collider* y) {
                                           return x->creationIndex_ < y->creationIndex_;
                                       }),
                      &c);
        RebuildCompound(*rb);
        if (rb->body_->isInWorld()) rb->body_->activate(true);
        return;
    }
    if (rb) rb->triggers_.push_back(&c);
    AddObject(c);
}

// Takes a collider out of the Bullet world; what rested on it wakes up.
void PhysicsWorld::Unplace(Collider& c) {
    if (c.objectInWorld_) WakeTouching(*c.object_);
    RemoveObject(c);
    if (Rigidbody* rb = c.body_) {
        auto& solids = rb->solids_;
        if (auto it = std::find(solids.begin(), solids.end(), &c); it != solids.end()) {
            solids.erase(it);
            c.childIndex_ = -1;
            RebuildCompound(*rb);
        } else {
            std::erase(rb->triggers_, &c);
            if (c.object_) c.object_->setIgnoreCollisionCheck(rb->body_.get(), false);
        }
    }
    c.body_ = nullptr;
}

void PhysicsWorld::AddObject(Collider& c) {
    if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderObject);
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    int group;
    if (c.body_) {
        group = kBodyTrigger;
        o.setIgnoreCollisionCheck(c.body_->body_.get(), true);
        // Awake always, so that it meets static colliders too.
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        group = c.isTrigger_ ? kStaticTrigger : kStaticSolid;
    }
    c.syncedPosition_ = Vec3(NAN);  // force the placement
    PlaceObject(c);
    world_->addCollisionObject(&o, group, MaskOf(group));
    c.objectInWorld_ = true;
}

void PhysicsWorld::RemoveObject(Collider& c) {
    if (c.awakeListed_) {
        std::erase(wokenStatics_, &c);
        c.awakeListed_ = false;
    }
    if (!c.objectInWorld_) return;
    world_->removeCollisionObject(c.object_.get());
    c.objectInWorld_ = false;
}

// ---- bodies ----------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    bodies_.push_back(&rb);
    rb.compound_ = std::make_unique<btCompoundShape>(false, 2);  // no tree: queries on it would allocate
    rb.body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, rb.compound_.get()));
    btRigidBody& b = *rb.body_;
    b.setUserPointer(&rb);
    b.setUserIndex(kBodyObject);
    rb.syncedPosition_ = Vec3(NAN);
    SyncBody(rb);
    UpdateMass(rb);
    ApplyMotionSettings(rb);
    if (!rb.isKinematic_) {
        b.setLinearVelocity(ToBt(rb.velocity_));
        b.setAngularVelocity(ToBt(rb.angularVelocity_));
    }
    AddBodyToWorld(rb);
    RefreshAttachments();
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    if (rb.world_ != this) return;
    btRigidBody& b = *rb.body_;
    rb.velocity_ = ToVec3(b.getLinearVelocity());
    rb.angularVelocity_ = ToVec3(b.getAngularVelocity());
    WakeTouching(b);
    if (b.isInWorld()) world_->removeRigidBody(&b);
    rb.world_ = nullptr;  // its colliders now find what is around it
    while (!rb.solids_.empty()) {
        Collider& c = *rb.solids_.back();
        Unplace(c);
        Place(c, FindBody(c));
    }
    while (!rb.triggers_.empty()) {
        Collider& c = *rb.triggers_.back();
        Unplace(c);
        Place(c, FindBody(c));
    }
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
    rb.body_.reset();
    rb.compound_.reset();
}

void PhysicsWorld::Rebuild(Rigidbody& rb) {
    if (rb.world_ != this) return;
    btRigidBody& b = *rb.body_;
    if (b.isInWorld()) world_->removeRigidBody(&b);
    UpdateMass(rb);
    ApplyMotionSettings(rb);
    AddBodyToWorld(rb);
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& rb) {
    btRigidBody& b = *rb.body_;
    const int group = rb.isKinematic_ ? kKinematic : kDynamic;
    // A body without solid colliders meets nothing; its triggers do the meeting.
    world_->addRigidBody(&b, group, rb.solids_.empty() ? 0 : MaskOf(group));
    if (rb.isKinematic_) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    ApplyMotionSettings(rb);  // adding resets the gravity
}

void PhysicsWorld::RebuildCompound(Rigidbody& rb) {
    btRigidBody& b = *rb.body_;
    const bool inWorld = b.isInWorld();
    if (inWorld) {
        WakeTouching(b);
        world_->removeRigidBody(&b);
    }
    SyncBody(rb);
    btCompoundShape& compound = *rb.compound_;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (size_t i = 0; i < rb.solids_.size(); ++i) {
        Collider& c = *rb.solids_[i];
        c.childIndex_ = static_cast<int>(i);
        LocalPose(c, rb, c.syncedPosition_, c.syncedRotation_);
        compound.addChildShape(ToBt(c.syncedPosition_, c.syncedRotation_), c.shape_.get());
    }
    compound.recalculateLocalAabb();
    UpdateMass(rb);
    if (inWorld) AddBodyToWorld(rb);
}

void PhysicsWorld::UpdateMass(Rigidbody& rb) {
    btRigidBody& b = *rb.body_;
    if (rb.isKinematic_) {
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (rb.solids_.size() == 1) {
            rb.solids_[0]->shape_->calculateLocalInertia(rb.mass_, inertia);
        } else if (rb.solids_.empty()) {
            btSphereShape(0.5f).calculateLocalInertia(rb.mass_, inertia);
        } else {
            rb.compound_->calculateLocalInertia(rb.mass_, inertia);
        }
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(rb.mass_, inertia);
    }
    b.updateInertiaTensor();
}

void PhysicsWorld::ApplyMotionSettings(Rigidbody& rb) {
    btRigidBody& b = *rb.body_;
    // Bullet damps by (1 - d) per second; this makes drag a rate: v' = -drag * v.
    b.setDamping(1 - std::exp(-std::max(0.0f, rb.drag_)), 1 - std::exp(-std::max(0.0f, rb.angularDrag_)));
    if (rb.useGravity_) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(rb.isKinematic_ ? btVector3(0, 0, 0) : ToBt(gravity_));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RefreshAttachments() {
    for (Collider* c : colliders_)
        if (Rigidbody* rb = FindBody(*c); rb != c->body_) {
            Unplace(*c);
            Place(*c, rb);
        }
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (Rigidbody* rb : bodies_) {
        ApplyMotionSettings(*rb);
        if (!rb->isKinematic_) rb->body_->activate(true);
    }
}

// ---- queries ---------------------------------------------------------------

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const QueryFilter& filter) {
    const float len = glm::length(direction);
    if (!Finite(origin) || !(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0)) return false;
    const float distance = std::min(maxDistance, kMaxQueryDistance);
    const Vec3 to = origin + direction / len * distance;
    return query_->Ray(ToBt(origin), ToBt(to), distance, filter, hit);
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                              const QueryFilter& filter) {
    const float len = glm::length(direction);
    if (!Finite(origin) || !(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0) || !std::isfinite(radius))
        return false;
    if (radius <= 0) return Raycast(origin, direction, maxDistance, hit, filter);
    const float distance = std::min(maxDistance, kMaxQueryDistance);
    const btSphereShape sphere(radius);
    const btTransform from = ToBt(origin, IdentityQuat());
    const btTransform to = ToBt(origin + direction / len * distance, IdentityQuat());
    return query_->Sweep(sphere, from, to, distance, filter, hit);
}

bool PhysicsWorld::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                               RaycastHit& hit, const QueryFilter& filter) {
    const float len = glm::length(direction);
    if (!Finite(point1) || !Finite(point2) || !(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0) ||
        !(radius > 0) || !std::isfinite(radius))
        return false;
    const Vec3 axis = point2 - point1;
    const float height = glm::length(axis);
    const Quat rotation = height > 1e-6f ? FromToRotation(kUp, axis / height) : IdentityQuat();
    const Vec3 centre = (point1 + point2) * 0.5f;
    const float distance = std::min(maxDistance, kMaxQueryDistance);
    const btCapsuleShape capsule(radius, height);
    const btTransform from = ToBt(centre, rotation);
    const btTransform to = ToBt(centre + direction / len * distance, rotation);
    return query_->Sweep(capsule, from, to, distance, filter, hit);
}

void PhysicsWorld::CollectSphere(Vec3 center, float radius, const QueryFilter& filter) {
    overlapScratch_.clear();
    if (!Finite(center) || !std::isfinite(radius) || radius < 0) return;
    const btSphereShape sphere(std::max(radius, kMinSize));
    query_->Overlap(sphere, ToBt(center, IdentityQuat()), filter, overlapScratch_);
    std::sort(overlapScratch_.begin(), overlapScratch_.end(), ByCreation);
}

void PhysicsWorld::CollectCapsule(Vec3 point1, Vec3 point2, float radius, const QueryFilter& filter) {
    overlapScratch_.clear();
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius) || radius < 0) return;
    const Vec3 axis = point2 - point1;
    const float height = glm::length(axis);
    const Quat rotation = height > 1e-6f ? FromToRotation(kUp, axis / height) : IdentityQuat();
    const btCapsuleShape capsule(std::max(radius, kMinSize), height);
    query_->Overlap(capsule, ToBt((point1 + point2) * 0.5f, rotation), filter, overlapScratch_);
    std::sort(overlapScratch_.begin(), overlapScratch_.end(), ByCreation);
}

int PhysicsWorld::CopyOverlaps(std::span<OverlapHit> results) const {
    const size_t n = std::min(results.size(), overlapScratch_.size());
    std::copy_n(overlapScratch_.begin(), n, results.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::CopyOverlaps(std::span<Collider*> results) const {
    const size_t n = std::min(results.size(), overlapScratch_.size());
    for (size_t i = 0; i < n; ++i) results[i] = overlapScratch_[i].collider;
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::span<OverlapHit> results, const QueryFilter& filter) {
    CollectSphere(center, radius, filter);
    return CopyOverlaps(results);
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, const QueryFilter& filter) {
    CollectSphere(center, radius, filter);
    return CopyOverlaps(results);
}

int PhysicsWorld::OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<OverlapHit> results,
                                 const QueryFilter& filter) {
    CollectCapsule(point1, point2, radius, filter);
    return CopyOverlaps(results);
}

int PhysicsWorld::OverlapCapsule(Vec3 point1, Vec3 point2, float radius, std::span<Collider*> results,
                                 const QueryFilter& filter) {
    CollectCapsule(point1, point2, radius, filter);
    return CopyOverlaps(results);
}

}  // namespace engine
