/*
 * Words the errors of scene loading: lists of names, hints for an unknown component type, field or
 * key, and the file a template path stands for. The helpers return plain text or a found key, and
 * the caller adds the file and place. CheckKeys joins the steps itself: it looks for an unknown
 * key, words the problem and throws.
 */
#include "engine/scene/SceneMessages.h"

#include <cctype>
#include <filesystem>

#include "engine/core/JsonPointer.h"
#include "engine/scene/FieldOrder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneError.h"

namespace engine {
namespace {

using json_pointer::Child;
using json_pointer::Quoted;

std::string Lower(std::string s) {
    // The cast keeps bytes above 127 from reaching std::tolower as negative values, for which its
    // behaviour is undefined.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Longer lists than this are not printed in messages.
constexpr size_t kListedNames = 12;

}  // namespace

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string UnknownTypeProblem(const std::string& name) {
    std::string problem = "unknown component type " + Quoted(name);
    const std::vector<std::string> names = TypeRegistry::Names();
    // A name that differs only in case, such as "camera" for a registered "Camera", gets that one
    // suggestion instead of a list.
    for (const std::string& n : names)
        if (Lower(n) == Lower(name)) return problem + " (did you mean " + Quoted(n) + "?)";
    if (names.empty()) return problem + " (no component classes are registered)";
    if (names.size() <= kListedNames) return problem + " (known: " + JoinNames(names) + ")";
    return problem + " (" + std::to_string(names.size()) + " classes are registered)";
}

std::string UnknownFieldProblem(const TypeInfo& type, const std::string& field) {
    std::string problem = "class " + type.name + " has no field " + Quoted(field);
    std::vector<std::string> names;
    for (const FieldDecl* f : FieldOrder(type)) names.push_back(f->name);
    if (names.empty()) return problem + " (it has no fields)";
    if (names.size() <= kListedNames) return problem + " (its fields: " + JoinNames(names) + ")";
    return problem;
}

std::string TemplateFile(const std::string& path) {
    // A path "props/crate" gives props/crate.json under the resource root.
    return (std::filesystem::path(Resources::Root()) / (path + ".json")).string();
}

const std::string* UnknownKey(const Json& j, const std::set<std::string>& allowed) {
    // j must be an object, since other values have no keys. The result points into j and is valid
    // only while j is unchanged.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed.count(it.key())) return &it.key();
    return nullptr;
}

std::string UnknownKeyProblem(const std::string& key, const std::set<std::string>& allowed, const char* what) {
    std::vector<std::string> names(allowed.begin(), allowed.end());
    return "unknown key " + Quoted(key) + " in " + what + " (expected: " + JoinNames(names) + ")";
}

void CheckKeys(const Json& j, const std::set<std::string>& allowed, const std::string& pointer, const std::string& source,
               const char* what) {
    if (const std::string* key = UnknownKey(j, allowed)) throw SceneError(source, Child(pointer, *key), UnknownKeyProblem(*key, allowed, what));
}

}  // namespace engine
