#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/CollisionDispatcher.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQuery.h"

namespace engine {

namespace {

// The solver's working arrays are sized for a busy scene up front: they only ever grow, and
// growing in the middle of play would allocate in a frame.
class ReservedSolver : public btSequentialImpulseConstraintSolver {
public:
    ReservedSolver() {
        m_tmpSolverBodyPool.reserve(128);
        m_tmpSolverContactConstraintPool.reserve(512);
        m_tmpSolverNonContactConstraintPool.reserve(64);
        m_tmpSolverContactFrictionConstraintPool.reserve(1024);
        m_tmpSolverContactRollingFrictionConstraintPool.reserve(64);
        m_orderTmpConstraintPool.reserve(512);
        m_orderNonContactConstraintPool.reserve(64);
        m_orderFrictionConstraintPool.reserve(1024);
        m_tmpConstraintSizesPool.reserve(64);
    }
};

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

bool ColliderFirst(const ColliderRecord* x, const ColliderRecord* y) {
    return x->collider.creationIndex() < y->collider.creationIndex();
}

}  // namespace

void ColliderRecord::OnTransformChanged(Transform&, bool hierarchy) { world.Queue(*this, hierarchy); }

void BodyRecord::OnTransformChanged(Transform&, bool) { world.Queue(*this); }

PhysicsWorld::PhysicsWorld(Engine&) {
    BulletMemory::Install();
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<CollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // A moving entry's box is stretched ahead of it by half its size, so that it is re-inserted
    // (and searched against every box it overlaps) once in several steps, not every step;
    // large moving triggers among many bodies spent most of a step there. Pairs stay a
    // superset of the true overlaps: the narrow phase still decides every contact.
    broadphase_->setVelocityPrediction(0.5f);
    // The trees' search stack starts at 128 entries on first use, past what Bullet's memory keeps.
    for (btDbvt& tree : broadphase_->m_sets) tree.m_stkStack.reserve(256);
    solver_ = std::make_unique<ReservedSolver>();
    // Static colliders are re-bounded here when they move, not in every step.
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get());
    world_->setGravity(ToBt(gravity_));
    query_ = std::make_unique<ShapeQuery>(*world_, *broadphase_);
    contacts_ = std::make_unique<ContactTracker>();
    bodyList_.reserve(64);
    queuedBodies_.reserve(64);
    queuedColliders_.reserve(256);
    reshaped_.reserve(16);
    overlapScratch_.reserve(64);
    wokenStatics_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() { DetachAll(); }

void PhysicsWorld::OnPhysicsStep(float fixedDt) { Step(fixedDt); }

void PhysicsWorld::OnSceneUnload(Scene&) { DetachAll(); }

// The scene is going: let go of every component at once, without contact calls. The
// pairs go first, so that each object leaves without a search through them.
void PhysicsWorld::DetachAll() {
    colliders_.ForEach([](ColliderRecord& c) {
        if (c.joined) c.collider.transform().RemoveListener(c);
    });
    bodies_.ForEach([](BodyRecord& rb) { rb.rigidbody.transform().RemoveListener(rb); });
    struct All final : btOverlapCallback {
        bool processOverlap(btBroadphasePair&) override { return true; }
    } all;
    broadphase_->getOverlappingPairCache()->processAllOverlappingPairs(&all, dispatcher_.get());
    // Bullet finds a body to remove by searching its list from the front.
    auto& moving = world_->getNonStaticRigidBodies();
    while (moving.size() > 0) world_->removeRigidBody(moving[0]);
    auto& objects = world_->getCollisionObjectArray();
    while (objects.size() > 0) world_->removeCollisionObject(objects[objects.size() - 1]);
    colliders_.FreeAll();
    bodies_.FreeAll();
    withdrawn_ = 0;
    bodyList_.clear();
    queuedBodies_.clear();
    queuedColliders_.clear();
    reshaped_.clear();
    wokenStatics_.clear();
    contacts_->Clear();
}

// ---- the step --------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    SyncTransforms();
    for (BodyRecord* rb : bodyList_)
        rb->stepStartVelocity = rb->rigidbody.isKinematic() ? Vec3(0, 0, 0) : ToVec3(rb->body->getLinearVelocity());
    dispatcher_->BeginStep();
    world_->stepSimulation(dt, 0, dt);
    PutStaticsToSleep();
    WriteBack();
    contacts_->Gather(*dispatcher_);
    contacts_->Deliver();
}

