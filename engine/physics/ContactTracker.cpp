/*
 * Turns the contacts of one physics step into enter and exit calls. Gather collects the touching
 * pairs in next_, sorts and merges them, and compares them with current_ to fill exits_ and
 * enters_; the swap at its end makes the new pairs current. Deliver then walks those two lists and
 * calls the hooks of both sides. It belongs between two Gathers, since the next Gather empties
 * both lists. Handlers may take colliders out of the world meanwhile, so Forget edits the lists
 * while Deliver is still walking them.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/CollisionDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ContactTracker::ContactTracker() {
    current_.reserve(256);
    next_.reserve(256);
    exits_.reserve(256);
    enters_.reserve(256);
}

unsigned long long ContactTracker::Order(const ColliderRecord& c) { return c.collider.creationIndex(); }

// Diff takes two pairs as the same when neither is less, so this must agree with Same; that rests
// on creation indexes being distinct. Pairs by index run (3,7), (3,9), (4,5), and a solid pair
// comes before a trigger pair of the same two colliders.
bool ContactTracker::Less(const Pair& x, const Pair& y) {
    if (Order(*x.a) != Order(*y.a)) return Order(*x.a) < Order(*y.a);
    if (Order(*x.b) != Order(*y.b)) return Order(*x.b) < Order(*y.b);
    return x.trigger < y.trigger;
}

bool ContactTracker::Same(const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b && x.trigger == y.trigger; }

// A collider without a body, or with a kinematic one, counts as standing still.
Vec3 ContactTracker::VelocityOf(const ColliderRecord& c) {
    const BodyRecord* rb = c.body;
    return rb && !rb->rigidbody.isKinematic() ? rb->stepStartVelocity : Vec3(0, 0, 0);
}

void ContactTracker::Gather(CollisionDispatcher& dispatcher) {
    next_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // The point's index goes along because a body can hold several colliders, so one
            // manifold may yield points for several pairs.
            ColliderRecord* c0 = PhysicsWorld::RecordOf(*m->getBody0(), pt.m_index0);
            ColliderRecord* c1 = PhysicsWorld::RecordOf(*m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const BodyRecord* r0 = c0->body;
            const BodyRecord* r1 = c1->body;
            // A contact needs a body on one side, and the two sides on different bodies.
            if ((!r0 && !r1) || r0 == r1) continue;
            // Two solids report only when one of them is moved by the physics.
            if (!((r0 && !r0->rigidbody.isKinematic()) || (r1 && !r1->rigidbody.isKinematic()))) continue;
            // Solids count from the contact offset on, or once the solver pushed them apart
            // (a contact it saw coming a step early, so that the body never sank in).
            if (pt.getDistance() > PhysicsWorld::kContactOffset && !(pt.getAppliedImpulse() > 0)) continue;
            const Vec3 point = ToVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            AddPoint(*c0, *c1, point, ToVec3(pt.m_normalWorldOnB), pt.getDistance());
        }
    }
    for (const CollisionDispatcher::TriggerOverlap& o : dispatcher.triggerOverlaps()) {
        // Unlike solids, triggers also report kinematic bodies. Colliders of one body never pair
        // up.
        if (o.a == o.b || (!o.a->body && !o.b->body) || o.a->body == o.b->body) continue;
        // Called only to add the pair: a trigger pair has no points, so no normal needs turning.
        bool swapped;
        PairOf(*o.a, *o.b, true, swapped);
    }
    // Diff walks both lists in step and needs them sorted, and it must see the old current_ before
    // the swap. What the swap leaves in next_ is not read again before the next Gather clears it.
    SortAndMerge();
    Diff();
    current_.swap(next_);
}

// The pair for two colliders: the last one when it is the same (the points of one
// manifold come together), else a new one.
ContactTracker::Pair& ContactTracker::PairOf(ColliderRecord& c0, ColliderRecord& c1, bool trigger, bool& swapped) {
    swapped = Order(c1) < Order(c0);
    ColliderRecord& a = swapped ? c1 : c0;
    ColliderRecord& b = swapped ? c0 : c1;
    // Only the last pair is looked at, so points arriving for pairs X, Y, X give X twice;
    // SortAndMerge joins them. The returned reference holds until the next pair is added.
    if (next_.empty() || next_.back().a != &a || next_.back().b != &b || next_.back().trigger != trigger) {
        Pair p;
        p.a = &a;
        p.b = &b;
        p.trigger = trigger;
        p.velocityA = VelocityOf(a);
        p.velocityB = VelocityOf(b);
        next_.push_back(p);
    }
    return next_.back();
}

void ContactTracker::AddPoint(ColliderRecord& c0, ColliderRecord& c1, Vec3 point, Vec3 normalOn0, float separation) {
    bool swapped;
    Pair& p = PairOf(c0, c1, false, swapped);
    // The first points to arrive are kept, not the deepest.
    if (p.count >= Collision::kMaxContacts) return;
    // Bullet's normal points from body 1 toward body 0.
    p.points[static_cast<size_t>(p.count++)] =
        ContactPoint{point, swapped ? -normalOn0 : normalOn0, separation, &p.a->collider, &p.b->collider};
}

// Compacts in place, with out counting the pairs kept. For X, X, Y the second X adds its points to
// slot 0, Y moves to slot 1, and the list shrinks to 2.
void ContactTracker::SortAndMerge() {
    std::sort(next_.begin(), next_.end(), Less);
    size_t out = 0;
    for (size_t i = 0; i < next_.size(); ++i) {
        if (out > 0 && Same(next_[out - 1], next_[i])) {
            Pair& into = next_[out - 1];
            for (int k = 0; k < next_[i].count && into.count < Collision::kMaxContacts; ++k)
                into.points[static_cast<size_t>(into.count++)] = next_[i].points[static_cast<size_t>(k)];
            continue;
        }
        if (out != i) next_[out] = next_[i];
        ++out;
    }
    next_.resize(out);
}

// A merge of two sorted lists: with X, Y before and Y, Z now, X exits, Y advances both sides
// without a call, and Z enters.
void ContactTracker::Diff() {
    exits_.clear();
    enters_.clear();
    size_t i = 0, j = 0;
    while (i < current_.size() || j < next_.size()) {
        if (j == next_.size() || (i < current_.size() && Less(current_[i], next_[j]))) {
            Pair gone = current_[i++];
            gone.count = 0;
            // The copied velocities date from the last Gather that saw the pair; an exit needs
            // those from the start of the step that parted it.
            gone.velocityA = VelocityOf(*gone.a);
            gone.velocityB = VelocityOf(*gone.b);
            exits_.push_back(gone);
        } else if (i == current_.size() || Less(next_[j], current_[i])) {
            enters_.push_back(next_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

void ContactTracker::Deliver() {
    for (size_t i = 0; i < exits_.size(); ++i) Send(exits_[i], false);
    for (size_t i = 0; i < enters_.size(); ++i) Send(enters_[i], true);
    exits_.clear();
    enters_.clear();
}

void ContactTracker::Send(Pair& p, bool enter) {
    // Each call may take a collider out of the world, which clears it from p.
    for (bool toA : {true, false}) {
        // Forget clears both sides at once, so if a's handler removes either collider, b is not
        // told.
        if (!p.a || !p.b) return;
        if (p.trigger)
            SendTrigger(p, toA, enter);
        else
            SendCollision(p, toA, enter);
    }
}

void ContactTracker::SendTrigger(Pair& p, bool toA, bool enter) {
    Collider& other = (toA ? p.b : p.a)->collider;
    ToObjects(p, toA, enter ? "trigger enter" : "trigger exit", [&](Component& c) {
        if (enter)
            c.OnTriggerEnter(other);
        else
            c.OnTriggerExit(other);
    });
}

void ContactTracker::SendCollision(Pair& p, bool toA, bool enter) {
    Collider& self = (toA ? p.a : p.b)->collider;
    const ColliderRecord& other = *(toA ? p.b : p.a);
    // Filled before any handler runs, so every receiver gets the same values even if p is cleared
    // on the way.
    Collision collision;
    collision.collider = &other.collider;
    collision.gameObject = &other.collider.gameObject();
    collision.rigidbody = other.body ? &other.body->rigidbody : nullptr;
    collision.transform = other.body ? &other.body->rigidbody.transform() : &other.collider.transform();
    // If a rests and b moves at -5 along an axis, a is told -5 and b is told 5.
    collision.relativeVelocity = toA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
    collision.contactCount = p.count;
    for (int k = 0; k < p.count; ++k) {
        const ContactPoint& src = p.points[static_cast<size_t>(k)];
        collision.contacts[static_cast<size_t>(k)] =
            ContactPoint{src.point, toA ? src.normal : -src.normal, src.separation, &self, &other.collider};
    }
    ToObjects(p, toA, enter ? "collision enter" : "collision exit", [&](Component& c) {
        if (enter)
            c.OnCollisionEnter(collision);
        else
            c.OnCollisionExit(collision);
    });
}

// The receiver's own object, then its body's object when that is another one.
template <class F>
void ContactTracker::ToObjects(Pair& p, bool toA, const char* step, F call) {
    // A reference to the pointer inside the pair, not a copy: this is how the check after the
    // first calls notices that Forget has cleared it.
    ColliderRecord* const& receiver = toA ? p.a : p.b;
    GameObject& own = receiver->collider.gameObject();
    ToComponents(own, step, call);
    if (!receiver) return;  // taken out of the world by a handler
    if (const BodyRecord* rb = receiver->body; rb && &rb->rigidbody.gameObject() != &own)
        ToComponents(rb->rigidbody.gameObject(), step, call);
}

// Disabled components get contacts too (they may enable themselves in response);
// components whose creation failed do not.
template <class F>
void ContactTracker::ToComponents(GameObject& object, const char* step, F call) {
    if (!object.activeInHierarchy()) return;
    const auto& list = object.components();
    for (size_t i = 0; i < list.size(); ++i) {
        Component& c = *list[i];
        // The object was found active above, so a component that is enabled yet not active and
        // enabled is one whose creation failed.
        if (&c == &object.transform() || c.IsDestroyed() || (c.enabled() && !c.isActiveAndEnabled())) continue;
        object.scene().Guard(c, step, [&] { call(c); });
    }
}

// Must run while the record is still alive, since the next Diff reads through the pointers in
// current_. A collider that comes back and still touches gets a new enter.
void ContactTracker::Forget(const ColliderRecord& c) {
    std::erase_if(current_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
    // Cleared in place rather than erased, because Send may be holding a reference to one of these
    // pairs.
    for (auto* list : {&exits_, &enters_})
        for (Pair& p : *list)
            if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
}

// Ends all pairs without exit calls; those still touching at the next Gather enter again.
void ContactTracker::Clear() {
    current_.clear();
    next_.clear();
    exits_.clear();
    enters_.clear();
}

}  // namespace engine
