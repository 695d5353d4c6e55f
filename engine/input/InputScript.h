#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Input for the coming frames, for tests and headless runs. Calls add events to the
// frame under the cursor: frame 0 is the next frame that samples input. The cursor
// moves with the frames, so it keeps pointing at the same frame.
//
//   script.KeyDown(KeyCode::E).Then(3).KeyUp(KeyCode::E);  // held for three frames
class InputScript {
public:
    InputScript& At(int frame);           // frames after the next one; negative counts as 0
    InputScript& Then(int frames = 1);    // moves the cursor on
    int cursor() const { return cursor_; }

    InputScript& Post(const InputEvent& e);  // checked like the window's events
    InputScript& KeyDown(KeyCode key);
    InputScript& KeyUp(KeyCode key);
    InputScript& Tap(KeyCode key);  // down under the cursor, up one frame later; the cursor stays
    InputScript& Axis(std::string_view name, float value);  // held until set again
    InputScript& MouseMove(Vec2 position);
    InputScript& MouseButtonDown(int button);
    InputScript& MouseButtonUp(int button);
    InputScript& Scroll(float notches);
    InputScript& TouchBegin(int fingerId, Vec2 position);
    InputScript& TouchMove(int fingerId, Vec2 position);
    InputScript& TouchEnd(int fingerId);
    InputScript& TouchEnd(int fingerId, Vec2 position);
    InputScript& TouchCancel(int fingerId);

    // The input system takes the next frame's events (appended to out).
    void TakeNextFrame(std::vector<InputEvent>& out);
    bool empty() const { return pending_ == 0; }
    int pendingFrames() const { return static_cast<int>(pending_); }
    void Clear();

private:
    std::vector<InputEvent>& FrameAt(int frame);

    // Frames [head_, head_ + pending_) are to come; the other slots are empty and keep their
    // room, so that a script posting as it plays allocates nothing once it has run a while.
    std::vector<std::vector<InputEvent>> frames_;
    size_t head_ = 0;
    size_t pending_ = 0;
    int cursor_ = 0;
};

}  // namespace engine
