#include "game/items/WeaponHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Rigidbody.h"
#include "game/units/Unit.h"

WeaponHit StrikeAlong(engine::Vec3 origin, engine::Vec3 forward, float range, float damage, float impactForce) {
    WeaponHit out;
    // Trigger areas (reach, detection) are not bodies: a shot passes through them. The
    // camera often stands inside one, which a ray would report at distance 0.
    if (!engine::Physics::Raycast(origin, forward, range, out.ray, engine::Physics::kDefaultCastLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return out;
    engine::GameObject& object = out.ray.collider->gameObject();
    if (object.IsDestroyed()) return out;
    out.hit = true;
    out.unit = object.GetComponent<Unit>();
    if (out.unit) out.unit->TakeDamage(Damage(static_cast<std::int32_t>(damage)));
    if (out.ray.rigidbody) out.ray.rigidbody->AddForce(-out.ray.normal * impactForce, engine::ForceMode::Force);
    return out;
}
