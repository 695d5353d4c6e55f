#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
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

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass >= kMinMass)) {
        Log::Warning(Describe() + ": mass " + std::to_string(mass) +
                     " is too small, using " + std::to_string(kMinMass));
        mass = kMinMass;
    }
    if (mass == mass_) return;
    mass_ = mass;
    if (world_) world_->Rebuild(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (world_) world_->ApplyMotionSettings(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (world_) world_->ApplyMotionSettings(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (world_) {
        world_->ApplyMotionSettings(*this);
        body_->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (world_) world_->Rebuild(*this);
}

Vec3 Rigidbody::velocity() const { return world_ ? ToVec3(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!world_) {
        velocity_ = velocity;
    } else if (!isKinematic_) {
        body_->setLinearVelocity(ToBt(velocity));
        body_->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const { return world_ ? ToVec3(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!world_) {
        angularVelocity_ = velocity;
    } else if (!isKinematic_) {
        body_->setAngularVelocity(ToBt(velocity));
        body_->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    btRigidBody& b = *body_;
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + ToBt(force)); break;
    }
    b.activate(true);
}

bool Rigidbody::IsSleeping() const { return world_ && !body_->isActive(); }

void Rigidbody::WakeUp() {
    if (world_) body_->activate(true);
}

void Rigidbody::OnEnable() { scene().engine().Service<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
