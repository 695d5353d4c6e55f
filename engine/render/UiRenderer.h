#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"
#include "engine/render/SpriteTextures.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Component;
class GameObject;
class Scene;
class TextLabel;
class UiPointer;

// Draws the overlay canvases over the world: images (colour, sprite, fill amount), text
// labels, buttons, toggles and sliders in their states, joysticks, UI outlines, all under
// their canvas groups' alpha, in tree order (later on top). Also the frame-time readout
// and a pointer for a locked cursor.
//
// Text is set in one TrueType font at the size it has on the screen, centred on its
// rectangle, and wrapped at the width of its rectangle or of its parent's, the wider (labels
// are often left at the default size inside a panel), but never below a third of the screen
// nor beyond it; a label's text is drawn again only when its text, size or wrap width changes. An image whose sprite has no picture
// (see SpriteTextures) is drawn in its plain colour.
//
// Needs a current OpenGL 3.3 core context for its whole life.
class UiRenderer {
public:
    // Throws std::runtime_error naming the font file when it cannot be read.
    UiRenderer(const std::string& fontPath, SpriteTextures& sprites);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const Scene& scene, int width, int height, const UiPointer* pointer);
    void DrawReadout(std::string_view text);  // top left, after Draw
    void DrawPointer(Vec2 screenPoint);       // after Draw

    // Forgets the textures of a scene's labels (their objects are going).
    void ForgetLabels() { ForgetTexts(); }

private:
    using Texture = SpriteTextures::Texture;
    struct Text {
        std::string text;
        int pixels = 0;
        int wrap = 0;
        Texture texture;
        int drawnAt = 0;  // frame
    };
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };

    void Walk(const GameObject& object, const UiPointer* pointer, float scale);
    void DrawWidget(const GameObject& object, const UiPointer* pointer, float scale);
    void DrawLabel(const TextLabel& label, Vec2 min, Vec2 size, float alpha, float scale);
    int WrapWidth(const TextLabel& label, float rectWidth) const;
    void Quad(Vec2 min, Vec2 size, Color color, unsigned texture, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    void Border(Vec2 min, Vec2 size, float width, Color color);
    void Flush();
    const Texture& TextTexture(const void* key, std::string_view text, int pixels, int wrap);
    TTF_Font* FontAt(int pixels);
    void ForgetTexts();
    void ForgetUnusedTexts();

    std::string fontPath_;
    SpriteTextures& sprites_;
    GlProgram program_;
    unsigned vao_ = 0, vbo_ = 0;
    int capacity_ = 0;
    unsigned white_ = 0, circle_ = 0, boundTexture_ = 0;
    int width_ = 0, height_ = 0;
    int frame_ = 0;
    std::vector<Vertex> vertices_;
    std::map<int, TTF_Font*> fonts_;  // by pixel size
    std::unordered_map<const void*, Text> texts_;
    std::vector<Component*> canvases_;
};

}  // namespace engine
