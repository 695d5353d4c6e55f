/*
 * Turns the overlay interface of a scene into textured, coloured rectangles in screen pixels, with
 * y running up from the bottom edge. Draw sets the OpenGL state and walks the canvases' object
 * trees; widgets call Quad, which queues vertices until the texture changes or the drawing ends,
 * when Flush sends them in one draw call. Text is rendered into textures kept per label and
 * dropped once they go unused. DrawReadout and DrawPointer use the projection, blending and screen
 * height left by the last Draw, so they must follow it.
 */
#include "engine/render/UiRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPointer.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() { gl_Position = uProjection * vec4(aPos, 0.0, 1.0); vUv = aUv; vColor = aColor; }
)";

// Texture times vertex colour serves everything: white text takes its label's colour, and the
// one-texel white texture gives a plain rectangle.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

constexpr int kCircleSize = 64;
// Both the interval between sweeps of the text cache and the age limit in a sweep: a text last
// drawn in frame 299 goes in frame 600, one last drawn in frame 300 only in frame 900.
constexpr int kPruneEvery = 300;  // frames

// How a selectable widget is tinted: held down darker, not interactable faded.
Color StateTint(Color c, bool interactable, bool held) {
    // Not interactable wins over held; an alpha of 0.85 becomes 0.425.
    if (!interactable) return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.5f};
    if (held) return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
    return c;
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

