/*
 * Draws the meshes, sprites, outlines and debug lines of a scene as its camera sees them. Collect
 * turns a mesh renderer into an Item, a mesh index with its instance data; DrawItems sends
 * neighbouring items of the same mesh through Upload into one shared instance buffer and draws
 * each run at once. Draw fixes the order: clear, opaque meshes, sprites, transparent meshes,
 * outlines, lines. That order matters, because the steps hand OpenGL state on to one another and
 * the opaque meshes leave the depth values that sprites and transparent meshes are tested against.
 * The searches share found_ as scratch space.
 */
#include "engine/render/WorldRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ViewMath.h"
#include "engine/ui/Outline.h"

namespace engine {
namespace {

// Serves both the mesh and its outline. Attributes 2 to 9 come once per instance: the columns of
// the model matrix, those of the normal matrix, and the colour. An outline is pushed out on the
// screen: after the perspective division the viewport is 2 units wide, so 4 pixels of 800 are 4 *
// 2 / 800 = 0.01, and the factor clip.w cancels that division, keeping the width the same at any
// distance.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aM0;
layout(location = 3) in vec4 aM1;
layout(location = 4) in vec4 aM2;
layout(location = 5) in vec4 aM3;
layout(location = 6) in vec3 aN0;
layout(location = 7) in vec3 aN1;
layout(location = 8) in vec3 aN2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform float uOutlineWidth;  // pixels; 0 draws the mesh itself
uniform vec2 uViewport;
out vec3 vNormal;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(aN0, aN1, aN2) * aNormal);
    vec4 clip = uViewProj * world;
    if (uOutlineWidth > 0.0) {
        // Out from the mesh's centre rather than along the face: a box's corners stay closed.
        vec3 away = mat3(aM0.xyz, aM1.xyz, aM2.xyz) * aPos;
        if (dot(away, away) < 1e-10) away = n;
        vec2 d = (uViewProj * vec4(normalize(away), 0.0)).xy;
        float len = length(d);
        if (len > 1e-5) clip.xy += d / len * uOutlineWidth * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
    vNormal = n;
    vColor = aColor;
    vDistance = distance(world.xyz, uEye);
}
)";

// The light direction points away from the light, hence the minus sign. Interpolation shortens
// normals, so they are normalised again. Fog rises linearly: with a range of 10 to 50, a distance
// of 20 mixes in 0.25 of the fog colour; the 1e-3 avoids dividing by zero when start and end are
// equal.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vDistance;
uniform vec3 uLightDirection;  // where the light shines to, unit length
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uFlat;  // outlines: one colour, unlit
uniform vec4 uFlatColor;
out vec4 fragColor;
void main() {
    if (uFlat == 1) { fragColor = uFlatColor; return; }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 c = vColor.rgb * (uAmbient + uLightColor * diffuse);
    if (uFog == 1) {
        float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
        c = mix(c, uFogColor, f);
    }
    fragColor = vec4(c, vColor.a);
}
)";

// Debug lines come in world space, so there is no model matrix.
const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() { gl_Position = uViewProj * vec4(aPos, 1.0); vColor = aColor; }
)";

const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uModelViewProj;
out vec2 vUv;
void main() { gl_Position = uModelViewProj * vec4(aPos, 0.0, 1.0); vUv = aUv; }
)";

const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * uColor;
    if (c.a < 0.01) discard;
    fragColor = c;
}
)";

// 16 floats of model matrix, 9 of normal matrix and 4 of colour; the attribute sizes in the
// constructor and the data Upload copies have to add up to the same.
constexpr int kInstanceFloats = 29;

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

