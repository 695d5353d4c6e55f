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

Collider::~Collider() {
    if (world_) world_->Remove(*this);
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

void Collider::ShapeChanged() {
    if (world_) world_->Rebuild(*this);
}

void Collider::OnEnable() { scene().engine().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
