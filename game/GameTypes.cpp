#include "game/GameTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Async.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/common/CommonTypes.h"
#include "game/hud/NotificationManager.h"
#include "game/services/ServiceSetup.h"
#include "game/wiring/WiringTypes.h"

namespace {
void RegisterOwnTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register(NotificationManager::StaticType());
}
}  // namespace

void RegisterGameTypes() {
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    Quillet::RegisterWiringTypes();
    RegisterCommonTypes();
    RegisterOwnTypes();
}

void StartGameServices(engine::Engine& engine, const std::filesystem::path& assets) {
    engine.Service<engine::InputSystem>();
    engine.Service<engine::Async>();
    engine.Service<engine::TweenSystem>();
    engine.Service<engine::DebugDraw>();
    engine::AudioClip::SetRoot((assets / "sounds").string());
    InitializeServices(assets);
}
