#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// Debug lines, kept for their duration of game time so that they can be checked
// and drawn. A line with duration 0 lasts until the end of the frame.
class DebugDraw final : public EngineSystem {
public:
    struct Line {
        Vec3 from, to;
        Color color;
        float expiresAt;
    };

    explicit DebugDraw(Engine& engine) : engine_(engine) {}
    static void DrawLine(Vec3 from, Vec3 to, Color color, float duration = 0);
    const std::vector<Line>& lines() const { return lines_; }

    ServiceOrder order() const override { return ServiceOrder::Diagnostics; }
    void OnEndOfFrame() override;
    void OnSceneUnload(Scene&) override { lines_.clear(); }

private:
    Engine& engine_;
    std::vector<Line> lines_;
};

}  // namespace engine
