#include "engine/core/DebugDraw.h"

#include <algorithm>

namespace engine {

void DebugDraw::DrawLine(Vec3 from, Vec3 to, Color color, float duration) {
    Engine& e = Engine::Current();
    DebugDraw& self = e.Service<DebugDraw>();
    self.lines_.push_back(Line{from, to, color, e.clock().time + std::max(0.0f, duration)});
}

void DebugDraw::OnEndOfFrame() {
    const float now = engine_.clock().time;
    // A line lives through the frame in which it expires.
    std::erase_if(lines_, [now](const Line& l) { return l.expiresAt <= now; });
}

}  // namespace engine
