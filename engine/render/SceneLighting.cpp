/*
 * Describes the lighting and fog settings to the type system, checks them, and looks up a scene's
 * lighting component by type.
 */
#include "engine/render/SceneLighting.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Scene.h"

namespace engine {

ENGINE_DEFINE_TYPE(SceneLighting, Component) {
    t.Field("lightDirection", &SceneLighting::lightDirection);
    t.Field("lightColor", &SceneLighting::lightColor);
    t.Field("ambientColor", &SceneLighting::ambientColor);
    t.Field("fog", &SceneLighting::fog);
    t.Field("fogColor", &SceneLighting::fogColor);
    t.Field("fogStart", &SceneLighting::fogStart);
    t.Field("fogEnd", &SceneLighting::fogEnd);
    t.Validate(&SceneLighting::CheckFields);
}

const SceneLighting* SceneLighting::Find(const Scene& scene) {
    return static_cast<const SceneLighting*>(scene.FindAnyObjectByType(StaticType()));
}

void SceneLighting::CheckFields() const {
    // A near-zero vector has no direction to normalise. Testing for not greater also catches a NaN
    // length, which a plain <= would let through.
    if (!(glm::length(lightDirection) > 1e-6f)) throw FieldError("lightDirection must not be zero", "/lightDirection");
    // Start 30 with end 150 passes; 30 with 30 fails, as fog needs a stretch to thicken over.
    if (!(fogStart >= 0 && fogEnd > fogStart))
        throw FieldError("fog must end beyond where it starts, both from 0 on (start " + std::to_string(fogStart) +
                             ", end " + std::to_string(fogEnd) + ")",
                         "/fogEnd");
}

}  // namespace engine
