#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-7f;
}  // namespace

ENGINE_DEFINE_TYPE(Rigidbody, Component) {
    t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
    t.Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
    t.Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
    t.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
    t.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() { Leave(); }

btRigidBody* Rigidbody::Body() const { return world_ ? world_->BulletBody(record_) : nullptr; }

int Rigidbody::colliderCount() const { return world_ ? world_->ColliderCount(record_) : 0; }

void Rigidbody::SetMass(float mass) {
    if (!(mass >= kMinMass)) {
        Log::Warning(Describe() + ": mass " + std::to_string(mass) +
                     " is too small, using " + std::to_string(kMinMass));
        mass = kMinMass;
    }
    if (mass == mass_) return;
    mass_ = mass;
    if (world_) world_->BodyChanged(record_);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (world_) world_->MotionSettingsChanged(record_);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (world_) world_->MotionSettingsChanged(record_);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (world_) world_->MotionSettingsChanged(record_);
    if (btRigidBody* b = Body()) b->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (world_) world_->BodyChanged(record_);
}

Vec3 Rigidbody::velocity() const {
    const btRigidBody* b = Body();
    return b ? ToVec3(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    btRigidBody* b = Body();
    if (!b) {
        velocity_ = velocity;
    } else if (!isKinematic_) {
        b->setLinearVelocity(ToBt(velocity));
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = Body();
    return b ? ToVec3(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    btRigidBody* b = Body();
    if (!b) {
        angularVelocity_ = velocity;
    } else if (!isKinematic_) {
        b->setAngularVelocity(ToBt(velocity));
        b->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: b->applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: b->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + ToBt(force)); break;
    }
    b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* b = Body();
    return b && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Body()) b->activate(true);
}

void Rigidbody::OnEnable() {
    if (isInWorld()) return;
    world_ = &scene().engine().Service<PhysicsWorld>();
    record_ = world_->Add(*this);
}

void Rigidbody::OnDisable() { Leave(); }

// The velocity is kept while out of the world, for when it joins again.
void Rigidbody::Leave() {
    if (const btRigidBody* b = Body()) {
        velocity_ = ToVec3(b->getLinearVelocity());
        angularVelocity_ = ToVec3(b->getAngularVelocity());
        world_->Remove(record_);
    }
    record_ = {};
}

}  // namespace engine
