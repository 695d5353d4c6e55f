#pragma once
#include <functional>
#include <map>
#include <string>

struct SDL_Surface;

namespace engine {

// The textures of sprites, read once each from PNG files below a folder ("Icons/Coal" is
// Icons/Coal.png). One that is missing, unreadable or named outside the folder is logged as
// an error once and has no texture. Needs a current OpenGL context for its whole life.
class SpriteTextures {
public:
    struct Texture {
        unsigned id = 0;  // 0: none
        int width = 0, height = 0;
    };

    explicit SpriteTextures(std::string folder) : folder_(std::move(folder)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Null when the sprite has no picture.
    const Texture* Find(const std::string& name);

    // An RGBA texture of these pixels (rows top down), linear filtered, clamped.
    static Texture Make(int width, int height, const unsigned char* rgba);
    // The same from any SDL surface.
    static Texture Upload(SDL_Surface* surface);

private:
    std::string folder_;
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace engine
