/*
 * Loads PNG pictures from below one folder when first asked for and keeps them as GL textures by
 * name. A new name becomes a file path, then an SDL surface, then packed RGBA rows, then a
 * texture; later lookups get the stored entry. Loading and destruction both make GL calls, so both
 * need the context current.
 */
#include "engine/render/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A sprite's file: below the folder, never outside it.
std::filesystem::path SpriteFile(const std::string& folder, const std::string& name) {
    // Normalising first moves a ".." that still climbs to the front: "a/../b" becomes "b.png" and
    // passes, while "a/../../b" becomes "../b.png" and gives an empty path.
    const std::filesystem::path relative = std::filesystem::path(name + ".png").lexically_normal();
    if (name.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    return std::filesystem::path(folder) / relative;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [name, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
}

SpriteTextures::Texture SpriteTextures::Make(int width, int height, const unsigned char* rgba) {
    Texture t{0, width, height};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

SpriteTextures::Texture SpriteTextures::Upload(SDL_Surface* surface) {
    // On a little-endian machine this packed format lies in memory as R, G, B, A, the byte order
    // that Make tells GL to expect.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    // A surface's pitch may be larger than its width times 4, so rows are copied without padding:
    // a width of 3 gives 12 bytes a row.
    std::vector<unsigned char> rows(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rgba->w * 4, rows.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    const Texture t = Make(rgba->w, rgba->h, rows.data());
    SDL_FreeSurface(rgba);
    return t;
}

const SpriteTextures::Texture* SpriteTextures::Find(const std::string& name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        Texture t;
        const std::filesystem::path file = SpriteFile(folder_, name);
        if (file.empty()) {
            Log::Error("sprite \"" + name + "\": the path leaves the sprite folder " + folder_);
        } else if (SDL_Surface* surface = IMG_Load(file.string().c_str())) {
            t = Upload(surface);
            SDL_FreeSurface(surface);
        } else if (!std::filesystem::exists(file)) {
            Log::Error("sprite \"" + name + "\": no file " + file.string());
        } else {
            Log::Error("sprite \"" + name + "\": cannot read " + file.string() + ": " + IMG_GetError());
        }
        // Failures are stored too, with id 0, so a bad name is not loaded again on later lookups,
        // which return null.
        it = textures_.emplace(name, t).first;
    }
    return it->second.id ? &it->second : nullptr;
}

}  // namespace engine
