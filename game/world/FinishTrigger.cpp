/*
 * Reacts to the player entering the trigger by reporting the event and then calling three managers
 * that injection found in the scene.
 */
#include "game/world/FinishTrigger.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hud/HudManager.h"
#include "game/items/GameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/settings/SoundManager.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(FinishTrigger, engine::Component) {
    t.Inject("hudManager", &FinishTrigger::hudManager, Quillet::Rule::Any());
    t.Inject("gameManager", &FinishTrigger::gameManager, Quillet::Rule::Any());
    t.Inject("soundManager", &FinishTrigger::soundManager, Quillet::Rule::Any());
}

// Has to succeed before a trigger event arrives, because OnTriggerEnter uses the three links
// without checking them.
void FinishTrigger::Awake() { Quillet::Injector::Inject(*this); }

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    AnalyticsManager::ReportEvent("game_finished");
    hudManager->ShowWinMenu();
    soundManager->WinMusic();
    gameManager->DisableControl();
}
