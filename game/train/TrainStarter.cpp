/*
 * Turns a push into an engine start or stop and swings the lever. PushAction decides by the
 * train's running flag and hands over to PullLever, which keeps isAnimating up until its sequence
 * completes. PullLever is also an operation of its own and then swings the lever without touching
 * the engine.
 */
#include "game/train/TrainStarter.h"

#include "engine/core/Declare.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/train/TrainManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(TrainStarter, Component) {
    t.Inject("trainManager", &TrainStarter::trainManager, Quillet::Rule::Any());
    t.Field("pullAngle", &TrainStarter::pullAngle);
    t.Field("pullDuration", &TrainStarter::pullDuration);
    t.Field("returnDuration", &TrainStarter::returnDuration);
    t.Field("delayBeforeReturn", &TrainStarter::delayBeforeReturn);
    t.Field("pullEase", &TrainStarter::pullEase);
    t.Field("returnEase", &TrainStarter::returnEase);
    t.Operation("PushAction", &TrainStarter::PushAction);
    t.Operation("PullLever", &TrainStarter::PullLever);
}

void TrainStarter::Awake() { Quillet::Injector::Inject(*this); }

// Both halves of the swing are built from this one reading, so repeated pulls cannot add up to a
// drift.
void TrainStarter::Start() { originalRotation = transform().localEulerAngles(); }

void TrainStarter::PushAction() {
    if (isAnimating) return;
    if (trainManager->isEngineRunning)
        trainManager->StopEngine();
    else
        trainManager->StartEngine();  // may refuse with its message; the lever swings all the same
    PullLever();
}

void TrainStarter::PullLever() {
    if (isAnimating) return;
    isAnimating = true;
    Sequence swing = Tweens::CreateSequence();
    // With the defaults the swing takes 0.3 + 0.2 + 0.5 = 1 s, during which further pushes are
    // ignored.
    swing.Append(DOLocalRotate(transform(), originalRotation + Vec3(pullAngle, 0, 0), pullDuration).SetEase(pullEase))
        .AppendInterval(delayBeforeReturn)
        .Append(DOLocalRotate(transform(), originalRotation, returnDuration).SetEase(returnEase))
        .SetLink(this)
        .OnComplete([this] { isAnimating = false; });
}
