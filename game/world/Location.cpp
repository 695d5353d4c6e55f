/*
 * Fills the link to BridgeManager in Awake, then adapts the chunk to the device in Start, which
 * depends on that link.
 */
#include "game/world/Location.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "game/services/BridgeManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(Location, engine::Component) {
    t.Field("type", &Location::type);
    t.Field("disableInMobile", &Location::disableInMobile);
    t.Field("enableInMobile", &Location::enableInMobile);
    t.Inject("bridgeManager", &Location::bridgeManager, Quillet::Rule::Any());
}

void Location::Awake() { Quillet::Injector::Inject(*this); }

void Location::Start() {
    // On other devices both lists stay as they were set up.
    if (!bridgeManager->IsMobileDevice()) return;
    for (engine::GameObject* g : disableInMobile)
        if (engine::Alive(g)) g->SetActive(false);
    // Runs second, so an object named in both lists ends up active.
    for (engine::GameObject* g : enableInMobile)
        if (engine::Alive(g)) g->SetActive(true);
}
