#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch. A player's press (UiInput::Click) flips it; SetIsOn from code raises
// onValueChanged the same way whenever the state changes.
// Scene fields: "isOn" and "onValueChangedCalls" (UiCall bindings, run before the code
// listeners). Loading "isOn" raises nothing.
class Toggle : public Selectable {
    ENGINE_TYPE(Toggle)
public:
    UiEvent<bool> onValueChanged{this, "onValueChanged"};

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);               // raises onValueChanged when the state changes
    void SetIsOnWithoutNotify(bool on);  // raises nothing

private:
    std::vector<UiCall> OnValueChangedCalls() const { return onValueChanged.calls; }
    void SetOnValueChangedCalls(std::vector<UiCall> calls) { onValueChanged.calls = std::move(calls); }

    bool isOn_ = true;
};

}  // namespace engine
