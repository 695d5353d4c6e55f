/*
 * Answers questions about a class by walking its TypeInfo chain through base, and keeps the table
 * of registered classes by name. Lookups start at the derived class, so its entry hides a base's
 * of the same name. The registry works on one static table; Register also appends to the list that
 * Record sets up.
 */
#include "engine/core/TypeInfo.h"

#include <map>

#include "engine/core/Component.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldDecl* TypeInfo::FindField(const std::string& fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldDecl& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationDecl* TypeInfo::FindOperation(const std::string& operationName) const {
    // An entry without call is passed over, so a text operation of the same name does not hide one
    // further on.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const OperationDecl& op : t->operations)
            if (op.name == operationName && op.call) return &op;
    return nullptr;
}

const OperationDecl* TypeInfo::FindTextOperation(const std::string& operationName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const OperationDecl& op : t->operations)
            if (op.name == operationName && op.callWithText) return &op;
    return nullptr;
}

void TypeInfo::Validate(const Object& object) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& check : t->validators) check(object);
}

std::vector<const TypeInfo*> TypeInfo::RequiredComponents() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const TypeInfo*> out;
    // The chain was gathered derived first; walking it backwards puts the bases first. A class
    // required twice is listed twice.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& type : (*it)->required) out.push_back(&type());
    return out;
}

namespace {
std::map<std::string, const TypeInfo*>& Types() {
    // Built on first use, so classes may register during static initialisation in whatever order.
    static std::map<std::string, const TypeInfo*> types;
    return types;
}
std::vector<std::string>* recording = nullptr;
}  // namespace

void TypeRegistry::Register(const TypeInfo& type) {
    // A later type of the same name replaces the earlier one. Only the address is kept, so the
    // type must outlive its use here.
    Types()[type.name] = &type;
    if (recording) recording->push_back(type.name);
}

std::vector<std::string> TypeRegistry::Record(const std::function<void()>& registering) {
    std::vector<std::string> names;
    std::vector<std::string>* outer = recording;
    recording = &names;
    try {
        registering();
    } catch (...) {
        // Without this, recording would be left pointing at the destroyed names.
        recording = outer;
        throw;
    }
    recording = outer;
    // A nested Record hides the outer list while it runs, so its names are passed on here.
    if (outer) outer->insert(outer->end(), names.begin(), names.end());
    return names;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, type] : Types()) out.push_back(name);
    return out;
}

}  // namespace engine
