#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

// Turns the window's events into the engine's raw input events.
//
// Keys by their place on the keyboard (so WASD is where it is on any layout); mouse
// motion, buttons and wheel; touches as fingers with small ids from 1 up; the left mouse
// button also acts as finger 0, so a drag on the screen is a touch drag and a click
// presses on-screen widgets. While the cursor is locked the window sends only motion: the
// pointer is then kept here, inside the window, from that motion. A game controller's left
// stick gives "Horizontal" and "Vertical", its A button Space and X the E key.
// Positions are pixels from the bottom left, as the engine has them.
class SdlInput {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kStickDeadZone = 0.15f;

    void SetWindowSize(int width, int height);
    void SetLocked(bool locked) { locked_ = locked; }
    Vec2 pointer() const { return pointer_; }

    // Appends the events for one window event to `out` (none for what is not input).
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    // The engine's key for a keyboard scancode; none for keys the engine does not name.
    static std::optional<KeyCode> KeyFor(int scancode);

private:
    int FingerId(std::int64_t sdlFinger, bool began);
    void ReleaseFinger(std::int64_t sdlFinger);
    Vec2 FromWindow(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

    int width_ = 1, height_ = 1;
    bool locked_ = false;
    bool mouseFingerDown_ = false;
    Vec2 pointer_{0, 0};
    std::vector<std::pair<std::int64_t, int>> fingers_;  // SDL's finger, ours
};

}  // namespace engine
