#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ScratchPool.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Component;
class Scene;
}

namespace Quillet {

// A lookup rule attached to one injectable field. Each rule class says where the
// field's component is searched and raises a failure naming what is missing.
class InjectAttribute : public engine::FieldAttribute {
public:
    // The name of the rule's class, as the failure messages print it.
    virtual std::string ToString() const { return std::string(ruleName_); }
    // Fills `field` of `target` by this rule's lookup, or throws.
    virtual void Inject(engine::Object& target, const engine::InjectDecl& field) const = 0;

    // The element class of an array field, else the field's class.
    static const engine::TypeInfo& GetDependencyType(const engine::InjectDecl& field);

    // Searches the source's own object, whatever its active state: the first component
    // of the field's class, or all of them for an array field. True when anything was found.
    bool FindDependency(const engine::Component& source, const engine::InjectDecl& field,
                        std::vector<engine::Component*>& dependency) const;
    // The first source, in the given order, whose object yields something wins.
    bool TryGetDependency(std::span<engine::Component* const> sources, const engine::InjectDecl& field,
                          std::vector<engine::Component*>& dependency) const;
    bool TryGetDependency(const engine::Component& source, const engine::InjectDecl& field,
                          std::vector<engine::Component*>& dependency) const;

protected:
    explicit InjectAttribute(std::string_view ruleName) : ruleName_(ruleName) {}

    // Lists for the lookups, kept between injections: waking an object allocates nothing
    // once they have grown.
    using Found = engine::ScratchPool<engine::Component*>::Borrowed;
    static engine::ScratchPool<engine::Component*>& Scratch();

    [[noreturn]] void ThrowNotFoundException(const engine::InjectDecl& field, const std::string& src,
                                             const engine::Object& target) const;
    [[noreturn]] void ThrowAttributeInvalidException(const engine::Object& target) const;

    // The target as a component, or the invalid-target failure.
    engine::Component& RequireComponent(engine::Object& target) const;
    // Hands what was found to the field's setter: the first element, or the whole array.
    static void Store(engine::Object& target, const engine::InjectDecl& field,
                      std::span<engine::Component* const> found);

    // The scene searched for the target: a component's own, else the current engine's.
    static engine::Scene& SceneOf(const engine::Object& target);

    // Text forms used in the messages.
    static std::string DescribeTarget(const engine::Object& target);
    static std::string DescribeFieldType(const engine::InjectDecl& field);

private:
    std::string_view ruleName_;
};

}  // namespace Quillet
