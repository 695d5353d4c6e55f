#pragma once
#include <string>
#include <vector>

namespace engine {

// " (did you mean "Attack"?)" when one of `known` differs from `name` only in case or by
// at most two letters; otherwise " (known: a, b, c)" for a short list, or "" .
std::string NameSuggestion(const std::string& name, const std::vector<std::string>& known);

}  // namespace engine
