/*
 * Looks through an object's components in order for one that implements IPushable, passing over
 * those already destroyed.
 */
#include "game/interaction/IPushable.h"

#include "engine/core/GameObject.h"

IPushable* IPushable::FindOn(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (!component->IsDestroyed())
            if (auto* pushable = dynamic_cast<IPushable*>(component.get())) return pushable;
    return nullptr;
}
