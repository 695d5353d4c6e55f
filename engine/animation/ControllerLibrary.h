#pragma once
#include <memory>
#include <string>

#include "engine/animation/StateMachine.h"
#include "engine/core/FieldCodec.h"

namespace engine {

using Controller = std::shared_ptr<const StateMachine>;

// Animator controllers by path: "Unit" is the file Unit.json below the controllers folder
// (assets/animators unless set). Each file is read once and shared.
class ControllerLibrary {
public:
    // The controller at `path`. Throws ControllerError for a path that leaves the folder,
    // a missing file or a file that cannot be used.
    static Controller Load(const std::string& path);
    static void SetRoot(const std::string& folder);  // also forgets every controller
    static const std::string& Root();
    static void ClearCache();
};

// Scene files name a controller by its path; null or "" is none.
template <>
struct FieldCodec<Controller> {
    static void Load(Controller& controller, const Json& j, LoadContext&);
    static void Store(const Controller& controller, Json& j, StoreContext&) {
        j = controller ? Json(controller->path) : Json();
    }
};

}  // namespace engine
