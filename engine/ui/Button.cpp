#include "engine/ui/Button.h"

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(Button, Selectable) { t.Property("onClickCalls", &Button::OnClickCalls, &Button::SetOnClickCalls); }

}  // namespace engine
