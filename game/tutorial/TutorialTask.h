#pragma once
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "game/interaction/InteractableObject.h"

namespace engine {
class GameObject;
}

// One step of the tutorial, authored in the scene's task list.
struct TutorialTask {
    enum class Type { Pick, Trade, Buy, Burn, Interaction };

    Type type = Type::Pick;
    // What the arrow points at; for pick and push tasks also the object to act on.
    engine::Ref<engine::GameObject> targetObject;
    std::string message;  // localization key
    // For trade, buy and burn tasks: the kind of object to sell, buy or burn.
    InteractableObject::Type itemType = InteractableObject::Type::None;
};

template <>
struct engine::EnumNames<TutorialTask::Type> {
    static constexpr const char* names[] = {"Pick", "Trade", "Buy", "Burn", "Interaction"};
};

// Stored as {"type": "Pick", "targetObject": "coal", "message": "key", "itemType": "Coal"};
// every key may be left out.
template <>
struct engine::FieldCodec<TutorialTask> {
    static void Load(TutorialTask& task, const Json& j, LoadContext& ctx);
    static void Store(const TutorialTask& task, Json& j, StoreContext& ctx);
};
