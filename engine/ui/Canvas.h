#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

// Overlay: drawn over the view, one unit of its objects' positions per screen pixel.
// World: laid out in the scene like any other object (labels above units).
enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr const char* names[] = {"ScreenSpaceOverlay", "WorldSpace"};
};

// The root of a tree of widgets: the window draws the widgets below an active canvas.
//
// An overlay canvas is authored at its reference resolution (pixels) and scaled to the
// screen: by the width's ratio (matchWidthOrHeight 0), the height's (1), or in between,
// averaged in log space so that halving one side and doubling the other meet at 1. The
// layout (UiLayout) sets the scale on the canvas's transform and moves anchored widgets.
class Canvas : public Component {
    ENGINE_TYPE(Canvas)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFactor(Vec2 screenSize) const;

    // The nearest canvas on the object or above it; null when there is none.
    static Canvas* Of(const GameObject& object);

private:
    void CheckFields() const;
};

}  // namespace engine