UiRenderer::UiRenderer(const std::string& fontPath, SpriteTextures& sprites)
    : fontPath_(fontPath), sprites_(sprites), program_("screen", kVertex, kFragment) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 16);
    if (!probe) {
        // The destructor does not run when a constructor throws, so the library is shut down here,
        // after its error text has been copied.
        const std::string message = "cannot read the font " + fontPath + ": " + TTF_GetError();
        TTF_Quit();
        throw std::runtime_error(message);
    }
    fonts_[16] = probe;

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // A Vertex is eight floats, 32 bytes: position at byte 0, texture coordinates at byte 8,
    // colour at byte 16. The vertex array remembers this layout together with vbo_.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(4 * sizeof(float)));
    glBindVertexArray(0);

    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = SpriteTextures::Make(1, 1, white).id;
    // A soft-edged disc, for the joystick.
    std::vector<unsigned char> disc(kCircleSize * kCircleSize * 4);
    for (int y = 0; y < kCircleSize; ++y)
        for (int x = 0; x < kCircleSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kCircleSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kCircleSize * 2 - 1;
            // The distance to the rim in texels, cut to 0..1, is the alpha, so the edge fades over
            // one texel: at a radius of 0.984375 it is 0.5, stored as 127.
            const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * kCircleSize * 0.5f, 0.0f, 1.0f);
            unsigned char* p = &disc[static_cast<size_t>((y * kCircleSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(edge * 255);
        }
    circle_ = SpriteTextures::Make(kCircleSize, kCircleSize, disc.data()).id;
    vertices_.reserve(1024);
}

UiRenderer::~UiRenderer() {
    ForgetTexts();
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &circle_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* UiRenderer::FontAt(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels);
    fonts_[pixels] = font;  // null stays null: the file went since it was first read
    return font;
}

// Renders a key's text anew only when text, size or wrap width differ from what the entry holds.
// The key is an address: should a new label take an old one's place in memory, the comparison
// still gives it the right text. The reference points into texts_ and holds until the entry is
// erased; id is 0 when there is nothing to draw.
const UiRenderer::Texture& UiRenderer::TextTexture(const void* key, std::string_view text, int pixels, int wrap) {
    Text& entry = texts_[key];
    // Stamped on a hit too, or ForgetUnusedTexts would drop labels whose text stays the same.
    entry.drawnAt = frame_;
    if (entry.texture.id && entry.pixels == pixels && entry.wrap == wrap && entry.text == text) return entry.texture;
    if (entry.texture.id) glDeleteTextures(1, &entry.texture.id);
    entry.texture = {};
    // The next call compares with this copy, which also ends in a zero byte, as SDL_ttf needs and
    // a string_view does not promise.
    entry.text.assign(text);
    entry.pixels = pixels;
    entry.wrap = wrap;
    TTF_Font* font = FontAt(pixels);
    if (!font || text.empty()) return entry.texture;
    // 0: at new lines only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrap, 0)));
    if (!surface) return entry.texture;
    entry.texture = SpriteTextures::Upload(surface);
    SDL_FreeSurface(surface);
    return entry.texture;
}

// The entries are keyed by address, which means nothing once the labels are gone. The readout's
// entry goes too and is rendered again at its next call.
void UiRenderer::ForgetTexts() {
    for (auto& [key, t] : texts_)
        if (t.texture.id) glDeleteTextures(1, &t.texture.id);
    texts_.clear();
}

// Labels that went (notifications come and go) give their textures back now and then.
void UiRenderer::ForgetUnusedTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.drawnAt > kPruneEvery) {
            if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Queues a rectangle as two triangles, min being its bottom left corner. Rectangles are drawn in
// the order of the calls, so later ones cover earlier ones; one with no area or no alpha is
// dropped before it can break a batch.
void UiRenderer::Quad(Vec2 min, Vec2 size, Color c, unsigned texture, Vec2 uvMin, Vec2 uvMax) {
    if (c.a <= 0 || size.x <= 0 || size.y <= 0) return;
    if (texture != boundTexture_) {
        // The queued vertices belong to the old texture, which Flush reads from boundTexture_, so
        // they go out before it changes.
        Flush();
        boundTexture_ = texture;
    }
    const Vec2 max = min + size;
    // v runs top down in the textures.
    const Vertex quad[6] = {
        {min.x, min.y, uvMin.x, uvMax.y, c.r, c.g, c.b, c.a}, {max.x, min.y, uvMax.x, uvMax.y, c.r, c.g, c.b, c.a},
        {max.x, max.y, uvMax.x, uvMin.y, c.r, c.g, c.b, c.a}, {min.x, min.y, uvMin.x, uvMax.y, c.r, c.g, c.b, c.a},
        {max.x, max.y, uvMax.x, uvMin.y, c.r, c.g, c.b, c.a}, {min.x, max.y, uvMin.x, uvMin.y, c.r, c.g, c.b, c.a},
    };
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
}

// Four strips outside the rectangle. The horizontal ones take the corners and the upright ones
// stop short, so a translucent colour does not overlap itself: 100 by 40 with width 2 gives two
// strips of 104 by 2 and two of 2 by 40.
void UiRenderer::Border(Vec2 min, Vec2 size, float w, Color c) {
    Quad({min.x - w, min.y - w}, {size.x + 2 * w, w}, c, white_);
    Quad({min.x - w, min.y + size.y}, {size.x + 2 * w, w}, c, white_);
    Quad({min.x - w, min.y}, {w, size.y}, c, white_);
    Quad({min.x + size.x, min.y}, {w, size.y}, c, white_);
}

void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    const int count = static_cast<int>(vertices_.size());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // capacity_ counts vertices and at least doubles when it is too small: from 1500, a batch of
    // 1600 makes it 3000.
    if (count > capacity_) {
        capacity_ = std::max(count, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * static_cast<int>(sizeof(Vertex))), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * static_cast<int>(sizeof(Vertex))),
                    vertices_.data());
    // Bound only now, since making a text texture between two quads may have bound another.
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    glDrawArrays(GL_TRIANGLES, 0, count);
    vertices_.clear();
}

