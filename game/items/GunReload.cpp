/*
 * Plays the reload dip as two pairs of tweens, out and back. Start records the rest pose, and
 * Reload builds its targets from it. The isReloading flag here covers the pose alone; it is
 * separate from the flag of the same name in Item.
 */
#include "game/items/GunReload.h"

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/items/GunPose.h"

using namespace engine;

ENGINE_DEFINE_TYPE(GunReload, Component) {
    t.Field("reloadPosition", &GunReload::reloadPosition);
    t.Field("reloadRotation", &GunReload::reloadRotation);
    t.Field("reloadDuration", &GunReload::reloadDuration);
}

void GunReload::Start() {
    originalPosition = transform().localPosition();
    originalRotation = transform().localRotation();
}

void GunReload::Reload() {
    if (isReloading) return;
    isReloading = true;
    Transform& t = transform();
    const Vec3 rest = EulerFrom0To360(originalRotation);
    // Each way takes half: a reloadDuration of 1 gives 0.5 s out and 0.5 s back.
    const float half = reloadDuration * 0.5f;
    DOLocalMove(t, originalPosition + reloadPosition, half).SetEase(Ease::InOutQuad);
    DOLocalRotate(t, rest + reloadRotation, half).SetEase(Ease::InOutQuad).OnComplete([this, rest, half] {
        DOLocalMove(transform(), originalPosition, half).SetEase(Ease::InOutQuad);
        // Cleared only when the return ends, so a call during either half is ignored.
        DOLocalRotate(transform(), rest, half).SetEase(Ease::InOutQuad).OnComplete([this] { isReloading = false; });
    });
}
