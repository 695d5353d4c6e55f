#include "game/SceneNames.h"

#include "engine/core/Layers.h"
#include "engine/core/Tags.h"

void RegisterSceneNames() {
    // Hostility between units is a difference of these tags; the finish line, the reach of
    // interactable objects and the train's stop trigger test them too.
    for (const char* tag : {"Player", "Train", "Enemy"}) engine::Tags::Register(tag);
    // What the player stands on and what an object rides on; what the aim sees.
    engine::Layers::Register(8, "Train");
    engine::Layers::Register(9, "Interactable Object");
}
