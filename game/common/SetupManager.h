#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A component without behaviour.
class SetupManager : public engine::Component {
    ENGINE_TYPE(SetupManager)
protected:
    void Start() override {}
    void Update() override {}
};

// Small operations shared by the game's classes.
class Utility {
public:
    Utility() = delete;

    // Runs `f` once after `delay` seconds of game time, as a routine owned by `mb`:
    // never inside this call, and never if mb's object is deactivated or mb destroyed
    // first (disabling mb alone does not stop it). Each call runs on its own.
    // Nothing is allocated for a call whose captures fit an engine::Callback.
    static void Invoke(engine::Component& mb, engine::Callback f, float delay);

    // Whether obj or one of its ancestors is on the layer named layerName. An absent or
    // destroyed object, or a name the layer table does not hold, gives false.
    static bool HasLayerInParent(const engine::GameObject* obj, const std::string& layerName);
};
