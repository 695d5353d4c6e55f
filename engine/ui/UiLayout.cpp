/*
 * Sizes overlay canvases and the rectangles below them from the top down. Apply picks the
 * outermost canvases and scales each one, then LayOutChildren recurses with the size each parent
 * ended up with.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiLayout::Apply(const Scene& scene, Vec2 screen) {
    canvases_.clear();
    scene.FindObjectsByType(Canvas::StaticType(), canvases_, true);
    for (Component* c : canvases_) {
        const auto& canvas = static_cast<const Canvas&>(*c);
        if (canvas.renderMode != CanvasRenderMode::ScreenSpaceOverlay) continue;
        Transform* parent = canvas.transform().parent();
        if (parent && Canvas::Of(parent->gameObject())) continue;  // laid out with its outer canvas
        // The scale sits on the canvas transform, so children are laid out in unscaled units: at a
        // scale of 2, a 1920 by 1080 screen gives them 960 by 540.
        const float scale = canvas.ScaleFactor(screen);
        canvas.transform().SetLocalScale({scale, scale, 1});
        LayOutChildren(canvas.transform(), screen / scale, canvas.referenceResolution);
    }
}

// A child without a rect transform passes its parent's rectangle on to its own children.
void UiLayout::LayOutChildren(Transform& parent, Vec2 size, Vec2 authoredSize) {
    for (Transform* child : parent.children()) {
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) {
            // A parent is laid out before its children, which take its size as their rectangle and
            // its sizeDelta as the authored one.
            rect->ApplyLayout(size, authoredSize);
            LayOutChildren(*child, rect->size(), rect->sizeDelta());
        } else {
            LayOutChildren(*child, size, authoredSize);
        }
    }
}

}  // namespace engine
