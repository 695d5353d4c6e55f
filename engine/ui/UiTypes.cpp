/*
 * Hands the static type of each UI component included above to the shared TypeRegistry in a single
 * call. The list is written out by hand, so a new component class needs both its include and its
 * own Register line before this call makes it known; the function keeps no state itself.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiTypes() {
    TypeRegistry::Register(TextLabel::StaticType());
    TypeRegistry::Register(Image::StaticType());
    TypeRegistry::Register(Button::StaticType());
    TypeRegistry::Register(Toggle::StaticType());
    TypeRegistry::Register(Slider::StaticType());
    TypeRegistry::Register(EventTrigger::StaticType());
    TypeRegistry::Register(Canvas::StaticType());
    TypeRegistry::Register(CanvasGroup::StaticType());
    TypeRegistry::Register(RectTransform::StaticType());
    TypeRegistry::Register(Outline::StaticType());
    TypeRegistry::Register(Joystick::StaticType());
}

}  // namespace engine
