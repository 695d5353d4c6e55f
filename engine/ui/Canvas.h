#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace engine {

// Overlay: drawn over the view, one unit of its objects' positions per screen pixel.
// World: laid out in the scene like any other object (labels above units).
enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr const char* names[] = {"ScreenSpaceOverlay", "WorldSpace"};
};

// The root of a tree of widgets: the window draws the widgets below an active canvas.
class Canvas : public Component {
    ENGINE_TYPE(Canvas)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;

    // The nearest canvas on the object or above it; null when there is none.
    static Canvas* Of(const GameObject& object);
};

}  // namespace engine