void PhysicsWorld::WriteBack() {
    for (BodyRecord* rb : bodyList_) {
        btRigidBody& b = *rb->body;
        if (rb->rigidbody.isKinematic() || !b.isActive()) continue;
        const btTransform pose = b.getWorldTransform() * rb->offset.inverse();
        Transform& t = rb->rigidbody.transform();
        t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
        // Keep what the transform reads back, so the next sync sees no outside move.
        rb->syncedPosition = t.position();
        rb->syncedRotation = t.rotation();
        world_->updateSingleAabb(&b);
        for (ColliderRecord* c : rb->triggers) PlaceObject(*c);
    }
}

// ---- transforms ------------------------------------------------------------

void PhysicsWorld::Queue(ColliderRecord& c, bool hierarchy) {
    c.hierarchyChanged = c.hierarchyChanged || hierarchy;
    if (c.queued) return;
    c.queued = true;
    queuedColliders_.push_back(&c);
}

void PhysicsWorld::Queue(BodyRecord& rb) {
    if (rb.queued) return;
    rb.queued = true;
    queuedBodies_.push_back(&rb);
}

void PhysicsWorld::SyncTransforms() {
    if (queuedBodies_.empty() && queuedColliders_.empty()) return;
    ++stamp_;
    anyMoved_ = false;
    // Bodies first: the poses of their colliders in them are taken against where they are.
    for (BodyRecord* rb : queuedBodies_) {
        rb->queued = false;
        SyncBody(*rb);
    }
    queuedBodies_.clear();
    for (ColliderRecord* c : queuedColliders_) {
        c->queued = false;
        SyncCollider(*c);
    }
    queuedColliders_.clear();
    for (BodyRecord* rb : reshaped_) {
        rb->childMoved = false;
        rb->compound->recalculateLocalAabb();
        if (rb->body->isInWorld()) world_->updateSingleAabb(rb->body.get());
    }
    reshaped_.clear();
    if (anyMoved_) WakeTouchingMoved();
}

void PhysicsWorld::SyncBody(BodyRecord& rb) {
    const Transform& t = rb.rigidbody.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    if (p == rb.syncedPosition && q == rb.syncedRotation) return;
    rb.syncedPosition = p;
    rb.syncedRotation = q;
    PlaceBody(rb);
    if (rb.rigidbody.isKinematic()) {
        rb.movedStamp = stamp_;
        anyMoved_ = true;
    } else {
        rb.body->activate(true);
    }
}

// Puts Bullet's body where the transform was last read, its shape's offset applied.
void PhysicsWorld::PlaceBody(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    const btTransform pose = ToBt(rb.syncedPosition, rb.syncedRotation) * rb.offset;
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    if (b.isInWorld()) world_->updateSingleAabb(&b);
}

void PhysicsWorld::SyncCollider(ColliderRecord& c) {
    if (c.hierarchyChanged) {  // moved under another body, or away from one
        c.hierarchyChanged = false;
        if (BodyRecord* rb = FindBody(c.collider.transform()); rb != c.body) {
            Unplace(c);
            Place(c, rb);
            return;
        }
    }
    if (c.collider.transform().lossyScale() != c.syncedScale) {
        Rebuild(c);
        return;
    }
    if (c.part) {
        BodyRecord& rb = *c.body;
        Vec3 p;
        Quat q;
        LocalPose(c, rb, p, q);
        if (Near(p, c.syncedPosition) && Near(q, c.syncedRotation)) return;
        c.syncedPosition = p;
        c.syncedRotation = q;
        if (c.childIndex < 0) {
            rb.offset = ToBt(p, q);
            PlaceBody(rb);
            return;
        }
        rb.compound->updateChildTransform(c.childIndex, ToBt(p, q), false);
        if (!rb.childMoved) {
            rb.childMoved = true;
            reshaped_.push_back(&rb);
        }
        return;
    }
    if (PlaceObject(c) && !c.body) anyMoved_ = true;
}

// Puts a collider's own Bullet object where its transform is; true when it moved.
bool PhysicsWorld::PlaceObject(ColliderRecord& c) {
    Vec3 p;
    Quat q;
    ColliderPose(c, p, q);
    if (p == c.syncedPosition && q == c.syncedRotation) return false;
    c.syncedPosition = p;
    c.syncedRotation = q;
    const btTransform pose = ToBt(p, q);
    c.object->setWorldTransform(pose);
    c.object->setInterpolationWorldTransform(pose);
    if (c.objectInWorld) world_->updateSingleAabb(c.object.get());
    c.movedStamp = stamp_;
    if (!c.body) WakeForOneStep(c);
    return true;
}

