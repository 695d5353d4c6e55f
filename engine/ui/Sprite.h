#pragma once
#include <string>

#include "engine/core/FieldCodec.h"

namespace engine {

// A picture, named by its resource path ("Icons/Coal"). The window turns the name into
// a texture; the widgets only carry it. Empty when unset.
struct Sprite {
    std::string name;

    bool valid() const { return !name.empty(); }
    explicit operator bool() const { return valid(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Scene files name a sprite by its path; null or "" is no sprite.
template <>
struct FieldCodec<Sprite> {
    static void Load(Sprite& sprite, const Json& j, LoadContext&);
    static void Store(const Sprite& sprite, Json& j, StoreContext&) { j = sprite ? Json(sprite.name) : Json(); }
};

}  // namespace engine
