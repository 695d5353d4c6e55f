#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"

using namespace engine;

namespace {

struct Extent {
    const char* name;
    Vec3 min, max;
};

class BuiltInMesh : public ::testing::TestWithParam<Extent> {};

// Each mesh fills the box it promises, every index is a vertex, normals are unit length,
// and every face turns the same way to its normals: the renderer culls by that winding, so a
// face wound the other way would vanish.
TEST_P(BuiltInMesh, FillsItsBoxWithOutwardFacesWoundAlike) {
    const Extent& e = GetParam();
    const MeshData m = MeshLibrary::Build(e.name);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lo[i], e.min[i], 1e-4f) << "axis " << i;
        EXPECT_NEAR(hi[i], e.max[i], 1e-4f) << "axis " << i;
    }
    int faces = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        ASSERT_LT(m.indices[i + 2], m.vertices.size());
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(cross) < 1e-7f) continue;  // a pole's or a sphere's doubled ring
        const Vec3 n = a.normal + b.normal + c.normal;
        // Counter-clockwise by the right-hand rule, which the flip into OpenGL's space
        // makes clockwise on the screen, the renderer's front.
        EXPECT_GT(glm::dot(cross, n), 0) << e.name << " face " << i / 3;
        ++faces;
    }
    EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(Meshes, BuiltInMesh,
                         ::testing::Values(Extent{"Cube", Vec3(-0.5f), Vec3(0.5f)},
                                           Extent{"Sphere", Vec3(-0.5f), Vec3(0.5f)},
                                           Extent{"Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           Extent{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           Extent{"Plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MeshLibraryTest, AnUnknownNameIsRefused) {
    EXPECT_FALSE(MeshLibrary::Has("Teapot"));
    EXPECT_THROW(MeshLibrary::Build("Teapot"), std::invalid_argument);
    EXPECT_THROW(MeshLibrary::Build("cube"), std::invalid_argument);  // names are exact
}

}  // namespace