// Static colliders sleep, so that Bullet leaves them alone in each step; one that was
// just placed or moved stays awake for one step, to meet the bodies asleep around it.
void PhysicsWorld::WakeForOneStep(ColliderRecord& c) {
    c.object->forceActivationState(ACTIVE_TAG);
    if (c.awakeListed) return;
    c.awakeListed = true;
    wokenStatics_.push_back(&c);
}

void PhysicsWorld::PutStaticsToSleep() {
    for (ColliderRecord* c : wokenStatics_) {
        c->awakeListed = false;
        if (!c->body) c->object->forceActivationState(ISLAND_SLEEPING);
    }
    wokenStatics_.clear();
}

void PhysicsWorld::ColliderPose(const ColliderRecord& c, Vec3& position, Quat& rotation) const {
    const Transform& t = c.collider.transform();
    rotation = t.rotation();
    position = t.position() + rotation * (c.collider.center() * c.syncedScale);
}

void PhysicsWorld::LocalPose(const ColliderRecord& c, const BodyRecord& rb, Vec3& position, Quat& rotation) const {
    if (&c.collider.gameObject() == &rb.rigidbody.gameObject()) {
        position = c.collider.center() * c.syncedScale;
        rotation = IdentityQuat();
        return;
    }
    Vec3 wp;
    Quat wq;
    ColliderPose(c, wp, wq);
    const Quat inv = glm::inverse(rb.syncedRotation);
    position = inv * (wp - rb.syncedPosition);
    rotation = glm::normalize(inv * wq);
}

// Bodies asleep on something that was moved from outside would stay behind in the air.
void PhysicsWorld::WakeTouchingMoved() {
    auto moved = [this](const btCollisionObject& o) {
        if (o.getUserIndex() == kBodyObject) return static_cast<const BodyRecord*>(o.getUserPointer())->movedStamp == stamp_;
        if (o.getUserIndex() == kColliderObject)
            return static_cast<const ColliderRecord*>(o.getUserPointer())->movedStamp == stamp_;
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

ColliderRecord* PhysicsWorld::RecordOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto& solids = static_cast<const BodyRecord*>(object.getUserPointer())->solids;
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size()) return solids[static_cast<size_t>(childIndex)];
    return solids.size() == 1 ? solids[0] : nullptr;
}

Rigidbody* PhysicsWorld::AttachedBody(ColliderHandle h) const {
    const ColliderRecord* c = colliders_.Get(h);
    return c && c->body ? &c->body->rigidbody : nullptr;
}

// The body whose record listens on the transform, if any.
BodyRecord* PhysicsWorld::BodyOn(const Transform& t) const {
    for (const Transform::Listener* l = t.listeners(); l; l = l->next())
        if (const auto* rb = dynamic_cast<const BodyRecord*>(l); rb && &rb->world == this)
            return const_cast<BodyRecord*>(rb);
    return nullptr;
}

// The nearest body on the object or an ancestor: a walk up, not through the world.
BodyRecord* PhysicsWorld::FindBody(const Transform& from) const {
    if (bodyList_.empty()) return nullptr;
    for (const Transform* t = &from; t; t = t->parent())
        if (BodyRecord* rb = BodyOn(*t)) return rb;
    return nullptr;
}

// The colliders on t and below it, down to objects with a body of their own; only
// branches that hold a listener are walked.
void PhysicsWorld::CollectColliders(const Transform& t, std::vector<ColliderRecord*>& out) const {
    for (const Transform::Listener* l = t.listeners(); l; l = l->next())
        if (const auto* c = dynamic_cast<const ColliderRecord*>(l); c && &c->world == this)
            out.push_back(const_cast<ColliderRecord*>(c));
    for (const Transform* child : t.children())
        if (child->watched() && !BodyOn(*child)) CollectColliders(*child, out);
}

PhysicsWorld::ColliderHandle PhysicsWorld::Create(Collider& collider) {
    auto [handle, record] = colliders_.Create(*this, collider);
    ColliderRecord& c = *record;
    c.handle = handle;
    c.syncedScale = collider.transform().lossyScale();
    c.shape = collider.CreateShape(c.syncedScale);
    c.object = std::make_unique<btCollisionObject>();
    ++withdrawn_;
    KeepRoomToJoin();
    return handle;
}

