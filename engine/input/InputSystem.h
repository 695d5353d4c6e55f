#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/CursorLockMode.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

namespace engine {

// The engine's input service. Raw events (from the window, or the script's frame) are
// queued and turned into the frame's state at the start of each frame, so every
// component of a frame sees the same input and each edge lasts exactly one frame.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);

    ServiceOrder order() const override { return ServiceOrder::Input; }
    void OnInput() override;

    // Raw entry point: applied at the next sampling, in order. Throws
    // std::invalid_argument for an event that names no key, button or axis.
    void Post(const InputEvent& e);
    InputScript& Script() { return script_; }

    const InputState& state() const { return state_; }

    // Set and read by the game; the window applies it.
    CursorLockMode cursorLockMode() const { return cursorLockMode_; }
    void SetCursorLockMode(CursorLockMode mode) { cursorLockMode_ = mode; }

    // The screen (window) size in pixels; throws std::invalid_argument unless both are positive.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

private:
    InputState state_;
    InputScript script_;
    std::vector<InputEvent> queue_;
    CursorLockMode cursorLockMode_ = CursorLockMode::None;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
};

}  // namespace engine
