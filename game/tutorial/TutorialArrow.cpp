/*
 * Places the arrow over a target and keeps it there. SetTarget moves it, restyles the target's
 * outline and starts an endless vertical tween; Update then follows the target in x and z, leaves
 * y to that tween and turns the arrow to the camera. When a followed target disappears, Update
 * stops the tween and hides arrow and icon by itself.
 */
#include "game/tutorial/TutorialArrow.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Outline.h"
#include "game/tutorial/OffscreenUIIcon.h"

using namespace engine;

namespace {
constexpr Color kArrowGreen{0, 1, 0, 1};
constexpr float kArrowOutlineWidth = 4;
}  // namespace

ENGINE_DEFINE_TYPE(TutorialArrow, Component) {
    t.Field("offset", &TutorialArrow::offset);
    t.Field("floatAmplitude", &TutorialArrow::floatAmplitude);
    t.Field("floatDuration", &TutorialArrow::floatDuration);
}

void TutorialArrow::SetTarget(GameObject* newTarget) {
    target = newTarget;
    // Remembers that there was a live target, so that Update can tell a lost one from none at all.
    following = Alive(newTarget);
    if (OffscreenUIIcon* icon = gameObject().GetComponent<OffscreenUIIcon>()) icon->ShowUIIcon();
    if (Alive(newTarget)) {
        if (Outline* outline = newTarget->GetComponent<Outline>()) {
            outline->SetEnabled(true);
            outline->SetOutlineMode(OutlineMode::OutlineAll);
            outline->SetOutlineColor(kArrowGreen);
            outline->SetOutlineWidth(kArrowOutlineWidth);
            outline->MarkForRefresh();
        }
        // The position must be set before StartFloating, which takes the current height as the
        // foot of the bob.
        transform().SetPosition(newTarget->transform().position() + offset);
        gameObject().SetActive(true);
        StartFloating();
        if (Camera* camera = Camera::main()) DOLookAt(transform(), camera->transform().position(), 0);
    } else {
        StopFloating();
        gameObject().SetActive(false);
    }
}

void TutorialArrow::Hide() {
    if (OffscreenUIIcon* icon = gameObject().GetComponent<OffscreenUIIcon>()) icon->HideUIIcon();
    gameObject().SetActive(false);
}

void TutorialArrow::Update() {
    if (!Alive(target.get())) {
        // No target was set, or its loss has already been handled; the flag makes the clean-up
        // below run once per lost target.
        if (!following) return;
        // Pointing at what is gone would mislead: hide until the next target.
        following = false;
        target = nullptr;
        StopFloating();
        Hide();
        return;
    }
    // The bob drives the height; the target only leads across the ground.
    const Vec3 goal = target->transform().position() + offset;
    transform().SetPosition({goal.x, transform().position().y, goal.z});
    FaceCamera();
}

void TutorialArrow::StartFloating() {
    // Two tweens on the same height would fight, so the one of the previous target ends first.
    floatTween.Kill();
    const float y = transform().position().y;
    // Rises by floatAmplitude and returns, without end (-1 loops). A target at height 1 with
    // offset 2 puts the arrow at 3; it then swings between 3 and 3.25, one second each way.
    floatTween = DOMoveY(transform(), y + floatAmplitude, floatDuration)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo);
}

void TutorialArrow::StopFloating() {
    floatTween.Kill();
    floatTween = {};
}

void TutorialArrow::FaceCamera() {
    if (Camera* camera = Camera::main()) transform().LookAt(camera->transform().position(), kUp);
}
