/*
 * Joins the posted events and the script's next frame in one queue, and samples it once per
 * OnInput into the state that readers see.
 */
#include "engine/input/InputSystem.h"

#include <stdexcept>
#include <string>

namespace engine {

InputSystem::InputSystem(Engine& /*engine*/) { queue_.reserve(64); }

void InputSystem::OnInput() {
    // Appended after the posted events, so the script's are applied last.
    script_.TakeNextFrame(queue_);
    state_.Sample(queue_);
    queue_.clear();
}

void InputSystem::Post(const InputEvent& e) {
    InputEvent::Validate(e);
    queue_.push_back(e);
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    screenWidth_ = width;
    screenHeight_ = height;
}

}  // namespace engine
