#pragma once
#include <string>

namespace engine {

// The process-wide set of tag names an object may carry. The engine defines the two it uses
// itself; a program registers the ones its code compares against before it loads a scene;
// scene files define further ones ("tags").
class Tags {
public:
    static constexpr const char* kUntagged = "Untagged";      // an object's tag until it is given one
    static constexpr const char* kMainCamera = "MainView";  // the camera that draws the scene

    static bool IsDefined(const std::string& tag);
    // Defines a tag for the whole process: Reset and Remove keep it. An empty name throws
    // std::logic_error.
    static void Register(const std::string& tag);
    static bool IsRegistered(const std::string& tag);  // the engine's own tags count as registered
    static void Define(const std::string& tag);
    static void Remove(const std::string& tag);  // an engine or registered tag stays
    static void Reset();  // back to the engine's and the registered tags
};

}  // namespace engine
