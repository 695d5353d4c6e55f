/*
 * Ties a collider component to the record that the physics world keeps for it. Prepare creates the
 * record, enabling joins it to the world and disabling withdraws it, while the handle is kept
 * until destruction. Property changes are passed on through that handle.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
unsigned long long nextCreationIndex = 1;
}  // namespace

ENGINE_DEFINE_TYPE(Collider, Component) {
    t.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    t.Property("center", &Collider::center, &Collider::SetCenter);
}

Collider::Collider() : creationIndex_(nextCreationIndex++) {}

Collider::~Collider() { Leave(); }

Rigidbody* Collider::attachedRigidbody() const { return world_ ? world_->AttachedBody(record_) : nullptr; }

bool Collider::isInWorld() const { return world_ && world_->Contains(record_); }

std::unique_ptr<btCollisionShape> Collider::CreateShape(Vec3 scale) const { return BuildShape(scale); }

void Collider::Leave() {
    if (world_) world_->Remove(record_);
    record_ = {};
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

// Before the collider has a world this does nothing; values set that early are simply the ones in
// place when the record is created.
void Collider::ShapeChanged() {
    if (world_) world_->ShapeChanged(record_);
}

// The record, its shape and its Bullet object are made with the collider, so that
// switching its object on makes nothing.
void Collider::Prepare() {
    world_ = &scene().engine().Service<PhysicsWorld>();
    record_ = world_->Create(*this);
}

void Collider::OnEnable() {
    if (!world_) world_ = &scene().engine().Service<PhysicsWorld>();
    // Covers a collider enabled without Prepare, or whose record is gone; otherwise the existing
    // record is reused.
    if (!world_->Exists(record_)) record_ = world_->Create(*this);
    world_->Join(record_);
}

void Collider::OnDisable() {
    // Withdraw, unlike the Remove in Leave, is not followed by clearing the handle, so OnEnable
    // can join the same record again.
    if (world_) world_->Withdraw(record_);
}

}  // namespace engine
