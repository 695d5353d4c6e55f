#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class Component;
class LoadContext;
class StoreContext;
using Json = nlohmann::json;

// Base of the attributes that a class attaches to one of its declared fields
// (the game's injection rules derive from it).
class FieldAttribute {
public:
    virtual ~FieldAttribute() = default;
};

// A field that scene and template files set, and that storing writes.
struct FieldDecl {
    std::string name;
    std::function<void(Object&, const Json&, LoadContext&)> load;
    std::function<void(const Object&, Json&, StoreContext&)> store;
};

// A field that an attribute fills with links to components.
struct InjectDecl {
    std::string name;
    // C, for a field of C or of C[]; asked for when needed, since two classes may link to each other.
    std::function<const TypeInfo&()> elementType;
    bool isArray = false;
    std::shared_ptr<const FieldAttribute> attribute;
    // Stores one reference (a span of one) or, for an array, all of them.
    std::function<void(Object&, std::span<Component* const>)> set;
};

// An operation that may be called by its name (delayed calls, UI bindings): without
// an argument (call), or with one text argument, such as a language name (callWithText).
struct OperationDecl {
    std::string name;
    std::function<void(Object&)> call;
    std::function<void(Object&, const std::string&)> callWithText;
};

// The one declaration of a class: read by the scene loader, the injector,
// the component registry and the delayed call by name.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract or plain classes
    std::vector<FieldDecl> fields;
    std::vector<InjectDecl> injects;
    std::vector<OperationDecl> operations;
    // Classes that an object carrying this one must also carry: adding this class adds
    // them first, when the object has none. Asked for when needed, like injected classes.
    std::vector<std::function<const TypeInfo&()>> required;
    // Checks of a loaded object's fields; each throws FieldError (with the field's
    // pointer) when the values cannot work together.
    std::vector<std::function<void(const Object&)>> validators;

    bool IsA(const TypeInfo& other) const;
    // Searches this class and then its bases.
    const FieldDecl* FindField(const std::string& fieldName) const;
    // The operation without an argument of that name; null when there is none.
    const OperationDecl* FindOperation(const std::string& operationName) const;
    // The operation with one text argument of that name; null when there is none.
    const OperationDecl* FindTextOperation(const std::string& operationName) const;
    // Runs the validators of this class and its bases.
    void Validate(const Object& object) const;
    // The classes this class and its bases require, in declaration order, bases first.
    std::vector<const TypeInfo*> RequiredComponents() const;
};

// Component classes by name, for the scene loader.
class TypeRegistry {
public:
    static void Register(const TypeInfo& type);
    static const TypeInfo* Find(const std::string& name);
    static std::vector<std::string> Names();
    // The names that `registering` registers, in its order, also those known before:
    // tells one module's classes from the rest of the registry.
    static std::vector<std::string> Record(const std::function<void()>& registering);
};

}  // namespace engine

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Put at the top of a class body: declares the class's one declaration.
// Define it in the .cpp with ENGINE_DEFINE_TYPE(Class, Base) { t.Field(...); ... }
#define ENGINE_TYPE(X)                                                          \
public:                                                                         \
    static const ::engine::TypeInfo& StaticType();                              \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
                                                                                \
private:                                                                        \
    friend class ::engine::TypeBuilder<X>;                                      \
    static void DeclareType(::engine::TypeBuilder<X>& t);