// Joining puts a Bullet object in the world's list and a broad-phase entry (a proxy and two
// tree nodes) in its tree: the list has room for every record, and Bullet's memory keeps
// blocks for every record out of the world, so that switching a collider on allocates nothing.
void PhysicsWorld::KeepRoomToJoin() {
    auto& objects = world_->getCollisionObjectArray();
    const int records = static_cast<int>(colliders_.size() + bodies_.size());
    if (records > objects.capacity()) objects.reserve(std::max(records, 2 * objects.capacity()));
    BulletMemory::Reserve(sizeof(btDbvtProxy), withdrawn_);
    BulletMemory::Reserve(sizeof(btDbvtNode), 2 * withdrawn_);
    // Bullet's working arrays (the islands' bodies and contacts, the solver's lists, the
    // contacts of a pair) double as they grow, freeing the smaller block: blocks of every
    // doubling, kept while colliders are made, let them grow in the first steps after.
    for (size_t size = 16; size <= 1024; size *= 2) BulletMemory::Reserve(size, 8);
}

void PhysicsWorld::Join(ColliderHandle h) {
    ColliderRecord* record = colliders_.Get(h);
    if (!record || record->joined) return;
    ColliderRecord& c = *record;
    c.joined = true;
    --withdrawn_;
    Transform& t = c.collider.transform();
    t.AddListener(c);
    if (c.shapeStale || t.lossyScale() != c.syncedScale) {
        c.shapeStale = false;
        c.syncedScale = t.lossyScale();
        c.shape = c.collider.CreateShape(c.syncedScale);
    }
    Place(c, FindBody(t));
}

void PhysicsWorld::Withdraw(ColliderHandle h) {
    ColliderRecord* c = colliders_.Get(h);
    if (!c || !c->joined) return;
    Unplace(*c);
    c->collider.transform().RemoveListener(*c);
    if (c->queued) std::erase(queuedColliders_, c);
    c->queued = false;
    c->hierarchyChanged = false;
    contacts_->Forget(*c);
    c->joined = false;
    ++withdrawn_;
}

void PhysicsWorld::Remove(ColliderHandle h) {
    ColliderRecord* c = colliders_.Get(h);
    if (!c) return;
    Withdraw(h);
    --withdrawn_;
    colliders_.Free(h);
}

bool PhysicsWorld::Contains(ColliderHandle h) const {
    const ColliderRecord* c = colliders_.Get(h);
    return c && c->joined;
}

void PhysicsWorld::ShapeChanged(ColliderHandle h) {
    ColliderRecord* c = colliders_.Get(h);
    if (!c) return;
    if (c->joined)
        Rebuild(*c);
    else
        c->shapeStale = true;  // made again when it joins
}

void PhysicsWorld::Rebuild(ColliderRecord& c) {
    BodyRecord* rb = c.body;
    Unplace(c);
    c.syncedScale = c.collider.transform().lossyScale();
    c.shape = c.collider.CreateShape(c.syncedScale);
    Place(c, rb);
}

void PhysicsWorld::Place(ColliderRecord& c, BodyRecord* rb, bool rebuild) {
    c.body = rb;
    if (rb && !c.collider.isTrigger()) {
        c.part = true;
        auto& solids = rb->solids;
        solids.insert(std::upper_bound(solids.begin(), solids.end(), &c, ColliderFirst), &c);
        if (!rebuild) return;
        RebuildShape(*rb);
        if (rb->body->isInWorld()) rb->body->activate(true);
        return;
    }
    if (rb) rb->triggers.push_back(&c);
    AddObject(c);
}

// Takes a collider out of the Bullet world; what rested on it wakes up.
void PhysicsWorld::Unplace(ColliderRecord& c) {
    if (c.objectInWorld) WakeTouching(*c.object);
    RemoveObject(c);
    if (BodyRecord* rb = c.body) {
        if (c.part) {
            std::erase(rb->solids, &c);
            c.part = false;
            c.childIndex = -1;
            RebuildShape(*rb);
        } else {
            std::erase(rb->triggers, &c);
            if (c.object) c.object->setIgnoreCollisionCheck(rb->body.get(), false);
        }
    }
    c.body = nullptr;
}

