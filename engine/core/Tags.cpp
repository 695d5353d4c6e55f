/*
 * Keeps two process-wide sets: registered tags, which only grow, and current tags, which IsDefined
 * consults. Each registered tag is also current, since Register fills both sets and Remove skips
 * registered names.
 */
#include "engine/core/Tags.h"

#include <set>
#include <stdexcept>

namespace engine {
namespace {
// What Reset goes back to: the engine's tags and whatever was registered.
std::set<std::string>& RegisteredTags() {
    // Built on first call, so static initializers elsewhere can register tags.
    static std::set<std::string> tags = {Tags::kUntagged, Tags::kMainCamera};
    return tags;
}
std::set<std::string>& CurrentTags() {
    static std::set<std::string> tags = RegisteredTags();
    return tags;
}
}  // namespace

bool Tags::IsDefined(const std::string& tag) { return CurrentTags().count(tag) > 0; }

void Tags::Register(const std::string& tag) {
    if (tag.empty()) throw std::logic_error("a tag needs a name");
    RegisteredTags().insert(tag);
    CurrentTags().insert(tag);
}

bool Tags::IsRegistered(const std::string& tag) { return RegisteredTags().count(tag) > 0; }
void Tags::Define(const std::string& tag) { CurrentTags().insert(tag); }
void Tags::Remove(const std::string& tag) {
    if (!IsRegistered(tag)) CurrentTags().erase(tag);
}
// Drops tags that only Define added.
void Tags::Reset() { CurrentTags() = RegisteredTags(); }

}  // namespace engine
