/*
 * Keeps scripted input events in a list of per-frame slots that is filled ahead of time and
 * drained from the front. The builder calls put events in the slot under the cursor, or the one
 * after it for a tap's release, and return the script so that calls chain. TakeNextFrame hands out
 * the front slot and moves the window and the cursor on by one frame.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::At(int frame) {
    cursor_ = std::max(frame, 0);
    return *this;
}

InputScript& InputScript::Then(int frames) { return At(cursor_ + frames); }

std::vector<InputEvent>& InputScript::FrameAt(int frame) {
    const auto index = static_cast<size_t>(frame);
    // With three slots, head_ 2 and index 1, the sum 3 is past the end; rotating by 2 brings the
    // pending slot to the front, and slot 1 is there without growing.
    if (head_ + index >= frames_.size() && head_ > 0) {
        // Taken frames' slots go to the back, to be used again.
        std::rotate(frames_.begin(), frames_.begin() + static_cast<std::ptrdiff_t>(head_), frames_.end());
        head_ = 0;
    }
    while (head_ + index >= frames_.size()) frames_.emplace_back();
    pending_ = std::max(pending_, index + 1);
    return frames_[head_ + index];
}

InputScript& InputScript::Post(const InputEvent& e) {
    // Checked first, so a refused event does not lengthen the script.
    InputEvent::Validate(e);
    FrameAt(cursor_).push_back(e);
    return *this;
}

InputScript& InputScript::KeyDown(KeyCode key) { return Post(InputEvent::KeyDown(key)); }
InputScript& InputScript::KeyUp(KeyCode key) { return Post(InputEvent::KeyUp(key)); }

InputScript& InputScript::Tap(KeyCode key) {
    KeyDown(key);
    // Goes straight to the next frame's slot, past the cursor; KeyDown has already checked the
    // key.
    FrameAt(cursor_ + 1).push_back(InputEvent::KeyUp(key));
    return *this;
}

InputScript& InputScript::Axis(std::string_view name, float value) { return Post(InputEvent::AxisValue(name, value)); }
InputScript& InputScript::MouseMove(Vec2 position) { return Post(InputEvent::MouseMove(position)); }
InputScript& InputScript::MouseButtonDown(int button) { return Post(InputEvent::MouseButtonDown(button)); }
InputScript& InputScript::MouseButtonUp(int button) { return Post(InputEvent::MouseButtonUp(button)); }
InputScript& InputScript::Scroll(float notches) { return Post(InputEvent::MouseWheel(notches)); }
InputScript& InputScript::TouchBegin(int fingerId, Vec2 position) { return Post(InputEvent::TouchBegan(fingerId, position)); }
InputScript& InputScript::TouchMove(int fingerId, Vec2 position) { return Post(InputEvent::TouchMoved(fingerId, position)); }
InputScript& InputScript::TouchEnd(int fingerId) { return Post(InputEvent::TouchEnded(fingerId)); }
InputScript& InputScript::TouchEnd(int fingerId, Vec2 position) { return Post(InputEvent::TouchEnded(fingerId, position)); }
InputScript& InputScript::TouchCancel(int fingerId) { return Post(InputEvent::TouchCanceled(fingerId)); }

void InputScript::TakeNextFrame(std::vector<InputEvent>& out) {
    if (pending_ > 0) {
        std::vector<InputEvent>& frame = frames_[head_];
        out.insert(out.end(), frame.begin(), frame.end());
        frame.clear();
        ++head_;
        if (--pending_ == 0) head_ = 0;
    }
    // Follows the frames down, 3 becoming 2; at 0 it stays on whichever frame is next.
    cursor_ = std::max(cursor_ - 1, 0);
}

void InputScript::Clear() {
    frames_.clear();
    head_ = 0;
    pending_ = 0;
    cursor_ = 0;
}

}  // namespace engine
