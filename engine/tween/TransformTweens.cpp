/*
 * Starts tweens on a Transform by pairing it with a plugin. Most functions hand a getter and
 * setter to BeginValue, which wraps them in a ValueTweenPlugin; relative rotation, look-at and
 * shake have plugins of their own. All of them end in Begin, which refuses a destroyed transform
 * and otherwise creates the tween in the engine's TweenSystem.
 */
#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/LookAtPlugin.h"
#include "engine/tween/RotateByPlugin.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTweenPlugin.h"

namespace engine {
namespace {

TweenSystem& SystemOf(Transform& t) { return t.scene().engine().Service<TweenSystem>(); }

// The empty handle has no record, so setters chained onto it do nothing and callers need no check
// of their own.
Tween Refuse(Transform& t) {
    Log::Warning("tween: " + t.Describe() + " is destroyed; no tween started");
    return Tween();
}

// The plugin is built in the tween's record, after the transform is found alive.
template <class P, class... Args>
Tween Begin(Transform& t, float duration, Args&&... args) {
    // Has to come before SystemOf, which reaches the engine through the transform's scene.
    if (!Alive(&t)) return Refuse(t);
    // The transform is passed twice here, as the tween's target and as its link; a plugin that
    // needs it as well gets it again through args.
    return SystemOf(t).Emplace<P>(duration, &t, &t, std::forward<Args>(args)...);
}

// The getter and setter capture little enough for std::function to hold them without
// allocating.
template <class T>
Tween BeginValue(Transform& t, typename ValueTweenPlugin<T>::Getter get, typename ValueTweenPlugin<T>::Setter set,
                 T end, float duration) {
    return Begin<ValueTweenPlugin<T>>(t, duration, std::move(get), std::move(set), end);
}

// One axis of the position: writes that axis only, keeping the others as they are then.
Tween MoveAxis(Transform& t, int axis, float end, float duration, bool local) {
    // The lambdas outlive this call, so they hold a copied pointer. The link set in Begin ends the
    // tween before that pointer is used on a destroyed object.
    Transform* tr = &t;
    return BeginValue<float>(
        t, [tr, axis, local] { return (local ? tr->localPosition() : tr->position())[axis]; },
        [tr, axis, local](float v) {
            // Read afresh on each write, so DOMoveX and DOMoveY can run on one transform at the
            // same time.
            Vec3 p = local ? tr->localPosition() : tr->position();
            p[axis] = v;
            if (local)
                tr->SetLocalPosition(p);
            else
                tr->SetPosition(p);
        },
        end, duration);
}

Tween Shake(Transform& t, const ShakeSettings& settings) {
    // Begin checks this too, but SystemOf(t) below is an argument and is evaluated before Begin is
    // entered.
    if (!Alive(&t)) return Refuse(t);
    Transform* tr = &t;
    // The constructor draws the path from the system's shared generator, so the order in which
    // shakes are created decides the path each one gets.
    return Begin<ShakePlugin>(
        t, settings.duration, [tr] { return tr->localPosition(); }, [tr](Vec3 p) { tr->SetLocalPosition(p); },
        settings, SystemOf(t).random());
}

}  // namespace

// Sets all three axes on each write, so it does not combine with a one-axis tween of the same
// position.
Tween DOMove(Transform& t, Vec3 end, float duration) {
    Transform* tr = &t;
    return BeginValue<Vec3>(t, [tr] { return tr->position(); }, [tr](Vec3 p) { tr->SetPosition(p); }, end, duration);
}
Tween DOMoveX(Transform& t, float end, float duration) { return MoveAxis(t, 0, end, duration, false); }
Tween DOMoveY(Transform& t, float end, float duration) { return MoveAxis(t, 1, end, duration, false); }
Tween DOMoveZ(Transform& t, float end, float duration) { return MoveAxis(t, 2, end, duration, false); }

// Works relative to the parent, so a parent that moves meanwhile carries the object along.
Tween DOLocalMove(Transform& t, Vec3 end, float duration) {
    Transform* tr = &t;
    return BeginValue<Vec3>(t, [tr] { return tr->localPosition(); }, [tr](Vec3 p) { tr->SetLocalPosition(p); }, end,
                            duration);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) { return MoveAxis(t, 0, end, duration, true); }
Tween DOLocalMoveY(Transform& t, float end, float duration) { return MoveAxis(t, 1, end, duration, true); }
Tween DOLocalMoveZ(Transform& t, float end, float duration) { return MoveAxis(t, 2, end, duration, true); }

Tween DOLocalRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
    // As a rotation, (0, 360, 0) equals no turn, so the path below would have nothing to do from a
    // start at identity. RotateByPlugin scales the angles before converting them: half way through
    // it applies (0, 180, 0).
    if (mode == RotateMode::LocalAxisAdd) return Begin<RotateByPlugin>(t, duration, t, eulerDegrees);
    Transform* tr = &t;
    return BeginValue<Quat>(t, [tr] { return tr->localRotation(); }, [tr](Quat q) { tr->SetLocalRotation(q); },
                            FromEuler(eulerDegrees), duration);
}

Tween DOScale(Transform& t, Vec3 end, float duration) {
    Transform* tr = &t;
    return BeginValue<Vec3>(t, [tr] { return tr->localScale(); }, [tr](Vec3 s) { tr->SetLocalScale(s); }, end,
                            duration);
}
// Fills all three axes with one number, so an object scaled (1, 2, 1) and sent to 3 ends at (3, 3,
// 3) and loses its proportions.
Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, Vec3(end), duration); }

// Cannot go through BeginValue, which wants the end value now; here it depends on where the object
// is when the tween starts.
Tween DOLookAt(Transform& t, Vec3 towards, float duration, Vec3 up) {
    return Begin<LookAtPlugin>(t, duration, t, towards, up);
}

namespace {
// Gathers the arguments of both public overloads into one ShakeSettings, with perAxis telling them
// apart.
Tween ShakeBy(Transform& t, float duration, Vec3 strength, bool perAxis, int vibrato, float randomness, bool snapping,
              bool fadeOut, ShakeRandomnessMode randomnessMode) {
    ShakeSettings s;
    s.duration = duration;
    s.strength = strength;
    s.perAxisStrength = perAxis;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.snapping = snapping;
    s.fadeOut = fadeOut;
    s.randomnessMode = randomnessMode;
    return Shake(t, s);
}
}  // namespace

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut, ShakeRandomnessMode randomnessMode) {
    // With perAxis false, ShakePlugin reads only strength.x; the other two components just fill
    // the Vec3.
    return ShakeBy(t, duration, Vec3(strength), false, vibrato, randomness, snapping, fadeOut, randomnessMode);
}

Tween DOShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut, ShakeRandomnessMode randomnessMode) {
    return ShakeBy(t, duration, strength, true, vibrato, randomness, snapping, fadeOut, randomnessMode);
}

// Matches on the stored target, so a tween given another one through SetTarget is not found here.
int DOKill(Transform& t, bool complete) { return SystemOf(t).Kill(&t, complete); }

}  // namespace engine
