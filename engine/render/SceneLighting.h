#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How a scene is lit and how distance fades it: one directional light, an ambient term
// and distance fog. The renderer uses the first one on an active object; a scene without
// one gets these defaults.
class SceneLighting final : public Component {
    ENGINE_TYPE(SceneLighting)
public:
    Vec3 lightDirection{-0.4f, -1, 0.3f};  // where the light shines to (normalised when used)
    Color lightColor{1, 0.96f, 0.9f, 1};
    Color ambientColor{0.38f, 0.4f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1};
    float fogStart = 30;  // metres from the camera where fog begins
    float fogEnd = 150;   // metres from the camera where it hides everything

    static const SceneLighting* Find(const Scene& scene);

private:
    void CheckFields() const;
};

}  // namespace engine
