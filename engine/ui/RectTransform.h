#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The layout data of a widget. Its position is the object's ordinary Transform: on an
// overlay canvas, world x and y are screen pixels (origin at the bottom left) and the local
// position is the anchored position, relative to the parent. This component adds the
// size and the pivot, the point of the rectangle that sits at the position ((0, 0) bottom
// left, (0.5, 0.5) the centre), and the anchors.
//
// Widgets are authored for their canvas's reference resolution. The anchors say how a
// widget follows its parent's rectangle when that differs from the authored one (another
// screen shape): anchors (0, 0) keep it at its place from the bottom left, (1, 1) from the
// top right, (0.5, 0.5) from the centre; anchors that differ stretch its size by that part
// of the parent's change. The layout moves the transform by the change of that offset, so
// moves made by code or tweens stay.
class RectTransform : public Component {
    ENGINE_TYPE(RectTransform)
public:
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);  // negative sides count as 0
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{0, 0};

    // The laid-out size: sizeDelta, stretched by the anchors (in the canvas's units).
    Vec2 size() const { return sizeDelta_ + stretch_; }
    // The layout's part: the parent's rectangle is `parentSize` where it was authored as
    // `authoredParentSize`.
    void ApplyLayout(Vec2 parentSize, Vec2 authoredParentSize);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);  // keeps the local z
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 p);  // keeps the world z

    // The rectangle on the screen, in pixels, its sides scaled with the object (rotation is
    // not taken into account).
    struct ScreenRect {
        Vec2 min, size;
    };
    ScreenRect screenRect() const;
    Vec2 ScreenCenter() const { const ScreenRect r = screenRect(); return r.min + r.size * 0.5f; }

    // Whether a screen point lies inside the rectangle, its sides scaled with the object
    // (rotation is not taken into account).
    bool Contains(Vec2 screenPoint) const;

private:
    void CheckFields() const;

    Vec2 sizeDelta_{100, 100};
    Vec2 stretch_{0, 0};
    Vec2 layoutOffset_{0, 0};  // what the layout has added to the local position
};

}  // namespace engine
