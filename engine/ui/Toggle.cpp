/*
 * Declares the toggle's scene fields and raises onValueChanged on a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Declare.h"

namespace engine {

ENGINE_DEFINE_TYPE(Toggle, Selectable) {
    t.Field("isOn", &Toggle::isOn_);
    t.Property("onValueChangedCalls", &Toggle::OnValueChangedCalls, &Toggle::SetOnValueChangedCalls);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the event, so listeners read the new state.
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) { isOn_ = on; }

}  // namespace engine
