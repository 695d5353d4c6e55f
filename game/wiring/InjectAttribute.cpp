/*
 * Carries the steps the lookup rules share: borrow a list, search a source object, then store the
 * match or throw. A rule's Inject picks the sources and can call FindDependency or
 * TryGetDependency, which fill the caller's list and report whether it holds anything. Store then
 * passes the result to the field's setter. The text helpers build failure messages that name the
 * rule, the field's class and the target.
 */
#include "game/wiring/InjectAttribute.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/wiring/Utils.h"

namespace Quillet {

namespace {
// Made with the program, not on the first injection (which may be an object's first waking
// in a frame). Lookups nest two deep (sources, then what they hold); a field finds a few.
engine::ScratchPool<engine::Component*> scratch = [] {
    engine::ScratchPool<engine::Component*> pool;
    pool.Reserve(2, 16);
    return pool;
}();
}  // namespace

engine::ScratchPool<engine::Component*>& InjectAttribute::Scratch() { return scratch; }

const engine::TypeInfo& InjectAttribute::GetDependencyType(const engine::InjectDecl& field) {
    // elementType is a callable; Injector rejects a declaration that lacks it before a rule gets
    // here.
    return field.elementType();
}

bool InjectAttribute::FindDependency(const engine::Component& source, const engine::InjectDecl& field,
                                     std::vector<engine::Component*>& dependency) const {
    const engine::TypeInfo& type = GetDependencyType(field);
    // Emptied first, so that the result speaks for this source alone and the same list can be
    // passed again for the next one.
    dependency.clear();
    if (field.isArray) {
        source.gameObject().GetComponents(type, dependency);
    } else if (engine::Component* c = source.gameObject().GetComponent(type)) {
        dependency.push_back(c);
    }
    return !dependency.empty();
}

// With sources null, A without a match, B with two and C with one, an array field gets B's two and
// C is not asked.
bool InjectAttribute::TryGetDependency(std::span<engine::Component* const> sources, const engine::InjectDecl& field,
                                       std::vector<engine::Component*>& dependency) const {
    for (const engine::Component* source : sources)
        if (source && FindDependency(*source, field, dependency)) return true;
    // Needed when sources is empty or all null: FindDependency has then not run and the caller's
    // old entries would remain.
    dependency.clear();
    return false;
}

bool InjectAttribute::TryGetDependency(const engine::Component& source, const engine::InjectDecl& field,
                                       std::vector<engine::Component*>& dependency) const {
    return FindDependency(source, field, dependency);
}

void InjectAttribute::ThrowNotFoundException(const engine::InjectDecl& field, const std::string& src,
                                             const engine::Object& target) const {
    throw std::runtime_error("[" + ToString() + "] Component of type " + DescribeFieldType(field) + " not found in " +
                             src + " for " + DescribeTarget(target));
}

void InjectAttribute::ThrowAttributeInvalidException(const engine::Object& target) const {
    throw std::runtime_error("Attribute [" + ToString() + "] is not valid for object " + DescribeTarget(target));
}

engine::Component& InjectAttribute::RequireComponent(engine::Object& target) const {
    auto* component = dynamic_cast<engine::Component*>(&target);
    if (!component) ThrowAttributeInvalidException(target);
    return *component;
}

void InjectAttribute::Store(engine::Object& target, const engine::InjectDecl& field,
                            std::span<engine::Component* const> found) {
    if (field.isArray) {
        // ConvertTo throws on a mistyped element before the setter runs, so the field is then left
        // unchanged.
        const std::vector<engine::Component*> array = Utils::ConvertTo(found, GetDependencyType(field));
        field.set(target, array);
    } else {
        // The setter gets a span of one element, or an empty one when nothing was found; first(1)
        // on an empty span would be undefined.
        field.set(target, found.first(found.empty() ? 0 : 1));
    }
}

engine::Scene& InjectAttribute::SceneOf(const engine::Object& target) {
    if (const auto* component = dynamic_cast<const engine::Component*>(&target)) return component->scene();
    return engine::Engine::Current().scene();
}

std::string InjectAttribute::DescribeTarget(const engine::Object& target) {
    if (const auto* component = dynamic_cast<const engine::Component*>(&target)) return component->Describe();
    return target.GetType().name;
}

std::string InjectAttribute::DescribeFieldType(const engine::InjectDecl& field) {
    return GetDependencyType(field).name + (field.isArray ? "[]" : "");
}

}  // namespace Quillet
