/*
 * Plays the kick as two pairs of tweens. DoRecoil starts the outward move and rotation, and the
 * end of that rotation starts the return. Start records the rest pose the targets are built from,
 * so it has to run before the first kick.
 */
#include "game/items/GunRecoil.h"

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/items/GunPose.h"

using namespace engine;

ENGINE_DEFINE_TYPE(GunRecoil, Component) {
    t.Field("recoilPosition", &GunRecoil::recoilPosition);
    t.Field("recoilRotation", &GunRecoil::recoilRotation);
    t.Field("duration", &GunRecoil::duration);
    t.Field("returnDuration", &GunRecoil::returnDuration);
}

void GunRecoil::Start() {
    originalPosition = transform().localPosition();
    originalRotation = transform().localRotation();
}

void GunRecoil::DoRecoil() {
    Transform& t = transform();
    const Vec3 rest = EulerFrom0To360(originalRotation);
    DOLocalMove(t, originalPosition + recoilPosition, duration).SetEase(Ease::OutQuad);
    // One callback serves both tweens, since the move and the rotation share the same duration.
    DOLocalRotate(t, rest + recoilRotation, duration, RotateMode::Fast).SetEase(Ease::OutQuad).OnComplete([this, rest] {
        DOLocalMove(transform(), originalPosition, returnDuration).SetEase(Ease::InQuad);
        DOLocalRotate(transform(), rest, returnDuration).SetEase(Ease::InQuad);
    });
}
