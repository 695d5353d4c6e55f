/*
 * Fills the engine's type registry with component classes that scene files can name, and starts
 * the services a running game works with. Registration runs in layers: tags and layers, the
 * engine's groups, then the game's groups, with the game's part kept as one function so that it
 * can also be recorded on its own for its names. Service startup is a separate step that takes the
 * engine and the assets folder, creates the engine services in a fixed order and points the sound
 * and animator loaders at their folders before the game's own services are initialized.
 */
#include "game/GameTypes.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Async.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/character/CharacterTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/common/CommonTypes.h"
#include "game/hud/Bar.h"
#include "game/hud/DefeatMenu.h"
#include "game/hud/FaceCamera.h"
#include "game/hud/HudManager.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/PlayerInteractionController.h"
#include "game/interaction/SelectionManager.h"
#include "game/hud/NotificationManager.h"
#include "game/hud/WinMenu.h"
#include "game/items/GameManager.h"
#include "game/items/ItemHolder.h"
#include "game/items/TradePoint.h"
#include "game/player/MovingPlatform.h"
#include "game/player/OrbitingCamera.h"
#include "game/player/PlayerController.h"
#include "game/player/SimpleCharacterController.h"
#include "game/player/TransformsSyncher.h"
#include "game/services/BridgeManager.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SoundManager.h"
#include "game/train/BridgeLever.h"
#include "game/train/Burner.h"
#include "game/train/TrainCabin.h"
#include "game/train/TrainManager.h"
#include "game/train/TrainStarter.h"
#include "game/train/TrainStoperTrigger.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/services/ServiceTypes.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/FinishTrigger.h"
#include "game/world/Fog.h"
#include "game/world/Location.h"
#include "game/world/LocationManager.h"
#include "game/world/Model.h"
#include "game/services/ServiceSetup.h"
#include "game/items/ItemTypes.h"
#include "game/units/UnitTypes.h"
#include "game/wiring/WiringTypes.h"
#include "game/SceneNames.h"

namespace {
// Covers the game classes registered one by one here rather than through a group function such as
// RegisterUnitTypes. The list holds addresses because an initializer list cannot hold references;
// each is dereferenced for Register. A class added here also needs its header included above.
void RegisterOwnTypes() {
    using engine::TypeRegistry;
    for (const engine::TypeInfo* type : {
             &TrainManager::StaticType(), &TrainStoperTrigger::StaticType(), &TrainCabin::StaticType(),
             &LocationManager::StaticType(), &Location::StaticType(), &FinishTrigger::StaticType(),
             &Fog::StaticType(), &Model::StaticType(), &SimpleCharacterController::StaticType(),
             &MovingPlatform::StaticType(), &TransformsSyncher::StaticType(), &OrbitingCamera::StaticType(),
             &PlayerController::StaticType(), &GameManager::StaticType(), &ItemHolder::StaticType(),
             &HudManager::StaticType(), &WinMenu::StaticType(), &NotificationManager::StaticType(),
             &SoundManager::StaticType(), &BridgeManager::StaticType(), &Bar::StaticType(),
             &FaceCamera::StaticType(), &DefeatMenu::StaticType(), &InteractableObject::StaticType(),
             &SelectionManager::StaticType(), &PlayerInteractionController::StaticType(), &Burner::StaticType(),
             &TradePoint::StaticType(), &TrainStarter::StaticType(), &BridgeLever::StaticType(),
             &TutorialManager::StaticType(), &SettingsManager::StaticType()})
        TypeRegistry::Register(*type);
}

// Kept apart from the engine's registrations because GameTypeNames runs this same function. A
// group added here therefore reaches both the scene files and that list of names, while one added
// straight to RegisterGameTypes would be missing from the names.
void RegisterGameClasses() {
    Quillet::RegisterWiringTypes();
    RegisterCommonTypes();
    RegisterTutorialTypes();
    RegisterSettingsTypes();
    RegisterServiceTypes();
    RegisterUnitTypes();
    RegisterItemTypes();
    RegisterOwnTypes();
}
}  // namespace

void RegisterGameTypes() {
    RegisterSceneNames();
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterNavigationTypes();
    engine::RegisterCharacterTypes();
    engine::RegisterAnimationTypes();
    RegisterGameClasses();
}

// The names come from running the registration itself under Record, not from a second list, so
// they cannot drift from what is registered.
std::vector<std::string> GameTypeNames() { return engine::TypeRegistry::Record(RegisterGameClasses); }

void StartGameServices(engine::Engine& engine, const std::filesystem::path& assets) {
    // The returned services are dropped, as these calls are made for creating them. Their order is
    // the order in which the services take their turn in a frame, so moving a line changes how the
    // frame runs.
    engine.Service<engine::InputSystem>();
    engine.Service<engine::PhysicsWorld>();
    engine.Service<engine::NavMeshWorld>();
    engine.Service<engine::Async>();
    engine.Service<engine::TweenSystem>();
    engine.Service<engine::DebugDraw>();
    engine.Service<engine::AnimatorSystem>();
    // Both roots are subfolders of the given folder: with assets as "data", sounds are looked for
    // under "data/sounds" and controllers under "data/animators".
    engine::AudioClip::SetRoot((assets / "sounds").string());
    engine::ControllerLibrary::SetRoot((assets / "animators").string());
    InitializeServices(assets);
}
