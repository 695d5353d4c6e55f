#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class HudManager;
namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

// A picture of its object on the HUD: it fades in while the object is away from the middle
// of the view and, while the object is in front of the camera, sticks to the screen edge in
// the object's direction. Its picture is the sprite of the object's sprite renderer, which
// the icon requires.
class OffscreenUIIcon : public engine::Component {
    ENGINE_TYPE(OffscreenUIIcon)
public:
    float iconSize = 50;      // width and height (unit: pixels)
    float edgeOffset = 50;    // least distance of the icon's centre from each screen edge (unit: pixels)
    float fadeSpeed = 5;      // per second
    bool hideIfPlayerFar = false;
    float farDistance = 150;  // (unit: m)

    // Switch the icon on and off; nothing before it has been created (when its owner starts).
    void ShowUIIcon();
    void HideUIIcon();

    engine::GameObject* icon() const;
    float opacity() const;

    // In front of the camera and strictly inside the centre box of the view.
    static bool InCentre(engine::Vec3 viewport);
    // A screen point kept `offset` pixels inside a screen of width x height; z stays.
    static engine::Vec3 ClampToScreen(engine::Vec3 point, float offset, float width, float height);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float TargetOpacity(engine::Vec3 viewport) const;
    void StickToEdge();

    engine::Ref<HudManager> hudManager;
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<engine::RectTransform> iconUI;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> player;
    // The centre box of the view, in viewport units.
    static constexpr float centerMinX = 0.2f;
    static constexpr float centerMaxX = 0.8f;
    static constexpr float centerMinY = 0.2f;
    static constexpr float centerMaxY = 0.8f;
};