void PhysicsWorld::AddObject(ColliderRecord& c) {
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderObject);
    const bool trigger = c.collider.isTrigger();
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    int group;
    if (c.body) {
        group = kBodyTrigger;
        o.setIgnoreCollisionCheck(c.body->body.get(), true);
        // Awake always, so that it meets static colliders too.
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        group = trigger ? kStaticTrigger : kStaticSolid;
    }
    c.syncedPosition = Vec3(NAN);  // force the placement
    PlaceObject(c);
    world_->addCollisionObject(&o, group, MaskOf(group));
    c.objectInWorld = true;
}

void PhysicsWorld::RemoveObject(ColliderRecord& c) {
    if (c.awakeListed) {
        std::erase(wokenStatics_, &c);
        c.awakeListed = false;
    }
    if (!c.objectInWorld) return;
    world_->removeCollisionObject(c.object.get());
    c.objectInWorld = false;
}

// ---- bodies ----------------------------------------------------------------

btRigidBody* PhysicsWorld::BulletBody(BodyHandle h) const {
    const BodyRecord* rb = bodies_.Get(h);
    return rb ? rb->body.get() : nullptr;
}

int PhysicsWorld::ColliderCount(BodyHandle h) const {
    const BodyRecord* rb = bodies_.Get(h);
    return rb ? static_cast<int>(rb->solids.size() + rb->triggers.size()) : 0;
}

PhysicsWorld::BodyHandle PhysicsWorld::Add(Rigidbody& rigidbody) {
    auto [handle, record] = bodies_.Create(*this, rigidbody);
    BodyRecord& rb = *record;
    rb.handle = handle;
    rb.compound = std::make_unique<btCompoundShape>(false, 2);  // no tree: queries on it would allocate
    rb.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, rb.compound.get()));
    btRigidBody& b = *rb.body;
    b.setUserPointer(&rb);
    b.setUserIndex(kBodyObject);
    Transform& t = rigidbody.transform();
    rb.syncedPosition = t.position();
    rb.syncedRotation = t.rotation();
    PlaceBody(rb);
    UpdateMass(rb);
    if (!rigidbody.isKinematic()) {
        b.setLinearVelocity(ToBt(rigidbody.velocity()));
        b.setAngularVelocity(ToBt(rigidbody.angularVelocity()));
    }
    AddBodyToWorld(rb);
    rb.listIndex = bodyList_.size();
    bodyList_.push_back(&rb);

    // The colliders on and below it that had no nearer body are its own now.
    adopted_.clear();
    CollectColliders(t, adopted_);
    t.AddListener(rb);
    bool anySolid = false;
    for (ColliderRecord* c : adopted_) {
        Unplace(*c);
        Place(*c, &rb, false);
        anySolid = anySolid || c->part;
    }
    if (anySolid) RebuildShape(rb);
    return handle;
}

void PhysicsWorld::Remove(BodyHandle h) {
    BodyRecord* record = bodies_.Get(h);
    if (!record) return;
    BodyRecord& rb = *record;
    btRigidBody& b = *rb.body;
    WakeTouching(b);
    if (b.isInWorld()) world_->removeRigidBody(&b);
    rb.rigidbody.transform().RemoveListener(rb);  // its colliders now find what is around it
    if (rb.queued) std::erase(queuedBodies_, &rb);
    if (rb.childMoved) std::erase(reshaped_, &rb);
    while (!rb.solids.empty()) {
        ColliderRecord& c = *rb.solids.back();
        rb.solids.pop_back();
        c.part = false;
        c.childIndex = -1;
        c.body = nullptr;
        Place(c, FindBody(c.collider.transform()));
    }
    while (!rb.triggers.empty()) {
        ColliderRecord& c = *rb.triggers.back();
        Unplace(c);
        Place(c, FindBody(c.collider.transform()));
    }
    bodyList_[rb.listIndex] = bodyList_.back();
    bodyList_[rb.listIndex]->listIndex = rb.listIndex;
    bodyList_.pop_back();
    bodies_.Free(h);
}

void PhysicsWorld::BodyChanged(BodyHandle h) {
    BodyRecord* rb = bodies_.Get(h);
    if (!rb) return;
    UpdateMass(*rb);
    ApplyMotionSettings(*rb);
    RefreshProxy(*rb);
    SetActivation(*rb);
}

void PhysicsWorld::MotionSettingsChanged(BodyHandle h) {
    if (BodyRecord* rb = bodies_.Get(h)) ApplyMotionSettings(*rb);
}

