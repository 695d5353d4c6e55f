/*
 * Checks that render components reject bad settings when a scene is loaded, and that the matrices
 * given to the renderer agree with the engine's transforms. The load tests wrap one component's
 * JSON in a one-object scene and compare the error text. The matrix tests build objects directly
 * and push points through the world, view and projection matrices.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ViewMath.h"

using namespace engine;

namespace {

class RenderFields : public ::testing::Test {
protected:
    RenderFields() {
        Log::SetEchoToStderr(false);
        // The loader looks component types up by name, so they must be registered before a scene
        // that names them is loaded.
        RegisterRenderTypes();
    }
    // The echo setting is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~RenderFields() override { Log::SetEchoToStderr(true); }
    // The error a scene of one object with this component gives, or "" when it loads.
    std::string LoadError(const std::string& component) {
        // The component text is pasted in unchecked, so it must be one complete JSON object. An
        // exception that does not derive from std::exception passes through and fails the test.
        try {
            SceneLoader::LoadJson(engine.scene(),
                                  Json::parse(R"({"objects": [{"name": "A", "components": [)" + component + "]}]}"),
                                  "test.json");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    Engine engine;
};

TEST_F(RenderFields, BadMeshAndLightSettingsAreLoadErrorsNamingTheField) {
    struct Case {
        const char* component;
        const char* message;
    } cases[] = {
        {R"({"type": "MeshRenderer", "fields": {"mesh": "Teapot"}})",
         "/objects/0/components/0/fields/mesh: no built-in mesh \"Teapot\" (there are Cube, Sphere, Capsule, Cylinder, Plane)"},
        {R"({"type": "SceneLighting", "fields": {"lightDirection": [0, 0, 0]}})",
         "/objects/0/components/0/fields/lightDirection: lightDirection must not be zero"},
        {R"({"type": "SceneLighting", "fields": {"fogStart": 50, "fogEnd": 10}})",
         "/objects/0/components/0/fields/fogEnd: fog must end beyond where it starts"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.component);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The counterpart to the failures: a known mesh name with a size loads without an error.
    EXPECT_EQ(LoadError(R"({"type": "MeshRenderer", "fields": {"mesh": "Capsule", "size": [0.8, 0.9, 0.8]}})"), "");
}

// The matrices agree with the engine's own transforms: parents, rotation and scale.
TEST_F(RenderFields, WorldMatrixPlacesPointsAsTheTransformDoes) {
    GameObject& parent = engine.scene().CreateGameObject("Parent");
    GameObject& child = engine.scene().CreateGameObject("Child", &parent.transform());
    parent.transform().SetLocalPosition({5, 0, 2});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({1, 1, 0});
    child.transform().SetLocalEulerAngles({30, 0, 10});
    const Vec3 local{0.25f, -1, 3};
    // The fourth coordinate is 1 so that the matrix's translation applies; with 0 the point would
    // be treated as a direction.
    const Vec3 world = Vec3(ViewMath::WorldMatrix(child.transform()) * glm::vec4(local, 1));
    const Vec3 expected = child.transform().TransformPoint(local);
    EXPECT_NEAR(glm::distance(world, expected), 0, 1e-4f);
}

TEST_F(RenderFields, TheCameraSeesAlongItsForwardAxisInTheMiddleOfTheView) {
    GameObject& g = engine.scene().CreateGameObject("Camera");
    auto& camera = g.AddComponent<Camera>();
    g.transform().SetPosition({0, 2, -10});
    g.transform().SetEulerAngles({0, 45, 0});
    const Vec3 ahead = g.transform().position() + g.transform().forward() * 20.0f;
    const Vec3 right = ahead + g.transform().right() * 5.0f;
    const glm::mat4 viewProj = ViewMath::Projection(camera, 16.0f / 9) * ViewMath::ViewMatrix(g.transform());
    // Dividing by w turns clip coordinates into normalised ones, where the middle of the view is
    // (0, 0).
    const auto ndc = [&](Vec3 p) {
        const glm::vec4 c = viewProj * glm::vec4(p, 1);
        return Vec3(c) / c.w;
    };
    EXPECT_NEAR(ndc(ahead).x, 0, 1e-4f);
    EXPECT_NEAR(ndc(ahead).y, 0, 1e-4f);
    EXPECT_GT(ndc(right).x, 0);  // right is right on the screen
    EXPECT_LT(ndc(ahead).z, 1);
    const Vec3 behind = g.transform().position() - g.transform().forward() * 5.0f;
    // Looks at w before the division, because dividing by a negative w would mirror the point and
    // hide that it lies behind the camera.
    EXPECT_LT((viewProj * glm::vec4(behind, 1)).w, 0);
}

}  // namespace