// A label 100 wide in a 300 wide panel on a 1200 wide screen gets 300, raised to the lower limit
// of 400; one whose parent has no RectTransform gets 1200, cut to 1140. The upper limit of at
// least 1 stays above the lower one even at a screen width of 0, as std::clamp requires.
int UiRenderer::WrapWidth(const TextLabel& label, float rectWidth) const {
    const float screen = static_cast<float>(width_);
    float width = screen;  // on the canvas itself: the screen's
    if (const Transform* parent = label.transform().parent())
        if (const auto* rect = parent->gameObject().GetComponent<RectTransform>())
            width = std::max(rectWidth, rect->screenRect().size.x);
    // A word or two always fits on a line; nothing runs off the screen.
    return static_cast<int>(std::clamp(width, screen / 3, std::max(screen * 0.95f, 1.0f)));
}

void UiRenderer::DrawLabel(const TextLabel& label, Vec2 min, Vec2 size, float alpha, float scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize() * scale)));
    const Texture& t = TextTexture(&label, label.text(), pixels, WrapWidth(label, size.x));
    if (!t.id) return;
    // Centred on its rectangle; text larger than the rectangle overflows it.
    const Vec2 textSize{static_cast<float>(t.width), static_cast<float>(t.height)};
    // Whole pixels keep the linear filter from blurring the letters: 40.5 becomes 40.
    const Vec2 at = glm::floor(min + (size - textSize) * 0.5f);
    Quad(at, textSize, WithAlpha(label.color(), alpha), t.id);
}

// Draws the parts of one object from back to front: image or button face, slider, toggle,
// joystick, label, outline. Returning early skips only this object; Walk still goes on to its
// children.
void UiRenderer::DrawWidget(const GameObject& g, const UiPointer* pointer, float scale) {
    const auto* rect = g.GetComponent<RectTransform>();
    if (!rect) return;
    const auto [min, size] = rect->screenRect();
    const float alpha = CanvasGroup::CombinedAlpha(g);
    if (alpha <= 0) return;
    const bool held = pointer && pointer->IsHeld(g);
    const auto* selectable = g.GetComponent<Selectable>();
    // A disabled selectable is not faded; only an enabled one that is not interactable is.
    const bool interactable = !selectable || !selectable->enabled() || selectable->IsInteractable();

    const auto* image = g.GetComponent<Image>();
    if (image && image->enabled()) {
        const Texture* sprite = image->sprite() ? sprites_.Find(image->sprite().name) : nullptr;
        // Rectangle and texture range shrink together, so the picture is cut, not squeezed: 0.25
        // of a 200 wide image shows its left quarter, 50 wide.
        const float fill = image->fillAmount();
        // Filled from the left.
        Quad(min, {size.x * fill, size.y}, WithAlpha(StateTint(image->color(), interactable, held), alpha),
             sprite ? sprite->id : white_, {0, 0}, {fill, 1});
    } else if (const auto* button = g.GetComponent<Button>(); button && button->enabled()) {
        Quad(min, size, WithAlpha(StateTint({0.2f, 0.22f, 0.25f, 0.85f}, interactable, held), alpha), white_);
    }
    if (const auto* slider = g.GetComponent<Slider>(); slider && slider->enabled()) {
        Quad(min, size, WithAlpha({0.1f, 0.1f, 0.1f, 0.6f}, alpha), white_);
        // A 200 by 20 slider has an inset of 3 and an inner area of 194 by 14; at a value of 0.5
        // the bar is 97 wide.
        const float inset = std::min(size.x, size.y) * 0.15f;
        const Vec2 inner = size - Vec2(2 * inset);
        Quad(min + Vec2(inset), {inner.x * slider->normalizedValue(), inner.y},
             WithAlpha(StateTint({0.95f, 0.6f, 0.15f, 1}, interactable, false), alpha), white_);
    }
    if (const auto* toggle = g.GetComponent<Toggle>(); toggle && toggle->enabled()) {
        const float box = std::min(size.x, size.y);
        const Vec2 boxMin{min.x, min.y + (size.y - box) * 0.5f};
        if (!image) Quad(boxMin, {box, box}, WithAlpha(StateTint({0.9f, 0.9f, 0.9f, 1}, interactable, held), alpha), white_);
        if (toggle->isOn())
            Quad(boxMin + Vec2(box * 0.25f), Vec2(box * 0.5f), WithAlpha({0.15f, 0.55f, 0.2f, 1}, alpha), white_);
    }
    if (const auto* stick = g.GetComponent<Joystick>(); stick && stick->enabled()) {
        Quad(min, size, WithAlpha({1, 1, 1, 0.25f}, alpha), circle_);
        const Vec2 knob = size * 0.4f;
        // At a Direction of (1, 0) the knob's centre lies on the right rim, so a 40 wide knob on a
        // 100 wide stick reaches 20 beyond it.
        const Vec2 centre = min + size * 0.5f + stick->Direction() * size * 0.5f;
        Quad(centre - knob * 0.5f, knob, WithAlpha({1, 1, 1, 0.7f}, alpha), circle_);
    }
    if (const auto* label = g.GetComponent<TextLabel>(); label && label->enabled())
        DrawLabel(*label, min, size, alpha, scale);
    if (const auto* outline = g.GetComponent<Outline>(); outline && outline->enabled() && outline->outlineWidth() > 0)
        Border(min, size, outline->outlineWidth() * scale, WithAlpha(outline->outlineColor(), alpha));
}

