/*
 * Checks how a Camera maps world points to viewport points (0 to 1 across the view, depth in z)
 * and to screen points in pixels, and which camera counts as the main one. A table of points runs
 * through both mappings, and further tests first move the camera or resize the screen. Screen
 * results depend on the size held by the input service, so the fixture sets that before a point is
 * projected.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const float h = 10 * std::tan(glm::radians(30.0f));

// A 60-degree camera on a 1000 x 500 screen: at depth 10 the view reaches
// 10 tan 30 up and down and twice that left and right.
class CameraProjection : public ::testing::Test {
protected:
    CameraProjection() : camera(engine.scene().CreateGameObject("Camera").AddComponent<Camera>()) {
        engine.Service<InputSystem>().SetScreenSize(1000, 500);
    }
    // Declared before `camera`, since members are built in order of declaration and the camera is
    // created in this engine's scene.
    Engine engine;
    Camera& camera;
};

struct ProjectionCase {
    const char* name;
    Vec3 world;
    Vec3 viewport;
};

class CameraProjectionAt : public CameraProjection, public ::testing::WithParamInterface<ProjectionCase> {};

// The screen tolerance of 1e-2 is the viewport's 1e-5 times the 1000 pixels of width. Nothing is
// clamped: x = 4 * h is twice the half width, so it gives 0.5 + 2 / 2 = 1.5. Behind the camera the
// negative depth flips both signs, which sends the top right corner to (0, 0).
TEST_P(CameraProjectionAt, ViewportAndScreenPoints) {
    const ProjectionCase& c = GetParam();
    const Vec3 v = camera.WorldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
    EXPECT_NEAR(v.z, c.viewport.z, 1e-5f);
    const Vec3 s = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.viewport.x * 1000, 1e-2f);
    EXPECT_NEAR(s.y, c.viewport.y * 500, 1e-2f);
    EXPECT_NEAR(s.z, c.viewport.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CameraProjectionAt,
    ::testing::Values(ProjectionCase{"Centre", {0, 0, 10}, {0.5f, 0.5f, 10}},
                      ProjectionCase{"TopEdge", {0, h, 10}, {0.5f, 1, 10}},
                      ProjectionCase{"BottomEdge", {0, -h, 10}, {0.5f, 0, 10}},
                      ProjectionCase{"RightEdgeUsesTheAspect", {2 * h, 0, 10}, {1, 0.5f, 10}},
                      ProjectionCase{"LeftEdge", {-2 * h, 0, 10}, {0, 0.5f, 10}},
                      ProjectionCase{"TopRightCorner", {2 * h, h, 10}, {1, 1, 10}},
                      ProjectionCase{"OutsideTheViewPastOne", {4 * h, 0, 10}, {1.5f, 0.5f, 10}},
                      ProjectionCase{"StraightBehindHasNegativeDepth", {0, 0, -10}, {0.5f, 0.5f, -10}},
                      ProjectionCase{"BehindIsMirroredThroughTheCentre", {2 * h, h, -10}, {0, 0, -10}},
                      ProjectionCase{"InTheCameraPlaneProjectsToTheCentre", {3, 1, 0}, {0.5f, 0.5f, 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(CameraProjection, FollowsTheCameraPoseAndIgnoresItsScale) {
    // Turned to look along +x, its right is -z.
    camera.transform().SetPosition({5, 1, 0});
    camera.transform().SetEulerAngles({0, 90, 0});
    // If the scale counted, the point 10 units ahead would not come out at a depth of 10.
    camera.transform().SetLocalScale({3, 3, 3});
    const Vec3 centre = camera.WorldToViewportPoint({15, 1, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    const Vec3 right = camera.WorldToViewportPoint({15, 1, -2 * h});
    EXPECT_NEAR(right.x, 1, 1e-5f);
    const Vec3 behind = camera.WorldToViewportPoint({0, 1, 0});
    EXPECT_NEAR(behind.z, -5, 1e-4f);
}

TEST_F(CameraProjection, ScreenPointsFollowTheScreenSize) {
    engine.Service<InputSystem>().SetScreenSize(800, 800);
    EXPECT_EQ(camera.pixelWidth(), 800);
    EXPECT_FLOAT_EQ(camera.aspect(), 1);
    // With an aspect of 1 the half width is h as well, so this is the bottom right corner.
    const Vec3 s = camera.WorldToScreenPoint({h, -h, 10});
    EXPECT_NEAR(s.x, 800, 1e-2f);
    EXPECT_NEAR(s.y, 0, 1e-2f);
}

// The fixture's own camera is enabled but has no such tag, so the first lookup finds none.
TEST_F(CameraProjection, TheMainCameraIsTheEnabledOneTaggedMainView) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& other = engine.scene().CreateGameObject("Main");
    other.SetTag("MainView");
    Camera& tagged = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
