/*
 * Turns a frame's raw events into key, mouse, axis and touch state that stays fixed until the next
 * Sample. Sample clears the edges and movement, replays the touch events held back earlier, then
 * applies the new ones: Apply handles keys, mouse and axes at once, while ApplyTouch may refuse an
 * event, which then goes to carried_. FinishTouches last derives the public touch list from the
 * fingers. Held keys, analogue values, the mouse position and live fingers last from frame to
 * frame; the getters only read.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
// In the order of the Axis enum below: a name's position here is its index there and in analog_.
constexpr std::array<std::string_view, InputState::kAxisCount> kAxisNames = {
    "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"};
enum Axis { kHorizontal, kVertical, kMouseX, kMouseY, kScrollWheel };

struct Button {
    std::string_view name;
    KeyCode key;
};
constexpr std::array<Button, 1> kButtons = {{{"Jump", KeyCode::Space}}};

int Index(KeyCode key) { return static_cast<int>(key); }

std::string UnknownAxis(std::string_view name) { return "unknown input axis \"" + std::string(name) + "\""; }


bool IsTouchEvent(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::TouchBegan:
        case InputEvent::Type::TouchMoved:
        case InputEvent::Type::TouchEnded:
        case InputEvent::Type::TouchCanceled: return true;
        default: return false;
    }
}
}  // namespace

int InputState::FindAxis(std::string_view name) {
    for (int i = 0; i < kAxisCount; ++i)
        if (kAxisNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

InputState::InputState() {
    fingers_.reserve(10);
    touches_.reserve(10);
    // A frame's events pass through both lists in turn (they swap): both get the room of a
    // busy frame, so sampling does not allocate.
    waitingFingers_.reserve(10);
    carried_.reserve(kEventsReserved);
    work_.reserve(kEventsReserved);
}

void InputState::Sample(std::span<const InputEvent> events) {
    down_.fill(false);
    up_.fill(false);
    mouseDelta_ = {0, 0};
    scroll_ = 0;

    // Ended fingers go only now, so their last phase stayed readable for a whole frame, and their
    // ids are free before any new event is applied.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (Finger& f : fingers_) {
        f.lastFramePosition = f.touch.position;
        f.began = false;
        f.moved = false;
    }

    // Events held back last frame come first, then this frame's.
    work_.clear();
    // work_ was just emptied, so the swap leaves carried_ empty to collect this frame's held-back
    // events while work_ is being walked.
    work_.swap(carried_);
    work_.insert(work_.end(), events.begin(), events.end());
    waitingFingers_.clear();
    for (const InputEvent& e : work_) {
        if (!IsTouchEvent(e)) {
            Apply(e);
            continue;
        }
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it. Begin, move and end arriving together show over three frames: the move waits for the
        // begin, and the end waits behind the move and then, next frame, for it.
        const bool waiting = std::find(waitingFingers_.begin(), waitingFingers_.end(), e.fingerId) != waitingFingers_.end();
        if (waiting || !ApplyTouch(e)) {
            if (!waiting) waitingFingers_.push_back(e.fingerId);
            carried_.push_back(e);
        }
    }
    FinishTouches();
}

void InputState::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::KeyDown:
            if (!IsValidKey(e.key)) return;
            // Only a change of held_ makes an edge, so a repeated KeyDown of a held key, or a
            // KeyUp of a key not held, gives none.
            if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
            held_[Index(e.key)] = true;
            return;
        case InputEvent::Type::KeyUp:
            if (!IsValidKey(e.key)) return;
            if (held_[Index(e.key)]) up_[Index(e.key)] = true;
            held_[Index(e.key)] = false;
            return;
        case InputEvent::Type::MouseMove:
            // Several moves in a frame add up. Without a delta of its own, an event counts from
            // the last known position, so moves to 10 and then 15 from 0 give 15.
            mouseDelta_ += e.hasDelta ? e.delta : e.position - mousePosition_;
            mousePosition_ = e.position;
            return;
        case InputEvent::Type::MouseWheel: scroll_ += e.value; return;
        case InputEvent::Type::AxisValue:
            if (e.axis >= 0 && e.axis < kAxisCount) analog_[static_cast<size_t>(e.axis)] = e.value;
            return;
        default: return;
    }
}

bool InputState::ApplyTouch(const InputEvent& e) {
    Finger* f = FindFinger(e.fingerId);
    switch (e.type) {
        case InputEvent::Type::TouchBegan:
            if (!f) {
                Finger n;
                n.touch.fingerId = e.fingerId;
                n.touch.position = e.position;
                n.lastFramePosition = e.position;
                n.began = true;
                fingers_.push_back(n);
                return true;
            }
            if (f->ended || f->canceled) return false;  // the same finger again: next frame
            [[fallthrough]];                            // a repeated begin of a live finger moves it
        case InputEvent::Type::TouchMoved:
            if (!f || f->ended || f->canceled) return true;  // stray: nothing to move
            // A finger shown as Began must not move in that frame; the next Sample clears began
            // and the move gets through.
            if (f->began) return false;
            f->touch.position = e.position;
            f->moved = true;
            return true;
        case InputEvent::Type::TouchEnded:
        case InputEvent::Type::TouchCanceled:
            if (!f || f->ended || f->canceled) return true;
            if (f->began || f->moved) return false;  // the begin or the movement shows first
            if (e.hasPosition) f->touch.position = e.position;
            (e.type == InputEvent::Type::TouchEnded ? f->ended : f->canceled) = true;
            return true;
        default: return true;
    }
}

void InputState::FinishTouches() {
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch& t = f.touch;
        // Measured from the last frame's position, not from the last event, so a finger that moved
        // away and back within the frame is Stationary.
        t.deltaPosition = f.began ? Vec2{0, 0} : t.position - f.lastFramePosition;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else
            t.phase = t.deltaPosition == Vec2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
        touches_.push_back(t);
    }
}

// The pointer holds only until fingers_ grows or is erased from.
InputState::Finger* InputState::FindFinger(int fingerId) {
    for (Finger& f : fingers_)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

// IsValidKey goes first because the arrays have no slot for a key outside the enumeration.
bool InputState::GetKey(KeyCode key) const { return IsValidKey(key) && held_[Index(key)]; }
bool InputState::GetKeyDown(KeyCode key) const { return IsValidKey(key) && down_[Index(key)]; }
bool InputState::GetKeyUp(KeyCode key) const { return IsValidKey(key) && up_[Index(key)]; }

// axis must be 0 to 4, since it indexes analog_ unchecked; GetAxis turns a -1 away first.
float InputState::AxisValue(int axis) const {
    auto key = [this](KeyCode a, KeyCode b) { return held_[Index(a)] || held_[Index(b)] ? 1.0f : 0.0f; };
    float v = 0;
    switch (axis) {
        case kHorizontal: v = key(KeyCode::D, KeyCode::RightArrow) - key(KeyCode::A, KeyCode::LeftArrow); break;
        case kVertical: v = key(KeyCode::W, KeyCode::UpArrow) - key(KeyCode::S, KeyCode::DownArrow); break;
        case kMouseX: v = mouseDelta_.x * kMouseAxisScale; break;
        case kMouseY: v = mouseDelta_.y * kMouseAxisScale; break;
        case kScrollWheel: v = scroll_ * kMouseAxisScale; break;
        default: break;
    }
    // Of several devices on one axis, the one pushed furthest counts.
    const float analog = analog_[static_cast<size_t>(axis)];
    // With D held v is 1, so an analogue 0.5 loses; with no key held, -0.8 wins over 0. On a tie v
    // stays.
    return std::fabs(analog) > std::fabs(v) ? analog : v;
}

float InputState::GetAxis(std::string_view name) const {
    const int axis = FindAxis(name);
    if (axis < 0) throw std::invalid_argument(UnknownAxis(name));
    return AxisValue(axis);
}

KeyCode InputState::ButtonKey(std::string_view name) {
    for (const Button& b : kButtons)
        if (b.name == name) return b.key;
    throw std::invalid_argument("unknown input button \"" + std::string(name) + "\"");
}

bool InputState::GetButton(std::string_view name) const { return GetKey(ButtonKey(name)); }
bool InputState::GetButtonDown(std::string_view name) const { return GetKeyDown(ButtonKey(name)); }
bool InputState::GetButtonUp(std::string_view name) const { return GetKeyUp(ButtonKey(name)); }

// Mouse buttons are keys, so they share the key arrays and their edges.
bool InputState::GetMouseButton(int button) const { return GetKey(MouseButtonKey(button)); }
bool InputState::GetMouseButtonDown(int button) const { return GetKeyDown(MouseButtonKey(button)); }
bool InputState::GetMouseButtonUp(int button) const { return GetKeyUp(MouseButtonKey(button)); }

const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("no touch " + std::to_string(index) + " (" + std::to_string(touchCount()) + " touches)");
    return touches_[static_cast<size_t>(index)];
}

}  // namespace engine
