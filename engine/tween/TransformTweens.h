#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// Tweens of a transform, started on its engine's TweenSystem. The transform is each
// tween's target (for DOKill) and its link: once the object is destroyed the tween is
// killed instead of writing to it. On a destroyed transform nothing starts and the
// handle is empty.

// World position; the one-axis forms leave the other two axes to whatever sets them.
Tween DOMove(Transform& transform, Vec3 end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);

// Local position.
Tween DOLocalMove(Transform& transform, Vec3 end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

// Local rotation. Fast: to the rotation of these Euler angles (degrees) by the shortest
// arc. LocalAxisAdd: adds them about the object's own axes, so 360 is a full turn.
Tween DOLocalRotate(Transform& transform, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform& transform, Vec3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);

// Turns the forward axis toward a world point (the end rotation is taken when it starts).
Tween DOLookAt(Transform& transform, Vec3 towards, float duration, Vec3 up = kUp);

// Shakes the local position about where it is when the shake starts, and ends there.
// strength: the largest offset (a Vec3 gives one per axis); vibrato: shakes per second;
// randomness: degrees of spread of each shake's direction (0 to 180); fadeOut: the
// shakes die down toward the end. The directions come from the TweenSystem's seeded
// generator, so a run repeats exactly.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true,
                      ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
Tween DOShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true,
                      ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);

// Kills every tween whose target is this transform; returns how many.
int DOKill(Transform& transform, bool complete = false);

}  // namespace engine
