#include "engine/ui/Canvas.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_DEFINE_TYPE(Canvas, Component) { t.Field("renderMode", &Canvas::renderMode); }

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(true); }

}  // namespace engine
