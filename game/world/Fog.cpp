/*
 * Follows the player in x and z while holding the height the fog had in Start.
 */
#include "game/world/Fog.h"

#include "engine/core/Declare.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Transform.h"

ENGINE_DEFINE_TYPE(Fog, engine::Component) {
    t.Field("player", &Fog::player);
    t.Validate(&Fog::CheckFields);
}

// Update reads player without a check, so an empty link is refused here.
void Fog::CheckFields() const {
    if (!player) throw engine::FieldError("player must name the player's root", "/player");
}

void Fog::Start() { playerStartPosition = transform().position(); }

void Fog::Update() {
    // A fog started at height 5 with the player at (10, 2, 30) moves to (10, 5, 30).
    const engine::Vec3 p = player->position();
    transform().SetPosition({p.x, playerStartPosition.y, p.z});
}
