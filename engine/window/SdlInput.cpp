/*
 * Turns one SDL event at a time into zero or more engine events, which Translate appends to the
 * caller's vector. pointer_ carries the mouse position between calls, because the engine's mouse
 * button events are made without one. The left button is doubled as a touch, while real fingers
 * get their ids from the fingers_ table between finger down and finger up. Positions are flipped
 * and clamped with width_ and height_, so SetWindowSize must be called before the first events and
 * after each resize.
 */
#include "engine/window/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The raw range reaches -32768, which would land just below -1 without the clamp. Values inside
// the dead zone become 0 and the rest pass unscaled: 4000 is about 0.12 and gives 0, while 6000
// gives about 0.18.
float Stick(Sint16 value) {
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    return std::abs(v) < SdlInput::kStickDeadZone ? 0.0f : v;
}

}  // namespace

// Keeps both sides at 1 or more and pulls the pointer back inside: at x 1200, narrowing the window
// to 800 leaves it at 800.
void SdlInput::SetWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pointer_ = glm::clamp(pointer_, Vec2(0), Vec2(static_cast<float>(width_), static_cast<float>(height_)));
}

std::optional<KeyCode> SdlInput::KeyFor(int scancode) {
    // Works only while KeyCode's letters, and Alpha1 to Alpha9 below, run in the same unbroken
    // order as SDL's scancodes: C is two past A in both.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    switch (scancode) {
        // SDL places 0 after 9, outside the range handled above, so it needs its own case.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        default: return std::nullopt;
    }
}

// Maps SDL's finger to a small id. An unknown finger gets one only when it has just gone down;
// otherwise the result is -1. With ids 1 and 3 held, the next finger gets 2, and the search starts
// past kMouseFinger so that the mouse's id is never given out.
int SdlInput::FingerId(std::int64_t sdlFinger, bool began) {
    for (const auto& [sdl, ours] : fingers_)
        if (sdl == sdlFinger) return ours;
    if (!began) return -1;
    int id = kMouseFinger + 1;  // the lowest id no finger holds
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

void SdlInput::ReleaseFinger(std::int64_t sdlFinger) {
    std::erase_if(fingers_, [sdlFinger](const auto& f) { return f.first == sdlFinger; });
}

void SdlInput::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key-down event while a key is held; dropping the repeats leaves one
            // KeyDown per press.
            if (e.key.repeat) return;
            const auto key = KeyFor(e.key.keysym.scancode);
            if (key) out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
            return;
        }
        case SDL_MOUSEMOTION: {
            // Motion that SDL made up from a touch is dropped, since the finger events already
            // report it and a drag would otherwise count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // SDL's y grows downwards: moving the mouse up by 5 arrives as yrel -5 and becomes a
            // delta of +5.
            const Vec2 delta{static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)};
            if (locked_)
                pointer_ = glm::clamp(pointer_ + delta, Vec2(0),
                                      Vec2(static_cast<float>(width_), static_cast<float>(height_)));
            else
                pointer_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            out.push_back(InputEvent::MouseMove(pointer_, delta));
            if (mouseFingerDown_) out.push_back(InputEvent::TouchMoved(kMouseFinger, pointer_));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            int button = -1;
            if (e.button.button == SDL_BUTTON_LEFT) button = 0;
            if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
            if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
            if (button < 0) return;
            if (!locked_) pointer_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.push_back(down ? InputEvent::MouseButtonDown(button) : InputEvent::MouseButtonUp(button));
            // Only the left button goes on to act as a touch, and only when its state changes. A
            // second press without a release, or a release whose press was never seen, adds no
            // touch event, so began and ended stay paired.
            if (button != 0 || down == mouseFingerDown_) return;
            mouseFingerDown_ = down;
            out.push_back(down ? InputEvent::TouchBegan(kMouseFinger, pointer_)
                               : InputEvent::TouchEnded(kMouseFinger, pointer_));
            return;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With a flipped direction SDL reports the opposite sign, so negating it gives both
            // kinds of wheel the same meaning.
            out.push_back(InputEvent::MouseWheel(static_cast<float>(
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window: (0.25, 0.25) in 800 by 600 is
            // (200, 150) from the top, so (200, 450) from the bottom.
            const Vec2 p = FromWindow(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;  // a finger that went down before the window saw it
            if (e.type == SDL_FINGERDOWN) out.push_back(InputEvent::TouchBegan(id, p));
            if (e.type == SDL_FINGERMOTION) out.push_back(InputEvent::TouchMoved(id, p));
            if (e.type == SDL_FINGERUP) {
                out.push_back(InputEvent::TouchEnded(id, p));
                // Comes after the id was looked up for TouchEnded; from here on the next finger
                // down may take the same id.
                ReleaseFinger(e.tfinger.fingerId);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) out.push_back(InputEvent::AxisValue("Horizontal", Stick(e.caxis.value)));
            // SDL's stick y is positive downwards, so the sign is turned to make up positive.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) out.push_back(InputEvent::AxisValue("Vertical", -Stick(e.caxis.value)));
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            KeyCode key = KeyCode::None;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) key = KeyCode::Space;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_X) key = KeyCode::E;
            if (key != KeyCode::None) out.push_back(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            return;
        }
        // SDL sends stick and button events only for opened controllers, so the cases above depend
        // on this call.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); return;
        default: return;
    }
}

}  // namespace engine
