/*
 * Reads a sprite field from scene JSON: null clears it, a string becomes its name, anything else
 * throws.
 */
#include "engine/ui/Sprite.h"

namespace engine {

void FieldCodec<Sprite>::Load(Sprite& sprite, const Json& j, LoadContext&) {
    if (j.is_null()) {
        sprite = {};
        return;
    }
    if (!j.is_string()) throw FieldError("expected the path of a sprite, found " + JsonTypeName(j));
    sprite = Sprite{j.get<std::string>()};
}

}  // namespace engine
