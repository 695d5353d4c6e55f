#include "game/world/Model.h"

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"

ENGINE_DEFINE_TYPE(Model, engine::Component) {}

void Model::Start() { startRotation = transform().localRotation(); }

void Model::Update() {
    engine::Transform& t = transform();
    t.SetLocalRotation(startRotation);
    const engine::Vec3 offset = t.localPosition();
    if (glm::dot(offset, offset) < 9.99999944e-11f) return;
    // A model always has a parent (it is part of its template).
    if (engine::Transform* parent = t.parent()) parent->SetPosition(parent->position() + offset);
    t.SetLocalPosition({0, 0, 0});
}
