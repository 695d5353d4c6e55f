/*
 * Hands the type descriptions of the physics components to the type registry in one call, so a new
 * component type needs its own line here to be registered with them.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Register(Collider::StaticType());
    TypeRegistry::Register(BoxCollider::StaticType());
    TypeRegistry::Register(SphereCollider::StaticType());
    TypeRegistry::Register(CapsuleCollider::StaticType());
    TypeRegistry::Register(Rigidbody::StaticType());
}

}  // namespace engine
