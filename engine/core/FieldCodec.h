#pragma once
#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;

// A field value that cannot be read. `where` is a JSON pointer relative to the field's value.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what, std::string where = "")
        : std::runtime_error(what), where_(std::move(where)) {}
    const std::string& where() const { return where_; }

private:
    std::string where_;
};

// Resolves references while fields are loaded from a scene or template file.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // null JSON gives null; an unknown reference throws FieldError.
    virtual GameObject* ResolveObject(const Json& ref) = 0;
    virtual Component* ResolveComponent(const Json& ref, const TypeInfo& type) = 0;
    virtual Template ResolveTemplate(const Json& ref) = 0;
};

// Writes references while fields are stored.
class StoreContext {
public:
    virtual ~StoreContext() = default;
    virtual Json RefOf(const GameObject* object) = 0;
    virtual Json RefOf(const Component* component) = 0;
};

// How one field type is read from and written to JSON. Modules add specialisations
// for their own value types (audio clips, sprites).
template <class T, class = void>
struct FieldCodec;

std::string JsonTypeName(const Json& j);
// Whether j is an integer from lo to hi (JSON integers may be far larger than a field).
bool IntegerIn(const Json& j, long long lo, long long hi);
// A JSON number as a 32-bit float; throws FieldError when it is not a number or too large.
float ToFloat(const Json& j);

template <>
struct FieldCodec<bool> {
    static void Load(bool& v, const Json& j, LoadContext&) {
        if (!j.is_boolean()) throw FieldError("expected a boolean, found " + JsonTypeName(j));
        v = j.get<bool>();
    }
    static void Store(const bool& v, Json& j, StoreContext&) { j = v; }
};

template <>
struct FieldCodec<int> {
    static void Load(int& v, const Json& j, LoadContext&) {
        if (!j.is_number_integer()) throw FieldError("expected an integer, found " + JsonTypeName(j));
        if (!IntegerIn(j, INT_MIN, INT_MAX)) throw FieldError(j.dump() + " is out of range for an integer field");
        v = j.get<int>();
    }
    static void Store(const int& v, Json& j, StoreContext&) { j = v; }
};

template <>
struct FieldCodec<float> {
    static void Load(float& v, const Json& j, LoadContext&) { v = ToFloat(j); }
    static void Store(const float& v, Json& j, StoreContext&) { j = v; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& v, const Json& j, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected a string, found " + JsonTypeName(j));
        v = j.get<std::string>();
    }
    static void Store(const std::string& v, Json& j, StoreContext&) { j = v; }
};

void LoadFloats(float* out, int count, const Json& j);  // [a, b, ...] with exactly count numbers

template <>
struct FieldCodec<Vec2> {
    static void Load(Vec2& v, const Json& j, LoadContext&) { LoadFloats(&v.x, 2, j); }
    static void Store(const Vec2& v, Json& j, StoreContext&) { j = Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static void Load(Vec3& v, const Json& j, LoadContext&) { LoadFloats(&v.x, 3, j); }
    static void Store(const Vec3& v, Json& j, StoreContext&) { j = Json::array({v.x, v.y, v.z}); }
};

// Rotations are written as Euler angles in degrees: [x, y, z].
template <>
struct FieldCodec<Quat> {
    static void Load(Quat& v, const Json& j, LoadContext&) {
        Vec3 e;
        LoadFloats(&e.x, 3, j);
        v = FromEuler(e);
    }
    static void Store(const Quat& v, Json& j, StoreContext&) {
        Vec3 e = ToEuler(v);
        j = Json::array({e.x, e.y, e.z});
    }
};

// Colours are [r, g, b, a] or [r, g, b] (opaque).
template <>
struct FieldCodec<Color> {
    static void Load(Color& c, const Json& j, LoadContext&);
    static void Store(const Color& c, Json& j, StoreContext&) { j = Json::array({c.r, c.g, c.b, c.a}); }
};

template <>
struct FieldCodec<Template> {
    static void Load(Template& t, const Json& j, LoadContext& ctx) { t = ctx.ResolveTemplate(j); }
    static void Store(const Template& t, Json& j, StoreContext&) { j = t.path().empty() ? Json() : Json(t.path()); }
};

// Enumerations list their names with EnumNames<E>::names (index = value) and load from
// either the name or the number.
template <class E>
struct EnumNames;

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(E& v, const Json& j, LoadContext&) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            if (!IntegerIn(j, 0, static_cast<long long>(std::size(names)) - 1))
                throw FieldError("enumeration value " + j.dump() + " out of range");
            v = static_cast<E>(j.get<int>());
            return;
        }
        if (!j.is_string()) throw FieldError("expected an enumeration name, found " + JsonTypeName(j));
        const std::string s = j.get<std::string>();
        for (size_t i = 0; i < std::size(names); ++i)
            if (s == names[i]) {
                v = static_cast<E>(i);
                return;
            }
        throw FieldError("unknown enumeration name \"" + s + "\"");
    }
    static void Store(const E& v, Json& j, StoreContext&) { j = EnumNames<E>::names[static_cast<int>(v)]; }
};

