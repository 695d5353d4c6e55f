#pragma once
#include "engine/core/Component.h"

namespace engine {

// Settings shared by every widget on its object and below: opacity, whether the widgets
// take presses, and whether presses reach them at all. Groups multiply down the tree;
// a disabled group counts for nothing.
class CanvasGroup : public Component {
    ENGINE_TYPE(CanvasGroup)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);  // clamped to 0..1; not a number counts as 0

    bool interactable = true;
    bool blocksRaycasts = true;  // false: presses pass through the group's widgets

    // Over the enabled groups on the object and its ancestors:
    static bool AllowsInteraction(const GameObject& object);  // all interactable
    static bool ReceivesPresses(const GameObject& object);    // all blocksRaycasts
    static float CombinedAlpha(const GameObject& object);     // the product of alphas

private:
    void CheckFields() const;

    float alpha_ = 1;
};

}  // namespace engine
