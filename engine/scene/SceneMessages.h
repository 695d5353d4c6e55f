#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

// Parts of the scene loader's messages.
std::string JoinNames(const std::vector<std::string>& names);
std::string UnknownTypeProblem(const std::string& name);  // with "did you mean" where it helps
std::string UnknownFieldProblem(const TypeInfo& type, const std::string& field);
std::string TemplateFile(const std::string& path);  // where a resource path is looked for

// The first key of the object j that `allowed` lacks; null when there is none.
const std::string* UnknownKey(const Json& j, const std::set<std::string>& allowed);
std::string UnknownKeyProblem(const std::string& key, const std::set<std::string>& allowed, const char* what);
// Throws SceneError at pointer/key for the first key of j that is not allowed.
void CheckKeys(const Json& j, const std::set<std::string>& allowed, const std::string& pointer, const std::string& source,
               const char* what);

}  // namespace engine
