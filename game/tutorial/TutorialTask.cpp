/*
 * Converts one tutorial task between its JSON object and the struct, handing each value to the
 * codec of its own type. Load accepts the keys in any order and rejects unknown ones; Store writes
 * all four.
 */
#include "game/tutorial/TutorialTask.h"

#include "engine/core/GameObject.h"

using namespace engine;

void FieldCodec<TutorialTask>::Load(TutorialTask& task, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected a task object, found " + JsonTypeName(j));
    // Filled apart from `task`, so a failed load leaves the caller's task unchanged and an omitted
    // key yields the struct's default, not an old value.
    TutorialTask loaded;
    for (const auto& [key, value] : j.items()) {
        try {
            if (key == "type")
                FieldCodec<TutorialTask::Type>::Load(loaded.type, value, ctx);
            else if (key == "targetObject")
                FieldCodec<Ref<GameObject>>::Load(loaded.targetObject, value, ctx);
            else if (key == "message")
                FieldCodec<std::string>::Load(loaded.message, value, ctx);
            else if (key == "itemType")
                FieldCodec<InteractableObject::Type>::Load(loaded.itemType, value, ctx);
            else
                throw FieldError("unknown task key \"" + key + "\" (expected type, targetObject, message or itemType)");
        } catch (const FieldError& e) {
            // Puts the key in front of the inner path, so a bad type is reported at "/type" and an
            // unknown key under its own name.
            throw FieldError(e.what(), "/" + key + e.where());
        }
    }
    task = std::move(loaded);
}

void FieldCodec<TutorialTask>::Store(const TutorialTask& task, Json& j, StoreContext& ctx) {
    j = Json::object();
    FieldCodec<TutorialTask::Type>::Store(task.type, j["type"], ctx);
    FieldCodec<Ref<GameObject>>::Store(task.targetObject, j["targetObject"], ctx);
    j["message"] = task.message;
    FieldCodec<InteractableObject::Type>::Store(task.itemType, j["itemType"], ctx);
}
