/*
 * Implements delayed calls and a layer search up the parent chain for game components.
 */
#include "game/common/SetupManager.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

ENGINE_DEFINE_TYPE(SetupManager, engine::Component) {}

void Utility::Invoke(engine::Component& mb, engine::Callback f, float delay) {
    mb.StartDelayedCall(std::move(f), delay);
}

bool Utility::HasLayerInParent(const engine::GameObject* obj, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // An unknown layer name gives a negative number, which is turned away before the walk.
    if (!engine::Alive(obj) || layer < 0) return false;
    // Starts at obj itself, so its own layer counts too.
    for (const engine::Transform* t = &obj->transform(); t; t = t->parent())
        if (t->gameObject().layer() == layer) return true;
    return false;
}
