#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_DEFINE_TYPE(Canvas, Component) {
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Validate(&Canvas::CheckFields);
}

float Canvas::ScaleFactor(Vec2 screen) const {
    if (!(screen.x > 0 && screen.y > 0)) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::CheckFields() const {
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0))
        throw FieldError("referenceResolution must be positive, found [" + std::to_string(referenceResolution.x) + ", " +
                             std::to_string(referenceResolution.y) + "]",
                         "/referenceResolution");
    if (!(matchWidthOrHeight >= 0 && matchWidthOrHeight <= 1))
        throw FieldError("matchWidthOrHeight must lie in 0..1, found " + std::to_string(matchWidthOrHeight),
                         "/matchWidthOrHeight");
}

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(true); }

}  // namespace engine
