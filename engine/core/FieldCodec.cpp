/*
 * Turns JSON values into field values and reports what does not fit. The other functions build
 * their FieldError text from JsonTypeName, and a colour goes through LoadFloats, which converts
 * each element with ToFloat.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <limits>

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

bool IntegerIn(const Json& j, long long lo, long long hi) {
    // Compared as unsigned, because 18446744073709551615 read as a long long would become -1 and
    // pass a range that includes -1.
    if (j.is_number_unsigned()) return hi >= 0 && j.get<unsigned long long>() <= static_cast<unsigned long long>(hi);
    if (!j.is_number_integer()) return false;
    const long long v = j.get<long long>();
    return v >= lo && v <= hi;
}

float ToFloat(const Json& j) {
    if (!j.is_number()) throw FieldError("expected a number, found " + JsonTypeName(j));
    const double v = j.get<double>();
    // Checked while still a double: 1e39 does not fit a float, and converting it would be
    // undefined behaviour.
    if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw FieldError(j.dump() + " is out of range for a 32-bit number");
    return static_cast<float>(v);
}

void LoadFloats(float* out, int count, const Json& j) {
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        throw FieldError("expected an array of " + std::to_string(count) + " numbers, found " + JsonTypeName(j));
    for (int i = 0; i < count; ++i) {
        try {
            out[i] = ToFloat(j[static_cast<size_t>(i)]);
        } catch (const FieldError& e) {
            // Adds the element's place: in [1, "x", 3] the error carries "/1", and an enclosing
            // vector codec puts its own index before that.
            throw FieldError(e.what(), "/" + std::to_string(i));
        }
    }
}

void FieldCodec<Color>::Load(Color& c, const Json& j, LoadContext&) {
    if (j.is_array() && j.size() == 3) {
        LoadFloats(&c.r, 3, j);
        // Three numbers leave alpha unwritten, so it is set to opaque here.
        c.a = 1;
        return;
    }
    if (!j.is_array() || j.size() != 4) throw FieldError("expected a colour [r, g, b] or [r, g, b, a], found " + JsonTypeName(j));
    LoadFloats(&c.r, 4, j);
}

}  // namespace engine
