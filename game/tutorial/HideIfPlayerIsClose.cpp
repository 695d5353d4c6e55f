/*
 * Start caches the sprite renderer and, unless the scene set a player, takes the first object
 * tagged "Player"; Update then measures the distance and, once it falls below hideDistance,
 * switches off the icon and the marker.
 */
#include "game/tutorial/HideIfPlayerIsClose.h"

#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tutorial/OffscreenUIIcon.h"

using namespace engine;

ENGINE_DEFINE_TYPE(HideIfPlayerIsClose, Component) {
    t.Field("player", &HideIfPlayerIsClose::player);
    t.Field("hideDistance", &HideIfPlayerIsClose::hideDistance);
}

void HideIfPlayerIsClose::Start() {
    spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    if (player) return;
    std::vector<GameObject*> players;
    scene().FindGameObjectsWithTag("Player", players);
    if (!players.empty())
        player = &players.front()->transform();
    else
        Log::Warning("Игрок не найден. Установи ссылку вручную или добавь тег 'Player'.");
}

void HideIfPlayerIsClose::Update() {
    if (!Alive(player.get()) || !Alive(spriteRenderer.get())) return;
    // At exactly hideDistance the marker stays: with 3, a player at 3.0 changes nothing, one at
    // 2.9 hides it.
    if (glm::distance(transform().position(), player->position()) >= hideDistance) return;
    // The icon's object hangs under the HUD, not under this one, so SetActive(false) below would
    // not take it along.
    if (OffscreenUIIcon* icon = gameObject().GetComponent<OffscreenUIIcon>()) icon->HideUIIcon();
    gameObject().SetActive(false);
}
