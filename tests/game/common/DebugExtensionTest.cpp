/*
 * Checks the wire sphere that is handed to the debug line list: 3 circles of 36 lines, 108 in all,
 * each line a chord with both ends on the sphere. It then runs frames to see the lines expire.
 */
#include "game/common/DebugExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/core/DebugDraw.h"
#include "engine/core/Engine.h"

namespace {

TEST(DebugWireSphere, DrawsThreeAxisCirclesOfTenDegreeLinesKeptForTheDuration) {
    engine::Engine engine;
    engine.SetFrameDelta(0.125f);
    const engine::Vec3 centre{1, 2, 3};
    const engine::Color red{1, 0, 0, 1};
    const float radius = 2;
    DebugExtension::DebugWireSphere(centre, red, radius, 0.5f);

    const auto& lines = engine.Service<engine::DebugDraw>().lines();
    ASSERT_EQ(lines.size(), 108u);
    const float chord = 2 * radius * std::sin(glm::radians(5.0f));
    std::set<std::tuple<float, float, float>> starts[3];  // by the axis the circle lies across
    for (const auto& line : lines) {
        EXPECT_EQ(line.color, red);
        EXPECT_NEAR(glm::length(line.from - centre), radius, 1e-4f);
        EXPECT_NEAR(glm::length(line.to - centre), radius, 1e-4f);
        EXPECT_NEAR(glm::length(line.to - line.from), chord, 1e-4f);
        int planes = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(line.from[axis] - centre[axis]) < 1e-5f && std::abs(line.to[axis] - centre[axis]) < 1e-5f) {
                ++planes;
                // Rounded to thousandths so that tiny float differences do not count as new
                // points; 36 distinct starts per axis then show that no step of a circle is drawn
                // twice.
                starts[axis].insert({std::round(line.from.x * 1e3f), std::round(line.from.y * 1e3f),
                                     std::round(line.from.z * 1e3f)});
            }
        }
        EXPECT_EQ(planes, 1) << "each line lies in one plane of the world axes";
    }
    for (const auto& circle : starts) EXPECT_EQ(circle.size(), 36u);

    // lines refers to the service's own list, so these checks see its current content. 4 frames of
    // 0.125 s make exactly 0.5 s.
    engine.RunFrames(3);  // 0.375 s
    EXPECT_EQ(lines.size(), 108u);
    engine.RunFrames(1);  // 0.5 s: gone after this frame
    EXPECT_TRUE(lines.empty());
}

}  // namespace
