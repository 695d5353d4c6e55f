#include "engine/core/FieldCodec.h"

namespace engine {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

void LoadFloats(float* out, int count, const Json& j) {
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        throw FieldError("expected an array of " + std::to_string(count) + " numbers, found " + JsonTypeName(j));
    for (int i = 0; i < count; ++i) {
        if (!j[static_cast<size_t>(i)].is_number())
            throw FieldError("expected a number, found " + JsonTypeName(j[static_cast<size_t>(i)]), "/" + std::to_string(i));
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
}

void FieldCodec<Color>::Load(Color& c, const Json& j, LoadContext&) {
    if (j.is_array() && j.size() == 3) {
        LoadFloats(&c.r, 3, j);
        c.a = 1;
        return;
    }
    if (!j.is_array() || j.size() != 4) throw FieldError("expected a colour [r, g, b] or [r, g, b, a], found " + JsonTypeName(j));
    LoadFloats(&c.r, 4, j);
}

}  // namespace engine