// Parents go before children, so children lie on top; an inactive object hides its whole subtree.
void UiRenderer::Walk(const GameObject& g, const UiPointer* pointer, float scale) {
    if (!g.activeSelf()) return;
    DrawWidget(g, pointer, scale);
    for (const Transform* child : g.transform().children()) Walk(child->gameObject(), pointer, scale);
}

void UiRenderer::Draw(const Scene& scene, int width, int height, const UiPointer* pointer) {
    width_ = width;
    height_ = height;
    ++frame_;
    if (frame_ % kPruneEvery == 0) ForgetUnusedTexts();
    program_.Use();
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Each public drawing call ends in a Flush, so nothing is queued under another texture here.
    boundTexture_ = white_;

    canvases_.clear();
    scene.FindObjectsByType(Canvas::StaticType(), canvases_);
    for (Component* c : canvases_) {
        const auto& canvas = static_cast<const Canvas&>(*c);
        if (!canvas.enabled() || canvas.renderMode != CanvasRenderMode::ScreenSpaceOverlay) continue;
        const Transform* parent = canvas.transform().parent();
        if (parent && Canvas::Of(parent->gameObject())) continue;  // drawn with its outer canvas
        // The absolute value keeps text and outline sizes positive on a canvas flipped in y.
        Walk(canvas.gameObject(), pointer, std::abs(canvas.transform().lossyScale().y));
    }
    Flush();
}

void UiRenderer::DrawReadout(std::string_view text) {
    program_.Use();
    glBindVertexArray(vao_);
    // Keyed by this, an address no label can have; a wrap of 0 breaks at new lines only.
    const Texture& t = TextTexture(this, text, 18, 0);
    if (!t.id) return;
    const Vec2 size{static_cast<float>(t.width), static_cast<float>(t.height)};
    // With y running up, a 20 high text on a 720 high screen starts at 692, which leaves 8 above
    // it.
    const Vec2 at{8, static_cast<float>(height_) - 8 - size.y};
    Quad(at - Vec2(4), size + Vec2(8), {0, 0, 0, 0.6f}, white_);
    Quad(at, size, {1, 1, 0.6f, 1}, t.id);
    Flush();
}

void UiRenderer::DrawPointer(Vec2 p) {
    program_.Use();
    glBindVertexArray(vao_);
    // The dark disc reaches 3 pixels beyond the light one, so the pointer stands out on bright and
    // dark ground alike.
    Quad(p - Vec2(7), Vec2(14), {0, 0, 0, 0.6f}, circle_);
    Quad(p - Vec2(4), Vec2(8), {1, 1, 1, 0.9f}, circle_);
    Flush();
}

}  // namespace engine
