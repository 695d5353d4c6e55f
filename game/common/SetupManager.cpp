#include "game/common/SetupManager.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

ENGINE_DEFINE_TYPE(SetupManager, engine::Component) {}

void Utility::Invoke(engine::Component& mb, std::function<void()> f, float delay) {
    mb.StartRoutine(InvokeRoutine(std::move(f), delay));
}

engine::Routine Utility::InvokeRoutine(std::function<void()> f, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (f) f();
}

bool Utility::HasLayerInParent(const engine::GameObject* obj, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (!engine::Alive(obj) || layer < 0) return false;
    for (const engine::Transform* t = &obj->transform(); t; t = t->parent())
        if (t->gameObject().layer() == layer) return true;
    return false;
}
