#pragma once
// Writing a class's one declaration, in its .cpp:
//
//   ENGINE_DEFINE_TYPE(Lamp, Component) {
//       t.Field("brightness", &Lamp::brightness);
//       t.Inject("switchBoard", &Lamp::switchBoard, someRule);
//       t.Operation("TurnOn", &Lamp::TurnOn);
//       t.Requires<AudioSource>();  // adding a Lamp adds an AudioSource when the object has none
//   }
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A serialized field, loaded from and stored to scene files.
    template <class M>
    TypeBuilder& Field(const char* name, M T::*member) {
        info_.fields.push_back(FieldDecl{
            name,
            [member](Object& o, const Json& j, LoadContext& ctx) { FieldCodec<M>::Load(static_cast<T&>(o).*member, j, ctx); },
            [member](const Object& o, Json& j, StoreContext& ctx) {
                FieldCodec<M>::Store(static_cast<const T&>(o).*member, j, ctx);
            }});
        return *this;
    }

    // A serialized field whose value goes through the class's own setter.
    template <class M>
    TypeBuilder& Property(const char* name, M (T::*getter)() const, void (T::*setter)(M)) {
        info_.fields.push_back(FieldDecl{
            name,
            [setter](Object& o, const Json& j, LoadContext& ctx) {
                std::decay_t<M> v{};
                FieldCodec<std::decay_t<M>>::Load(v, j, ctx);
                (static_cast<T&>(o).*setter)(v);
            },
            [getter](const Object& o, Json& j, StoreContext& ctx) {
                FieldCodec<std::decay_t<M>>::Store((static_cast<const T&>(o).*getter)(), j, ctx);
            }});
        return *this;
    }

    // An injectable link field: C*, Ref<C> or a vector of them, with its rule.
    template <class C>
    TypeBuilder& Inject(const char* name, C* T::*member, std::shared_ptr<const FieldAttribute> rule) {
        info_.injects.push_back(InjectDecl{name, &C::StaticType, false, std::move(rule),
                                           [member](Object& o, std::span<Component* const> found) {
                                               static_cast<T&>(o).*member = found.empty() ? nullptr : static_cast<C*>(found[0]);
                                           }});
        return *this;
    }
    template <class C>
    TypeBuilder& Inject(const char* name, std::vector<C*> T::*member, std::shared_ptr<const FieldAttribute> rule) {
        info_.injects.push_back(InjectDecl{name, &C::StaticType, true, std::move(rule),
                                           [member](Object& o, std::span<Component* const> found) {
                                               auto& field = static_cast<T&>(o).*member;
                                               field.clear();
                                               for (Component* c : found) field.push_back(static_cast<C*>(c));
                                           }});
        return *this;
    }

    template <class C>
    TypeBuilder& Inject(const char* name, Ref<C> T::*member, std::shared_ptr<const FieldAttribute> rule) {
        info_.injects.push_back(InjectDecl{name, &C::StaticType, false, std::move(rule),
                                           [member](Object& o, std::span<Component* const> found) {
                                               static_cast<T&>(o).*member = found.empty() ? nullptr : static_cast<C*>(found[0]);
                                           }});
        return *this;
    }
    template <class C>
    TypeBuilder& Inject(const char* name, std::vector<Ref<C>> T::*member, std::shared_ptr<const FieldAttribute> rule) {
        info_.injects.push_back(InjectDecl{name, &C::StaticType, true, std::move(rule),
                                           [member](Object& o, std::span<Component* const> found) {
                                               auto& field = static_cast<T&>(o).*member;
                                               field.clear();
                                               for (Component* c : found) field.push_back(static_cast<C*>(c));
                                           }});
        return *this;
    }

    // An operation callable by name.
    TypeBuilder& Operation(const char* name, void (T::*fn)()) {
        info_.operations.push_back(OperationDecl{name, [fn](Object& o) { (static_cast<T&>(o).*fn)(); }, {}});
        return *this;
    }
    // An operation callable by name with one text argument.
    TypeBuilder& Operation(const char* name, void (T::*fn)(const std::string&)) {
        info_.operations.push_back(
            OperationDecl{name, {}, [fn](Object& o, const std::string& text) { (static_cast<T&>(o).*fn)(text); }});
        return *this;
    }

    // A class that every object carrying T also carries (added with T when missing).
    template <class C>
    TypeBuilder& Requires() {
        static_assert(std::is_base_of_v<Component, C>, "a required class is a component class");
        info_.required.push_back(&C::StaticType);
        return *this;
    }

    // A check of the loaded fields: throws FieldError naming the field when they cannot work.
    TypeBuilder& Validate(void (T::*check)() const) {
        info_.validators.push_back([check](const Object& o) { (static_cast<const T&>(o).*check)(); });
        return *this;
    }

    void Run() { T::DeclareType(*this); }  // the class's body of declarations

private:
    TypeInfo& info_;
};

template <class T>
TypeInfo MakeTypeInfo(const char* name, const TypeInfo* base) {
    TypeInfo info;
    info.name = name;
    info.base = base;
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    TypeBuilder<T> builder(info);
    builder.Run();
    return info;
}

}  // namespace engine

// Defines X's declaration; the braces that follow are its body, with `t` the builder.
#define ENGINE_DEFINE_TYPE_NAMED(X, Base, Name)                                                \
    const ::engine::TypeInfo& X::StaticType() {                                                \
        static const ::engine::TypeInfo info = ::engine::MakeTypeInfo<X>(Name, &Base::StaticType()); \
        return info;                                                                           \
    }                                                                                          \
    void X::DeclareType([[maybe_unused]] ::engine::TypeBuilder<X>& t)

#define ENGINE_DEFINE_TYPE(X, Base) ENGINE_DEFINE_TYPE_NAMED(X, Base, #X)

// A class at the root of its tree (no base declaration).
#define ENGINE_DEFINE_ROOT_TYPE(X, Name)                                                   \
    const ::engine::TypeInfo& X::StaticType() {                                           \
        static const ::engine::TypeInfo info = ::engine::MakeTypeInfo<X>(Name, nullptr);  \
        return info;                                                                      \
    }                                                                                     \
    void X::DeclareType([[maybe_unused]] ::engine::TypeBuilder<X>& t)