WorldRenderer::WorldRenderer(SpriteTextures& sprites)
    : meshProgram_("world mesh", kMeshVertex, kMeshFragment),
      lineProgram_("debug line", kLineVertex, kLineFragment),
      spriteProgram_("world sprite", kSpriteVertex, kSpriteFragment),
      sprites_(sprites) {
    // Made before the meshes, since each mesh's vertex array refers to it.
    glGenBuffers(1, &instanceVbo_);
    // meshes_ keeps the order of MeshLibrary::Names(), because Collect uses a name's position
    // there as the index here.
    for (std::string_view name : MeshLibrary::Names()) {
        const MeshData data = MeshLibrary::Build(name);
        GpuMesh m;
        m.indexCount = static_cast<int>(data.indices.size());
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // The index buffer's binding is part of the vertex array, so m.vao has to be bound by now.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), Offset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), Offset(sizeof(Vec3)));
        // glVertexAttribPointer records the buffer bound at that moment; for the attributes below
        // that has to be the instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        // A matrix takes one attribute per column. The offsets run 0, 4, 8, 12, 16, 19, 22, 25 and
        // end at 29, the stride in floats.
        const int sizes[] = {4, 4, 4, 4, 3, 3, 3, 4};
        std::size_t at = 0;
        for (GLuint i = 0; i < 8; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, sizes[i], GL_FLOAT, GL_FALSE, stride, Offset(at * sizeof(float)));
            glVertexAttribDivisor(2 + i, 1);
            at += static_cast<std::size_t>(sizes[i]);
        }
        meshes_.push_back(m);
    }
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    // Seven floats per vertex, position and then colour; DrawLines writes them in this order.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), Offset(3 * sizeof(float)));

    // One quad, a metre high, centred; v runs top down in the pictures.
    const float quad[] = {-0.5f, -0.5f, 0, 1, 0.5f, -0.5f, 1, 1, 0.5f, 0.5f, 1, 0,
                          -0.5f, -0.5f, 0, 1, 0.5f, 0.5f,  1, 0, -0.5f, 0.5f, 0, 0};
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), Offset(2 * sizeof(float)));
    glBindVertexArray(0);
}

// The sprite textures belong to sprites_ and are left alone.
WorldRenderer::~WorldRenderer() {
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteBuffers(1, &spriteVbo_);
}