template <>
struct FieldCodec<GameObject*> {
    static void Load(GameObject*& v, const Json& j, LoadContext& ctx) { v = ctx.ResolveObject(j); }
    static void Store(GameObject* const& v, Json& j, StoreContext& ctx) { j = ctx.RefOf(v); }
};

// A link to a component: the first component of the field's class on the referenced object.
template <class C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Load(C*& v, const Json& j, LoadContext& ctx) {
        v = static_cast<C*>(ctx.ResolveComponent(j, C::StaticType()));
    }
    static void Store(C* const& v, Json& j, StoreContext& ctx) { j = ctx.RefOf(static_cast<const Component*>(v)); }
};

// A link field is stored like the pointer it holds.
template <class C>
struct FieldCodec<Ref<C>> {
    static void Load(Ref<C>& v, const Json& j, LoadContext& ctx) {
        C* p = nullptr;
        FieldCodec<C*>::Load(p, j, ctx);
        v = p;
    }
    static void Store(const Ref<C>& v, Json& j, StoreContext& ctx) {
        C* const p = v.get();
        FieldCodec<C*>::Store(p, j, ctx);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected an array, found " + JsonTypeName(j));
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Load(out[i], j[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError(e.what(), "/" + std::to_string(i) + e.where());
            }
        }
        v = std::move(out);
    }
    static void Store(const std::vector<T>& v, Json& j, StoreContext& ctx) {
        j = Json::array();
        for (const T& e : v) {
            Json item;
            FieldCodec<T>::Store(e, item, ctx);
            j.push_back(std::move(item));
        }
    }
};

// A value with store hooks and a `values` list (a hash set stored as a list):
// stored as {"values": [...]}, with the hooks around storing and loading.
template <class T>
concept StoredThroughValues = requires(T t) {
    t.values;
    t.OnBeforeStore();
    t.OnAfterLoad();
};

template <StoredThroughValues T>
struct FieldCodec<T> {
    using List = decltype(T::values);
    static void Load(T& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object() || !j.contains("values"))
            throw FieldError("expected an object with \"values\", found " + JsonTypeName(j));
        try {
            FieldCodec<List>::Load(v.values, j["values"], ctx);
        } catch (const FieldError& e) {
            throw FieldError(e.what(), "/values" + e.where());
        }
        v.OnAfterLoad();
    }
    static void Store(const T& v, Json& j, StoreContext& ctx) {
        T& mut = const_cast<T&>(v);  // the hook brings `values` up to date
        mut.OnBeforeStore();
        j = Json::object();
        FieldCodec<List>::Store(v.values, j["values"], ctx);
    }
};

}  // namespace engine
