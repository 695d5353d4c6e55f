/*
 * Forwards each static call to the InputSystem service of the engine that is current at that
 * moment. No input is kept here, so after a change of the current engine the same calls read the
 * new one's input. Axes, buttons, keys, mouse and touches come from the system's InputState; the
 * cursor mode and the screen size come from the system itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
InputSystem& System() { return Engine::Current().Service<InputSystem>(); }
const InputState& State() { return System().state(); }
}  // namespace

float Input::GetAxis(std::string_view name) { return State().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return State().GetAxis(name); }
bool Input::GetButton(std::string_view name) { return State().GetButton(name); }
bool Input::GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }

bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vec2 Input::mousePosition() { return State().mousePosition(); }
Vec2 Input::mouseScrollDelta() { return State().mouseScrollDelta(); }

int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }

CursorLockMode Input::cursorLockMode() { return System().cursorLockMode(); }
// The one setter here; it goes to the system, since the state is reached as const.
void Input::SetCursorLockMode(CursorLockMode mode) { System().SetCursorLockMode(mode); }

int Input::screenWidth() { return System().screenWidth(); }
int Input::screenHeight() { return System().screenHeight(); }

}  // namespace engine
