#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A push button. A player's press reaches onClick through UiInput::Click, which ignores
// a button that is inactive, disabled or not interactable.
// Scene field "onClickCalls": a list of UiCall bindings, run before the code listeners.
class Button : public Selectable {
    ENGINE_TYPE(Button)
public:
    UiEvent<> onClick{this, "onClick"};

private:
    std::vector<UiCall> OnClickCalls() const { return onClick.calls; }
    void SetOnClickCalls(std::vector<UiCall> calls) { onClick.calls = std::move(calls); }
};

}  // namespace engine
