#pragma once
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/render/SpriteTextures.h"

namespace engine {

class Camera;
class Component;
class DebugDraw;
class MeshRenderer;
class Scene;

// Draws the scene's meshes through its main camera: one directional light and ambient
// light, the material colour and alpha, distance fog, the outline highlights, and debug
// lines when asked. Sprite renderers are flat pictures one metre high in their object's
// x-y plane, seen from both sides, as wide as their picture's shape. Meshes are drawn instanced, one draw per mesh for the opaque ones;
// transparent ones follow, far to near.
//
// Needs a current OpenGL 3.3 core context for its whole life. Drawing allocates nothing
// once its lists have grown to the scene's size.
class WorldRenderer {
public:
    explicit WorldRenderer(SpriteTextures& sprites);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Clears the viewport (width x height pixels) to the camera's colour and draws.
    // Without a camera only the clear happens, to black.
    void Draw(const Scene& scene, int width, int height, const DebugDraw* debugLines);

    // The camera drawn through: the enabled camera tagged "MainView" on an active
    // object, else the first enabled one; null when there is none.
    const Camera* FindCamera(const Scene& scene);

private:
    struct Instance {
        std::array<float, 16> model;
        std::array<float, 9> normal;
        std::array<float, 4> color;
    };
    struct Item {
        int mesh;
        float depth;  // distance from the camera, for transparent items
        Instance instance;
    };
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };

    bool Collect(const MeshRenderer& renderer, const Vec3& eye, Item& out) const;
    void DrawItems(const std::vector<Item>& items);
    void DrawOutlines(const Scene& scene, const Vec3& eye);
    void DrawLines(const DebugDraw& lines, const glm::mat4& viewProj);
    void Upload(const Item* items, int count);
    void DrawSprites(const Scene& scene, const glm::mat4& viewProj);

    GlProgram meshProgram_;
    GlProgram lineProgram_;
    GlProgram spriteProgram_;
    SpriteTextures& sprites_;
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    std::vector<GpuMesh> meshes_;  // by MeshLibrary::Names() order
    unsigned instanceVbo_ = 0;
    int instanceCapacity_ = 0;
    unsigned lineVao_ = 0, lineVbo_ = 0;
    int lineCapacity_ = 0;

    std::vector<Component*> found_;
    std::vector<Component*> parts_;
    std::vector<Item> opaque_, transparent_, outline_;
    std::vector<Instance> upload_;
    std::vector<float> lineData_;
};

}  // namespace engine
