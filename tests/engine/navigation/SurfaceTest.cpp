#include <gtest/gtest.h>

#include "NavTestScene.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace navtest {
namespace {

class Surface : public ::testing::Test, public NavTestScene {
protected:
    bool OnMesh(Vec3 p, float within = 0.3f) {
        Vec3 found;
        return nav().SamplePosition(p, within, found);
    }
    NavPathStatus Path(Vec3 from, Vec3 to) {
        std::vector<Vec3> corners;
        return nav().CalculatePath(from, to, corners);
    }
};

TEST_F(Surface, TilesComeWithTheirSurfaceAndGoWithItAlone) {
    GameObject& first = Chunk("first", {0, 0, 0});
    GameObject& second = Chunk("second", {0, 0, 100});
    second.SetActive(false);
    Steps(1);
    auto* firstSurface = first.GetComponent<NavMeshSurface>();
    auto* secondSurface = second.GetComponent<NavMeshSurface>();
    const int firstTiles = firstSurface->tileCount();
    EXPECT_GT(firstTiles, 0);
    EXPECT_EQ(secondSurface->tileCount(), 0) << "an inactive surface builds nothing";
    EXPECT_FALSE(OnMesh({0, 0, 100}));

    second.SetActive(true);
    Steps(1);
    EXPECT_EQ(nav().tileCount(), firstTiles + secondSurface->tileCount());
    EXPECT_TRUE(OnMesh({0, 0, 100}));
    const long builds = nav().tileBuilds();

    scene().Destroy(&first);
    Steps(1);
    EXPECT_EQ(nav().tileCount(), secondSurface->tileCount()) << "only the destroyed surface's tiles went";
    EXPECT_EQ(nav().tileBuilds(), builds) << "nothing was built again";
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    EXPECT_TRUE(OnMesh({0, 0, 100}));

    secondSurface->SetEnabled(false);
    EXPECT_EQ(nav().tileCount(), 0) << "a disabled surface leaves at once";
    secondSurface->SetEnabled(true);
    EXPECT_TRUE(OnMesh({0, 0, 100})) << "a query builds what became active";
}

// Neighbouring locations are built one after the other, each from its own colliders
// alone; the mesh still runs across the seam, wherever it falls in the tile grid.
TEST_F(Surface, NeighbouringSurfacesJoinAtTheirSeam) {
    for (float start : {0.0f, 14.0f, -50.0f}) {
        SCOPED_TRACE("first chunk at z " + std::to_string(start));
        GameObject& a = Chunk("a", {0, 0, start});
        Steps(1);
        GameObject& b = Chunk("b", {0, 0, start + 100});
        Steps(1);
        std::vector<Vec3> corners;
        EXPECT_EQ(nav().CalculatePath({0, 0, start - 40}, {3, 0, start + 140}, corners), NavPathStatus::Complete);
        EXPECT_EQ(corners.size(), 2u) << "a straight line across the seam";
        EXPECT_TRUE(OnMesh({9.5f, 0, start + 50}, 0.1f)) << "ground at the seam is not eroded";
        scene().DestroyImmediate(&a);
        scene().DestroyImmediate(&b);
    }
}

// A location's outer edge is open ground too: without a neighbour it ends at the edge.
TEST_F(Surface, AnExplicitBoxLimitsTheSurface) {
    GameObject& chunk = Chunk("chunk", {0, 0, 0});
    auto* surface = chunk.GetComponent<NavMeshSurface>();
    surface->size = {10, 4, 10};
    surface->center = {0, 0, 20};
    Steps(1);
    EXPECT_TRUE(OnMesh({0, 0, 20}));
    EXPECT_TRUE(OnMesh({4.9f, 0, 24.9f}, 0.1f));
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    EXPECT_FALSE(OnMesh({0, 0, 27}));
}

// Platforms 1 m up, each beside the start; only solid static colliders carry mesh.
TEST_F(Surface, OnlyStaticSolidCollidersAreWalkable) {
    GameObject& chunk = Chunk("chunk", {0, 0, 0}, {60, 20});
    struct Case {
        const char* name;
        bool walkable;
        void (*make)(NavTestScene&, Transform&, Vec3);
    };
    const Case cases[] = {
        {"static box", true, [](NavTestScene& s, Transform& p, Vec3 at) { s.Box("platform", at, {4, 2, 4}, &p); }},
        {"static sphere", true,
         [](NavTestScene& s, Transform& p, Vec3 at) {
             GameObject& g = s.scene().CreateGameObject("dome", &p);
             g.transform().SetLocalPosition(at + Vec3(0, -5, 0));
             g.AddComponent<SphereCollider>().SetRadius(6);
         }},
        {"trigger", false,
         [](NavTestScene& s, Transform& p, Vec3 at) { s.Box("zone", at, {4, 2, 4}, &p).SetIsTrigger(true); }},
        {"dynamic body", false,
         [](NavTestScene& s, Transform& p, Vec3 at) {
             auto& crate = s.Box("crate", at, {4, 2, 4}, &p);
             crate.gameObject().AddComponent<Rigidbody>().SetUseGravity(false);
         }},
        {"disabled collider", false,
         [](NavTestScene& s, Transform& p, Vec3 at) { s.Box("off", at, {4, 2, 4}, &p).SetEnabled(false); }},
        {"inactive object", false,
         [](NavTestScene& s, Transform& p, Vec3 at) { s.Box("hidden", at, {4, 2, 4}, &p).gameObject().SetActive(false); }},
    };
    float x = -25;
    for (const Case& c : cases) {
        c.make(*this, chunk.transform(), {x, 0, 0});
        x += 10;
    }
    Steps(1);
    x = -25;
    for (const Case& c : cases) {
        EXPECT_EQ(OnMesh({x, 1, 0}), c.walkable) << c.name;
        x += 10;
    }
}

// A 6 m wide corridor with a block at its far end; the block is walkable from the floor
// only when the step up, or the ramp, is within the agent's reach.
TEST_F(Surface, TheAgentSettingsDecideWhatCanBeClimbed) {
    struct Case {
        const char* name;
        float step;   // (m) height of the block's top
        float slope;  // (degrees) of the ramp to it; 0: a plain step
        bool reached;
    };
    const Case cases[] = {
        {"low step", 0.3f, 0, true},    {"high step", 0.6f, 0, false},
        {"gentle ramp", 2, 30, true},   {"steep ramp", 2, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& chunk = Chunk("chunk", {0, 0, 0}, {6, 60});
        Box("block", {0, c.step - 5, 20}, {6, 10, 20}, &chunk.transform());
        if (c.slope > 0) {
            // A slab tilted about x, its top face running from the floor up to the block's
            // near top edge.
            const float rad = glm::radians(c.slope), length = c.step / std::sin(rad), thick = 1;
            auto& ramp = Box("ramp", {0, 0, 0}, {6, thick, length}, &chunk.transform());
            ramp.transform().SetLocalRotation(AngleAxis(-c.slope, kRight));
            ramp.transform().SetLocalPosition({0, c.step / 2 - std::cos(rad) * thick / 2,
                                               10 - std::cos(rad) * length / 2 + std::sin(rad) * thick / 2});
        }
        Steps(1);
        ASSERT_TRUE(OnMesh({0, c.step, 25})) << "the block's top is walkable";
        EXPECT_EQ(Path({0, 0, -20}, {0, c.step, 25}) == NavPathStatus::Complete, c.reached);
        scene().DestroyImmediate(&chunk);
    }
}

TEST_F(Surface, WallsKeepTheAgentRadiusClear) {
    GameObject& chunk = Chunk("chunk", {0, 0, 0});
    Box("wall", {0, 1, 0}, {20, 2, 1}, &chunk.transform());
    Steps(1);
    const float r = nav().settings().agentRadius, cell = nav().settings().cellSize;
    EXPECT_FALSE(OnMesh({0, 0, 0.5f + r * 0.5f}, 0.05f)) << "too near the wall";
    EXPECT_TRUE(OnMesh({0, 0, 0.5f + r + cell + 0.1f}, 0.05f)) << "clear, to within a cell";
    EXPECT_EQ(Path({0, 0, -20}, {0, 0, 20}), NavPathStatus::Partial) << "the wall spans the ground";
}

// A strip of ground along the middle that agents must not walk (where a moving body runs
// over it), with a gap at the far end: paths go round it through the gap, and a point on it
// leads to the nearest clear ground. Physics is unchanged: nothing collides with it.
TEST_F(Surface, ABlockVolumeLeavesItsGroundOutWithTheRadiusAroundIt) {
    GameObject& chunk = Chunk("chunk", {0, 0, 0}, {30, 60});
    GameObject& strip = scene().CreateGameObject("strip", &chunk.transform());
    strip.transform().SetLocalPosition({0, 0.5f, -5});
    NavMeshBlockVolume& block = strip.AddComponent<NavMeshBlockVolume>();
    block.size = {3, 2, 50};  // z from -30 to 20; open from 20 to 30
    Steps(1);
    const float r = nav().settings().agentRadius, cell = nav().settings().cellSize;
    EXPECT_FALSE(OnMesh({0, 0, 0}, 0.05f));
    EXPECT_FALSE(OnMesh({1.5f + r * 0.5f, 0, 0}, 0.05f)) << "the radius around it is kept clear";
    EXPECT_TRUE(OnMesh({1.5f + r + cell + 0.1f, 0, 0}, 0.05f));
    EXPECT_TRUE(OnMesh({0, 0, 25}, 0.05f)) << "beyond its end";
    Vec3 nearest;
    ASSERT_TRUE(nav().SamplePosition({0.3f, 0, 0}, 5, nearest));
    EXPECT_NEAR(std::abs(nearest.x), 1.5f + r, cell + 0.05f) << "its side, by the shortest way";

    std::vector<Vec3> corners;
    ASSERT_EQ(nav().CalculatePath({-6, 0, 0}, {6, 0, 0}, corners), NavPathStatus::Complete);
    float farthest = -100;
    for (const Vec3& c : corners) farthest = std::max(farthest, c.z);
    EXPECT_GT(farthest, 20) << "round its end";

    // Switched off and rebuilt: the ground is walkable again.
    block.SetEnabled(false);
    chunk.SetActive(false);
    chunk.SetActive(true);
    Steps(1);
    EXPECT_TRUE(OnMesh({0, 0, 0}, 0.05f));
}

}  // namespace
}  // namespace navtest
