#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_DEFINE_TYPE(CanvasGroup, Component) {
    t.Field("alpha", &CanvasGroup::alpha_);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Validate(&CanvasGroup::CheckFields);
}

namespace {

// Calls f on each enabled group from the object up to the root; stops when f says false.
// Walks the components directly: widgets ask this on every press and the window every frame.
template <class F>
void ForEachGroup(const GameObject& object, F f) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->enabled() && !c->IsDestroyed() && c->GetType().IsA(CanvasGroup::StaticType()))
                if (!f(static_cast<const CanvasGroup&>(*c))) return;
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = a > 0 ? std::min(a, 1.0f) : 0.0f; }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::ReceivesPresses(const GameObject& object) {
    bool receives = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return receives = g.blocksRaycasts; });
    return receives;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

void CanvasGroup::CheckFields() const {
    if (!(alpha_ >= 0 && alpha_ <= 1)) throw FieldError("alpha must be from 0 to 1, found " + std::to_string(alpha_), "/alpha");
}

}  // namespace engine
