#include "engine/scene/Resources.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {
struct ResourceState {
    std::string root = "assets/resources";
    std::map<std::string, std::shared_ptr<const TemplateData>> cache;
};
ResourceState& State() {
    static ResourceState state;
    return state;
}
}  // namespace

void Resources::SetRoot(const std::string& folder) {
    State().root = folder;
    State().cache.clear();
}

const std::string& Resources::Root() { return State().root; }

Template Resources::Load(const std::string& path) {
    ResourceState& s = State();
    if (auto it = s.cache.find(path); it != s.cache.end()) return Template(it->second);
    // Resource paths name files below the root only.
    // A NUL would end the name early when the file is opened: "A\0B" would load "A".
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/' || path.find('\0') != std::string::npos)
        return {};
    std::filesystem::path file = std::filesystem::path(s.root) / (path + ".json");
    std::error_code ec;  // a name the system cannot look up (too long) names no file either
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    auto data = std::make_shared<TemplateData>();
    data->path = path;
    data->source = file.string();
    data->root = SceneLoader::ParseFile(data->source);
    s.cache[path] = data;
    // Cached before it is checked, so that a template that names itself does not loop.
    try {
        SceneLoader::ValidateTemplate(*data);
    } catch (...) {
        s.cache.erase(path);
        throw;
    }
    return Template(data);
}

void Resources::ClearCache() { State().cache.clear(); }

}  // namespace engine
