#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The layout data of a widget. Its position is the object's ordinary Transform: on an
// overlay canvas, world x and y are screen pixels (origin at the bottom left) and the local
// position is the anchored position, relative to the parent. This component adds the
// size in pixels and the pivot, the point of the rectangle that sits at the position
// ((0, 0) bottom left, (0.5, 0.5) the centre).
class RectTransform : public Component {
    ENGINE_TYPE(RectTransform)
public:
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);  // negative sides count as 0
    Vec2 pivot{0.5f, 0.5f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);  // keeps the local z
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 p);  // keeps the world z

    // Whether a screen point lies inside the rectangle, its sides scaled with the object
    // (rotation is not taken into account).
    bool Contains(Vec2 screenPoint) const;

private:
    void CheckFields() const;

    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
