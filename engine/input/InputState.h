#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The input of one frame, built from that frame's raw events by Sample().
//
// Keys: held, went down and went up in this frame. A press and a release within one
// frame give both edges in that frame (held is then false), so a short tap is never lost.
// Axes are raw (no smoothing): "Horizontal" and "Vertical" are -1, 0 or 1 from their keys
// (both directions held cancel), or an analogue value where that is larger; the mouse
// axes are the frame's movement and wheel notches times 0.1.
// Touches: one phase per finger and frame. A finger that begins and ends within one
// frame is reported Began, then Ended in the next frame; events that would give a finger
// a second phase in one frame wait for the next.
class InputState {
public:
    static constexpr int kAxisCount = 5;
    static constexpr float kMouseAxisScale = 0.1f;  // axis units per pixel or wheel notch

    // Index of a named axis, or -1.
    static int FindAxis(std::string_view name);

    InputState();

    // One frame: forgets the last frame's edges and movement, then applies the events.
    void Sample(std::span<const InputEvent> events);

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // Named axes and buttons; an unknown name throws std::invalid_argument.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // 0 left, 1 right, 2 middle; another number throws std::invalid_argument.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }             // pixels moved in this frame
    Vec2 mouseScrollDelta() const { return {0, scroll_}; }      // wheel notches in this frame

    // Touches in the order they began; an index out of range throws std::out_of_range.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;

private:
    struct Finger {
        Touch touch;
        Vec2 lastFramePosition{0, 0};
        bool began = false;  // in this frame
        bool moved = false;  // in this frame
        bool ended = false;
        bool canceled = false;
    };

    void Apply(const InputEvent& e);
    bool ApplyTouch(const InputEvent& e);  // false: the event waits for the next frame
    void FinishTouches();
    Finger* FindFinger(int fingerId);
    float AxisValue(int axis) const;
    static KeyCode ButtonKey(std::string_view name);

    std::array<bool, kKeyCodeCount> held_{};
    std::array<bool, kKeyCodeCount> down_{};
    std::array<bool, kKeyCodeCount> up_{};
    std::array<float, kAxisCount> analog_{};
    Vec2 mousePosition_{0, 0};
    Vec2 mouseDelta_{0, 0};
    float scroll_ = 0;

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<int> waitingFingers_;     // fingers whose later events wait, in this frame
    std::vector<InputEvent> carried_;     // events waiting for the next frame
    std::vector<InputEvent> work_;
    static constexpr size_t kEventsReserved = 128;  // a frame's queue and what waits from the last
};

}  // namespace engine
