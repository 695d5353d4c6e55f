#include "engine/ui/Selectable.h"

#include "engine/core/Declare.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_DEFINE_TYPE(Selectable, Component) { t.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

}  // namespace engine