// Draws the sprites as blended quads. They are tested against the depth of the opaque meshes but
// write none, so their see-through parts do not hide what follows. They go out in the order found,
// and state is changed only when a first drawable sprite turns up.
void WorldRenderer::DrawSprites(const Scene& scene, const glm::mat4& viewProj) {
    found_.clear();
    scene.FindObjectsByType(SpriteRenderer::StaticType(), found_);
    bool begun = false;
    for (Component* c : found_) {
        const auto& sprite = static_cast<const SpriteRenderer&>(*c);
        if (!sprite.enabled() || !sprite.sprite || sprite.color.a <= 0) continue;
        const SpriteTextures::Texture* texture = sprites_.Find(sprite.sprite.name);
        if (!texture) continue;
        if (!begun) {
            begun = true;
            spriteProgram_.Use();
            glUniform1i(spriteProgram_.Uniform("uTexture"), 0);
            glActiveTexture(GL_TEXTURE0);
            glBindVertexArray(spriteVao_);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        // The quad is 1 high, so a 200 by 100 picture is widened to 2; the max guards against a
        // height of 0.
        const float aspect = static_cast<float>(texture->width) / static_cast<float>(std::max(texture->height, 1));
        const glm::mat4 mvp =
            viewProj * ViewMath::WorldMatrix(sprite.transform()) * glm::scale(glm::mat4(1), Vec3(aspect, 1, 1));
        glUniformMatrix4fv(spriteProgram_.Uniform("uModelViewProj"), 1, GL_FALSE, glm::value_ptr(mvp));
        glUniform4f(spriteProgram_.Uniform("uColor"), sprite.color.r, sprite.color.g, sprite.color.b, sprite.color.a);
        glBindTexture(GL_TEXTURE_2D, texture->id);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    // Without a sprite nothing was changed, so nothing needs putting back. Otherwise the mesh
    // program has to be current again, because the next DrawItems relies on it.
    if (!begun) return;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    meshProgram_.Use();
}

// An enabled camera with the main camera tag wins at once; failing that, the first enabled one
// found; null when there is none.
const Camera* WorldRenderer::FindCamera(const Scene& scene) {
    found_.clear();
    scene.FindObjectsByType(Camera::StaticType(), found_);
    const Camera* first = nullptr;
    for (Component* c : found_) {
        if (!c->enabled()) continue;
        if (c->gameObject().CompareTag(Tags::kMainCamera)) return static_cast<const Camera*>(c);
        if (!first) first = static_cast<const Camera*>(c);
    }
    return first;
}

// Fills out for one renderer; returns false, with out untouched, when its mesh name is not in the
// library. The eye only serves the depth by which transparent items are sorted.
bool WorldRenderer::Collect(const MeshRenderer& renderer, const Vec3& eye, Item& out) const {
    const auto names = MeshLibrary::Names();
    const auto it = std::find(names.begin(), names.end(), renderer.mesh);
    if (it == names.end()) return false;
    out.mesh = static_cast<int>(it - names.begin());
    // Read from the right: the mesh is scaled by size, moved to center, then placed by the
    // object's world matrix, so both are in the object's local units.
    const glm::mat4 model = ViewMath::WorldMatrix(renderer.transform()) * glm::translate(glm::mat4(1), renderer.center) *
                            glm::scale(glm::mat4(1), renderer.size);
    // The inverse transpose keeps normals at right angles to faces under uneven scale: with a
    // stretch of 2 in x, (1, 1, 0) becomes (0.5, 1, 0). The shader restores the length.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    std::copy_n(glm::value_ptr(model), 16, out.instance.model.begin());
    std::copy_n(glm::value_ptr(normal), 9, out.instance.normal.begin());
    const Color c = renderer.material().color;
    out.instance.color = {c.r, c.g, c.b, c.a};
    out.depth = glm::distance(Vec3(model[3]), eye);
    return true;
}

// Items also hold mesh and depth, so the instance parts are copied out to lie end to end, as the
// attribute stride expects.
void WorldRenderer::Upload(const Item* items, int count) {
    upload_.clear();
    for (int i = 0; i < count; ++i) upload_.push_back(items[i].instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Capacity is counted in instances of 29 * 4 = 116 bytes: 10 grow to 20 when 12 are needed.
    if (count > instanceCapacity_) {
        instanceCapacity_ = std::max(count, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_) * kInstanceFloats * 4, nullptr,
                     GL_STREAM_DRAW);
    }
    // Each run overwrites the last from the start; OpenGL behaves as if commands ran in order, so
    // earlier draws still see their own data.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count) * kInstanceFloats * 4, upload_.data());
}

// Runs of the same mesh, each one instanced draw.
void WorldRenderer::DrawItems(const std::vector<Item>& items) {
    // Meshes 0, 0, 2, 1, 1 make three draws of 2, 1 and 2 instances. Only neighbours are joined,
    // so the order of the list, which matters for transparent items, is kept.
    size_t i = 0;
    while (i < items.size()) {
        size_t j = i;
        while (j < items.size() && items[j].mesh == items[i].mesh) ++j;
        Upload(&items[i], static_cast<int>(j - i));
        const GpuMesh& m = meshes_[static_cast<size_t>(items[i].mesh)];
        glBindVertexArray(m.vao);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
        i = j;
    }
}

void WorldRenderer::Draw(const Scene& scene, int width, int height, const DebugDraw* debugLines) {
    glViewport(0, 0, width, height);
    const Camera* camera = FindCamera(scene);
    const Color clear = camera ? camera->clearColor : Color{0, 0, 0, 1};
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClearStencil(0);
    // glClear leaves the depth buffer alone while depth writing is off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The clear has happened by now, so without a camera the screen shows plain black; a zero
    // height would also break the aspect ratio below.
    if (!camera || width <= 0 || height <= 0) return;

    const Vec3 eye = camera->transform().position();
    const glm::mat4 viewProj = ViewMath::Projection(*camera, static_cast<float>(width) / static_cast<float>(height)) *
                               ViewMath::ViewMatrix(camera->transform());

    opaque_.clear();
    transparent_.clear();
    found_.clear();
    scene.FindObjectsByType(MeshRenderer::StaticType(), found_);
    Item item{};
    for (Component* c : found_) {
        if (!c->enabled()) continue;
        const auto& r = static_cast<const MeshRenderer&>(*c);
        if (!Collect(r, eye, item)) continue;
        (r.material().color.a < 0.999f ? transparent_ : opaque_).push_back(item);
    }
    // Sorted by mesh for long runs; the depth buffer settles what covers what among opaque meshes.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
    // Farthest first, as blending needs what lies behind to be there already.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    // Has to outlive light, which refers to it when the scene has no lighting of its own.
    const SceneLighting defaults;
    const SceneLighting* found = SceneLighting::Find(scene);
    const SceneLighting& light = found ? *found : defaults;
    const Vec3 toward = glm::normalize(light.lightDirection);

    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(meshProgram_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform1f(meshProgram_.Uniform("uOutlineWidth"), 0);
    glUniform2f(meshProgram_.Uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
    glUniform3f(meshProgram_.Uniform("uLightDirection"), toward.x, toward.y, toward.z);
    glUniform3f(meshProgram_.Uniform("uLightColor"), light.lightColor.r, light.lightColor.g, light.lightColor.b);
    glUniform3f(meshProgram_.Uniform("uAmbient"), light.ambientColor.r, light.ambientColor.g, light.ambientColor.b);
    glUniform1i(meshProgram_.Uniform("uFog"), light.fog ? 1 : 0);
    glUniform3f(meshProgram_.Uniform("uFogColor"), light.fogColor.r, light.fogColor.g, light.fogColor.b);
    glUniform2f(meshProgram_.Uniform("uFogRange"), light.fogStart, light.fogEnd);
    glUniform1i(meshProgram_.Uniform("uFlat"), 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the engine's space is left-handed
    glDisable(GL_BLEND);
    DrawItems(opaque_);

    DrawSprites(scene, viewProj);
    // Blending is off after DrawSprites, whether or not it drew.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes write no depth, so they neither hide each other nor count as cover for
    // the outlines that follow.
    glDepthMask(GL_FALSE);
    DrawItems(transparent_);
    glDepthMask(GL_TRUE);

    DrawOutlines(scene, eye);
    if (debugLines) DrawLines(*debugLines, viewProj);

    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
}

// Each outline: the object's meshes mark the stencil, then their hulls, pushed out by the
// width in pixels, are drawn in the outline colour around the mark. Mode picks the depth
// test of the hull: none (all), in view only, or behind something only.
void WorldRenderer::DrawOutlines(const Scene& scene, const Vec3& eye) {
    found_.clear();
    scene.FindObjectsByType(Outline::StaticType(), found_);
    if (found_.empty()) return;
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glUniform1i(meshProgram_.Uniform("uFlat"), 1);
    for (Component* c : found_) {
        auto& outline = static_cast<Outline&>(*c);
        if (!outline.enabled()) continue;
        outline.ClearRefresh();
        if (outline.outlineWidth() <= 0) continue;
        // parts_ is separate from found_, which this loop is still walking.
        parts_.clear();
        outline.gameObject().GetComponentsInChildren(MeshRenderer::StaticType(), parts_, false);
        outline_.clear();
        Item item{};
        for (Component* p : parts_)
            if (p->enabled() && Collect(static_cast<const MeshRenderer&>(*p), eye, item)) outline_.push_back(item);
        // Up to here no OpenGL state has changed in this round, so skipping needs no clean-up.
        if (outline_.empty()) continue;
        std::sort(outline_.begin(), outline_.end(), [](const Item& a, const Item& b) { return a.mesh < b.mesh; });

        // Cleared for each outline, or the marks of earlier objects would cut holes into this
        // one's.
        glClear(GL_STENCIL_BUFFER_BIT);
        // The mark: the whole silhouette, whatever covers it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glUniform1f(meshProgram_.Uniform("uOutlineWidth"), 0);
        DrawItems(outline_);

        // The hull, outside the mark.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Passes only where no 1 stands, which leaves the ring between the silhouette and the
        // pushed-out hull.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // GL_GREATER passes where something nearer has been drawn, the reverse of GL_LEQUAL, so
        // the last two modes split the ring between them.
        switch (outline.outlineMode()) {
            case OutlineMode::OutlineAll: glDisable(GL_DEPTH_TEST); break;
            case OutlineMode::OutlineVisible:
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LEQUAL);
                break;
            case OutlineMode::OutlineHidden:
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_GREATER);
                break;
        }
        glDisable(GL_CULL_FACE);
        const Color oc = outline.outlineColor();
        glUniform4f(meshProgram_.Uniform("uFlatColor"), oc.r, oc.g, oc.b, oc.a);
        glUniform1f(meshProgram_.Uniform("uOutlineWidth"), outline.outlineWidth());
        // The blend function is still the one Draw set for the transparent meshes.
        if (oc.a < 0.999f) glEnable(GL_BLEND);
        DrawItems(outline_);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
    }
    // The mode of the last outline decides what depth test is left, so the usual one is put back,
    // together with the uniforms that meshes are drawn with.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glUniform1f(meshProgram_.Uniform("uOutlineWidth"), 0);
    glUniform1i(meshProgram_.Uniform("uFlat"), 0);
    glDisable(GL_STENCIL_TEST);
}

void WorldRenderer::DrawLines(const DebugDraw& lines, const glm::mat4& viewProj) {
    if (lines.lines().empty()) return;
    lineData_.clear();
    // Two vertices of seven floats per line, so 3 lines give 42 floats and 6 vertices.
    for (const DebugDraw::Line& l : lines.lines())
        for (const Vec3& p : {l.from, l.to})
            for (float f : {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a}) lineData_.push_back(f);
    const int vertices = static_cast<int>(lineData_.size() / 7);
    lineProgram_.Use();
    glUniformMatrix4fv(lineProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    // Counted in vertices of 7 * 4 = 28 bytes, growing like the instance buffer.
    if (vertices > lineCapacity_) {
        lineCapacity_ = std::max(vertices, lineCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineCapacity_) * 7 * 4, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(lineData_.size() * sizeof(float)), lineData_.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);  // debug lines show through everything
    glDrawArrays(GL_LINES, 0, vertices);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    meshProgram_.Use();
}

}  // namespace engine
