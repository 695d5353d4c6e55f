/*
 * Loads controllers through one process-wide cache keyed by path, so repeated loads share the same
 * parsed state machine. A miss is checked, read and parsed by ControllerParser and only then
 * stored, so a failed load leaves nothing behind and the next call tries again. The field codec
 * puts the same loading behind scene files and turns controller errors into field errors.
 */
#include "engine/animation/ControllerLibrary.h"

#include <filesystem>
#include <map>

#include "engine/animation/ControllerError.h"
#include "engine/animation/ControllerParser.h"

namespace engine {
namespace {
struct LibraryState {
    std::string root = "assets/animators";
    std::map<std::string, Controller, std::less<>> cache;
};
LibraryState& State() {
    static LibraryState state;
    return state;
}

// The test for ".." is on plain text, so a name like "a..b" is refused as well.
bool Inside(const std::string& path) {
    return !path.empty() && path.front() != '/' && path.find('\\') == std::string::npos &&
           path.find("..") == std::string::npos;
}
}  // namespace

Controller ControllerLibrary::Load(const std::string& path) {
    LibraryState& s = State();
    if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
    const std::string file = (std::filesystem::path(s.root) / (path + ".json")).string();
    // The file name is built earlier only to appear in this message; nothing is read before the
    // check passes.
    if (!Inside(path)) throw ControllerError(file, "", "controller path \"" + path + "\" does not name a file below " + s.root);
    Controller controller = ControllerParser::Parse(ControllerParser::ReadFile(file), file, path);
    s.cache.emplace(path, controller);
    return controller;
}

void ControllerLibrary::SetRoot(const std::string& folder) {
    State().root = folder;
    State().cache.clear();
}

const std::string& ControllerLibrary::Root() { return State().root; }

void ControllerLibrary::ClearCache() { State().cache.clear(); }

void FieldCodec<Controller>::Load(Controller& controller, const Json& j, LoadContext&) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        controller = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("expected the path of an animator controller, found " + JsonTypeName(j));
    try {
        controller = ControllerLibrary::Load(j.get<std::string>());
    } catch (const ControllerError& e) {
        throw FieldError(e.what());
    }
}

}  // namespace engine
