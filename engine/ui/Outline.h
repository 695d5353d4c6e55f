#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

// Which parts of the object the outline is drawn over: all of it, only the parts in view,
// or only the parts hidden behind something else.
enum class OutlineMode { OutlineAll, OutlineVisible, OutlineHidden };

template <>
struct EnumNames<OutlineMode> {
    static constexpr const char* names[] = {"OutlineAll", "OutlineVisible", "OutlineHidden"};
};

// A highlight drawn around an object's meshes while the component is enabled.
// Changing the look marks it for refresh, which the renderer clears once it has rebuilt
// the outline.
class Outline : public Component {
    ENGINE_TYPE(Outline)
public:
    OutlineMode outlineMode() const { return mode_; }
    void SetOutlineMode(OutlineMode mode);
    Color outlineColor() const { return color_; }
    void SetOutlineColor(Color color);
    float outlineWidth() const { return width_; }
    void SetOutlineWidth(float width);  // negative or not a number counts as 0

    bool needsRefresh() const { return needsRefresh_; }
    void MarkForRefresh() { needsRefresh_ = true; }
    void ClearRefresh() { needsRefresh_ = false; }

private:
    void CheckFields() const;

    OutlineMode mode_ = OutlineMode::OutlineAll;
    Color color_ = kWhite;
    float width_ = 2;
    bool needsRefresh_ = true;  // nothing built yet
};

}  // namespace engine
