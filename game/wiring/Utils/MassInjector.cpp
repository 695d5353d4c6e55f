/*
 * Lists the components on active objects first and then injects them one after another, so a
 * failed injection ends the pass and leaves the later ones unfilled.
 */
#include "game/wiring/Utils/MassInjector.h"

#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Scene.h"
#include "game/wiring/Injector.h"

namespace Quillet {

ENGINE_DEFINE_TYPE_NAMED(MassInjector, engine::Component, "Quillet.MassInjector") {}

void MassInjector::Awake() {
    std::vector<engine::Component*> components;
    scene().GetComponentsOnActiveObjects(components);
    for (engine::Component* c : components) Injector::Inject(*c);
}

}  // namespace Quillet
