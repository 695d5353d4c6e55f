#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Component;
class Scene;
class Transform;

// Lays the overlay canvases out for a screen: each root canvas gets its scale factor on
// its transform, and every rect transform below it (inactive ones too, so that they are
// right when shown) follows its anchors. Allocates nothing once its list has grown.
class UiLayout {
public:
    void Apply(const Scene& scene, Vec2 screenSize);

private:
    static void LayOutChildren(Transform& parent, Vec2 size, Vec2 authoredSize);
    std::vector<Component*> canvases_;
};

}  // namespace engine