void PhysicsWorld::AddBodyToWorld(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    const int group = rb.rigidbody.isKinematic() ? kKinematic : kDynamic;
    // A body without solid colliders meets nothing; its triggers do the meeting.
    world_->addRigidBody(&b, group, rb.solids.empty() ? 0 : MaskOf(group));
    SetActivation(rb);
    ApplyMotionSettings(rb);  // adding resets the gravity
}

// A new broad-phase entry for the body, with the group and mask that its kind and shape
// call for now. Bullet keeps pairs and their algorithms by entry, so a new shape needs
// one; taking the whole body out of the world instead would search its list of bodies.
void PhysicsWorld::RefreshProxy(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    btBroadphaseProxy* old = b.getBroadphaseHandle();
    if (!old) return;
    const int group = rb.rigidbody.isKinematic() ? kKinematic : kDynamic;
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(old, dispatcher_.get());
    broadphase_->destroyProxy(old, dispatcher_.get());
    btVector3 lo, hi;
    b.getCollisionShape()->getAabb(b.getWorldTransform(), lo, hi);
    b.setBroadphaseHandle(broadphase_->createProxy(lo, hi, b.getCollisionShape()->getShapeType(), &b, group,
                                                   rb.solids.empty() ? 0 : MaskOf(group), dispatcher_.get()));
    world_->updateSingleAabb(&b);
}

void PhysicsWorld::SetActivation(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    if (rb.rigidbody.isKinematic()) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
}

// The body's shape from its solid colliders: the lone one's own shape, else a compound.
void PhysicsWorld::RebuildShape(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    if (b.isInWorld()) WakeTouching(b);
    const Transform& t = rb.rigidbody.transform();
    rb.syncedPosition = t.position();
    rb.syncedRotation = t.rotation();
    btCompoundShape& compound = *rb.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    if (rb.solids.size() == 1) {
        ColliderRecord& c = *rb.solids[0];
        c.childIndex = -1;
        LocalPose(c, rb, c.syncedPosition, c.syncedRotation);
        rb.offset = ToBt(c.syncedPosition, c.syncedRotation);
        b.setCollisionShape(c.shape.get());
    } else {
        for (size_t i = 0; i < rb.solids.size(); ++i) {
            ColliderRecord& c = *rb.solids[i];
            c.childIndex = static_cast<int>(i);
            LocalPose(c, rb, c.syncedPosition, c.syncedRotation);
            compound.addChildShape(ToBt(c.syncedPosition, c.syncedRotation), c.shape.get());
        }
        compound.recalculateLocalAabb();
        rb.offset.setIdentity();
        b.setCollisionShape(&compound);
        // Each pair with a compound keeps one entry per child: blocks for its first few pairs,
        // so that a first contact with it allocates nothing.
        BulletMemory::Reserve(rb.solids.size() * sizeof(void*), 4);
    }
    PlaceBody(rb);
    UpdateMass(rb);
    if (b.isInWorld()) RefreshProxy(rb);
}

void PhysicsWorld::UpdateMass(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    const Rigidbody& r = rb.rigidbody;
    if (r.isKinematic()) {
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (rb.solids.size() == 1) {
            rb.solids[0]->shape->calculateLocalInertia(r.mass(), inertia);
        } else if (rb.solids.empty()) {
            btSphereShape(0.5f).calculateLocalInertia(r.mass(), inertia);
        } else {
            rb.compound->calculateLocalInertia(r.mass(), inertia);
        }
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(r.mass(), inertia);
    }
    b.updateInertiaTensor();
}

void PhysicsWorld::ApplyMotionSettings(BodyRecord& rb) {
    btRigidBody& b = *rb.body;
    const Rigidbody& r = rb.rigidbody;
    // Bullet damps by (1 - d) per second; this makes drag a rate: v' = -drag * v.
    b.setDamping(1 - std::exp(-std::max(0.0f, r.drag())), 1 - std::exp(-std::max(0.0f, r.angularDrag())));
    if (r.useGravity()) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(r.isKinematic() ? btVector3(0, 0, 0) : ToBt(gravity_));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (BodyRecord* rb : bodyList_) {
        ApplyMotionSettings(*rb);
        if (!rb->rigidbody.isKinematic()) rb->body->activate(true);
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
    return query_->Sweep(sphere, ToBt(origin, IdentityQuat()), ToBt(direction / len), distance, filter, hit);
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
    return query_->Sweep(capsule, ToBt(centre, rotation), ToBt(direction / len), distance, filter, hit);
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
