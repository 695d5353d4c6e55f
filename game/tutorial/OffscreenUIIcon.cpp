/*
 * Builds a HUD picture for a world object and steers its opacity and place every frame. Awake gets
 * the HUD, Start creates the icon object under it, and from then on Update projects the owner's
 * position into the view, eases the canvas group's alpha towards TargetOpacity and calls
 * StickToEdge when the owner is in front of the camera but outside the centre box. ShowUIIcon and
 * HideUIIcon switch the whole icon object, apart from the alpha that Update drives.
 */
#include "game/tutorial/OffscreenUIIcon.h"

#include <algorithm>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HudManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(OffscreenUIIcon, Component) {
    t.Field("iconSize", &OffscreenUIIcon::iconSize);
    t.Field("edgeOffset", &OffscreenUIIcon::edgeOffset);
    t.Field("fadeSpeed", &OffscreenUIIcon::fadeSpeed);
    t.Field("hideIfPlayerFar", &OffscreenUIIcon::hideIfPlayerFar);
    t.Field("farDistance", &OffscreenUIIcon::farDistance);
    t.Inject("hudManager", &OffscreenUIIcon::hudManager, Quillet::Rule::Any());
    t.Requires<SpriteRenderer>();  // the icon's picture
}

void OffscreenUIIcon::Awake() {
    // Must come first: the next line and Start both go through hudManager.
    Quillet::Injector::Inject(*this);
    uiCanvas = hudManager->gameObject().GetComponent<Canvas>();
}

void OffscreenUIIcon::Start() {
    spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    mainCamera = Camera::main();

    GameObject& created = scene().CreateGameObject("OffscreenIcon_" + gameObject().name());
    // Under the HUD's own object, which holds the canvas.
    created.transform().SetParent(&hudManager->transform(), true);
    Image& image = created.AddComponent<Image>();
    image.SetSprite(spriteRenderer->sprite);
    canvasGroup = &created.AddComponent<CanvasGroup>();
    iconUI = &created.AddComponent<RectTransform>();
    iconUI->SetSizeDelta({iconSize, iconSize});

    std::vector<GameObject*> players;
    scene().FindGameObjectsWithTag("Player", players);
    if (!players.empty()) player = &players.front()->transform();
}

void OffscreenUIIcon::Update() {
    // Without the sprite renderer the icon vanishes at once instead of fading.
    if (!Alive(spriteRenderer.get())) {
        if (Alive(canvasGroup.get())) canvasGroup->SetAlpha(0);
        return;
    }
    if (!Alive(mainCamera.get()) || !Alive(canvasGroup.get())) return;
    const Vec3 viewport = mainCamera->WorldToViewportPoint(transform().position());
    // The share of the remaining gap closed this frame. With fadeSpeed 5 and a 0.02 s frame it is
    // 0.1, so alpha goes 0, 0.1, 0.19 towards 1. A 0.3 s frame would give 1.5 and overshoot, hence
    // the clamp to 1.
    const float t = std::clamp(Time::deltaTime() * fadeSpeed, 0.0f, 1.0f);
    const float alpha = canvasGroup->alpha();
    canvasGroup->SetAlpha(alpha + (TargetOpacity(viewport) - alpha) * t);
    // In the centre box or behind the camera the icon keeps its last position and only its alpha
    // changes.
    if (!InCentre(viewport) && viewport.z > 0) StickToEdge();
}

void OffscreenUIIcon::OnDestroy() {
    // The icon is a child of the HUD, so it would outlive its owner if it were not destroyed here.
    if (Alive(iconUI.get())) scene().Destroy(&iconUI->gameObject());
}

void OffscreenUIIcon::ShowUIIcon() {
    if (GameObject* g = icon()) g->SetActive(true);
}

void OffscreenUIIcon::HideUIIcon() {
    if (GameObject* g = icon()) g->SetActive(false);
}

GameObject* OffscreenUIIcon::icon() const { return Alive(iconUI.get()) ? &iconUI->gameObject() : nullptr; }

float OffscreenUIIcon::opacity() const { return Alive(canvasGroup.get()) ? canvasGroup->alpha() : 0; }

Vec3 OffscreenUIIcon::ClampToScreen(Vec3 point, float offset, float width, float height) {
    // With offset 50 and a width of 1920, x = -30 becomes 50, 1900 becomes 1870 and 960 stays.
    const auto clampAxis = [offset](float v, float size) {
        return v < offset ? offset : v > size - offset ? size - offset : v;
    };
    return {clampAxis(point.x, width), clampAxis(point.y, height), point.z};
}

bool OffscreenUIIcon::InCentre(Vec3 v) {
    return v.z > 0 && centerMinX < v.x && v.x < centerMaxX && centerMinY < v.y && v.y < centerMaxY;
}

float OffscreenUIIcon::TargetOpacity(Vec3 viewport) const {
    // Distance is tested before the view, so a far player hides the icon wherever the object
    // appears. Without a live player this test is skipped.
    if (hideIfPlayerFar && Alive(player.get()) &&
        glm::distance(transform().position(), player->position()) >= farDistance)
        return 0;
    return InCentre(viewport) ? 0.0f : 1.0f;
}

void OffscreenUIIcon::StickToEdge() {
    if (!Alive(iconUI.get())) return;
    const Vec3 from = mainCamera->transform().position();
    const Vec3 toObject = transform().position() - from;
    const float length = glm::length(toObject);
    // An object at the camera's own position has no direction; dividing by a length of 0 would
    // give NaN coordinates.
    const Vec3 direction = length < 0.00001f ? Vec3{0, 0, 0} : toObject / length;
    // Projects a point 10 units along the line to the object, not the object itself. In a
    // perspective view both share the same x and y, while the depth no longer depends on how far
    // away the object is.
    const Vec3 screen = mainCamera->WorldToScreenPoint(from + 10.0f * direction);
    iconUI->transform().SetPosition(ClampToScreen(screen, edgeOffset, static_cast<float>(Input::screenWidth()),
                                                  static_cast<float>(Input::screenHeight())));
}
