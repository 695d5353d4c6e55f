/*
 * Takes hits off a float health, so two of 25 use up the default 50 exactly and destroy the
 * object.
 */
#include "game/units/Target.h"

#include "engine/core/Declare.h"
#include "engine/core/Scene.h"

ENGINE_DEFINE_TYPE(Target, engine::Component) { t.Field("health", &Target::health); }

void Target::TakeDamage(float amount) {
    health -= amount;
    if (health <= 0) scene().Destroy(&gameObject());
}
