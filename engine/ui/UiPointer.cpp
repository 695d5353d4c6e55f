/*
 * Turns each frame's touches into presses on widgets. OnInput lays the canvases out, then hands
 * each touch to Begin, Move or End by its phase. Begin finds the widget under the finger and
 * records a Press; Move and End work from that record rather than searching again, so a press
 * stays with its first widget wherever the finger goes.
 */
#include "engine/ui/UiPointer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

// A disabled widget does not count, so it leaves the press to whatever pressable object lies
// beneath it.
bool Pressable(const GameObject& g) {
    for (const TypeInfo* type : {&Button::StaticType(), &Toggle::StaticType(), &EventTrigger::StaticType(),
                                 &Joystick::StaticType()}) {
        const Component* c = g.GetComponent(*type);
        if (c && c->enabled()) return true;
    }
    return false;
}

}  // namespace

// Input is sampled first, so the frame's fingers are there when this runs.
UiPointer::UiPointer(Engine& engine) : engine_(engine), input_(engine.Service<InputSystem>()) {
    presses_.reserve(8);
}

void UiPointer::OnInput() {
    // Done before the touches are read, so that hits are tested against rectangles that fit the
    // current screen size.
    layout_.Apply(engine_.scene(),
                  {static_cast<float>(input_.screenWidth()), static_cast<float>(input_.screenHeight())});
    const InputState& state = input_.state();
    for (int i = 0; i < state.touchCount(); ++i) {
        const Touch& t = state.GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began: Begin(t.fingerId, t.position); break;
            case TouchPhase::Moved: Move(t.fingerId, t.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: End(t.fingerId, t.position, false); break;
            case TouchPhase::Canceled: End(t.fingerId, t.position, true); break;
        }
    }
}

void UiPointer::Search(GameObject& object, Vec2 point, GameObject*& found) {
    // Returning here skips the whole subtree, so children of an inactive object are not found
    // either.
    if (!object.activeSelf()) return;
    const auto* rect = object.GetComponent<RectTransform>();
    // Later hits overwrite earlier ones, and children come after their parent: if a button and a
    // button nested in it both hold the point, the nested one is found. The search goes on into
    // children even when the parent's rectangle misses the point, as a child may reach outside it.
    if (rect && rect->Contains(point) && Pressable(object) && CanvasGroup::ReceivesPresses(object)) found = &object;
    for (Transform* child : object.transform().children()) Search(child->gameObject(), point, found);
}

GameObject* UiPointer::WidgetAt(Vec2 point) {
    canvases_.clear();
    engine_.scene().FindObjectsByType(Canvas::StaticType(), canvases_);
    GameObject* found = nullptr;
    for (Component* c : canvases_) {
        const auto& canvas = static_cast<const Canvas&>(*c);
        if (!canvas.enabled() || canvas.renderMode != CanvasRenderMode::ScreenSpaceOverlay) continue;
        Transform* parent = canvas.transform().parent();
        if (parent && Canvas::Of(parent->gameObject())) continue;  // searched with its outer canvas
        Search(canvas.gameObject(), point, found);
    }
    return found;
}

bool UiPointer::IsHeld(const GameObject& object) const {
    return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.target.get() == &object; });
}

void UiPointer::Begin(int fingerId, Vec2 point) {
    // Usually finds no press and does nothing. Otherwise the old press is released as canceled,
    // without a click, which keeps it to one press per finger.
    End(fingerId, point, true);  // a finger id that comes back without having ended
    GameObject* target = WidgetAt(point);
    if (!target) return;
    // Recorded before the handlers run, so IsHeld is already true for them.
    presses_.push_back({fingerId, target});
    if (auto* trigger = target->GetComponent<EventTrigger>()) UiInput::PointerDown(*trigger);
    if (auto* stick = target->GetComponent<Joystick>()) stick->PointerDown(point);
}

void UiPointer::Move(int fingerId, Vec2 point) {
    // Only joysticks follow movement. A finger may slide off a button and back, and still click it
    // when lifted.
    for (const Press& p : presses_)
        if (p.fingerId == fingerId && Alive(p.target.get()))
            if (auto* stick = p.target->GetComponent<Joystick>()) stick->Drag(point);
}

void UiPointer::End(int fingerId, Vec2 point, bool canceled) {
    const auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == fingerId; });
    if (it == presses_.end()) return;
    GameObject* target = it->target.get();
    // Removed before any handler runs: IsHeld is then false for them, and nothing here relies on
    // the list if a handler leads to its being changed.
    presses_.erase(it);
    if (!Alive(target)) return;
    // Stick and trigger are released before the canceled and rectangle tests, so that neither
    // stays held after a canceled touch or one that ends elsewhere.
    if (auto* stick = target->GetComponent<Joystick>()) stick->PointerUp();
    if (auto* trigger = target->GetComponent<EventTrigger>()) UiInput::PointerUp(*trigger);
    if (canceled) return;
    const auto* rect = target->GetComponent<RectTransform>();
    if (!rect || !rect->Contains(point)) return;  // let go elsewhere: no click
    // Click tests the widget again, so one that stopped being interactable during the press is not
    // clicked.
    if (auto* button = target->GetComponent<Button>()) UiInput::Click(*button);
    if (auto* toggle = target->GetComponent<Toggle>()) UiInput::Click(*toggle);
}

}  // namespace engine
