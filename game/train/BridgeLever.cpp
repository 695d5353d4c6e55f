/*
 * Runs the bridge operation from a push to its end. StartOperation sets the remaining time, starts
 * the wheel and bridge tweens, shows the HUD timer and schedules CompleteOperation, while Update
 * counts the time down and may call CompleteOperation itself. isOperating turns away a push during
 * a run and ends the countdown once the run is over. CheckFields refuses empty scene references
 * that the later code uses without a check.
 */
#include "game/train/BridgeLever.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Declare.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/TextLabel.h"
#include "game/hud/HudManager.h"
#include "game/train/TrainManager.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(BridgeLever, Component) {
    t.Field("operationDuration", &BridgeLever::operationDuration);
    t.Field("rotationSpeed", &BridgeLever::rotationSpeed);
    t.Field("movementEase", &BridgeLever::movementEase);
    t.Field("wheelSound", &BridgeLever::wheelSound);
    t.Field("bridgeTransform", &BridgeLever::bridgeTransform);
    t.Field("bridgeStartAngle", &BridgeLever::bridgeStartAngle);
    t.Field("bridgeEndAngle", &BridgeLever::bridgeEndAngle);
    t.Field("endBorder", &BridgeLever::endBorder);
    t.Field("endEnemies", &BridgeLever::endEnemies);
    t.Inject("wheelTransform", &BridgeLever::wheelTransform, Quillet::Rule::Self());
    t.Inject("hudManager", &BridgeLever::hudManager, Quillet::Rule::Any());
    t.Inject("trainManager", &BridgeLever::trainManager, Quillet::Rule::Any());
    t.Operation("PushAction", &BridgeLever::PushAction);
    t.Validate(&BridgeLever::CheckFields);
}

namespace {
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRed{1, 0, 0, 1};

// At least two digits, the sign before them: 5 reads 05, -1 reads -01.
std::string TwoDigits(int value) {
    // Sixteen bytes hold a sign, the ten digits of a 32-bit int and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%s%02d", value < 0 ? "-" : "", value < 0 ? -value : value);
    return text;
}
}  // namespace

void BridgeLever::CheckFields() const {
    if (!bridgeTransform) throw FieldError("bridgeTransform must name the bridge deck", "/bridgeTransform");
    if (!endBorder) throw FieldError("endBorder must name the border the operation opens", "/endBorder");
    if (!endEnemies) throw FieldError("endEnemies must name the enemy group the push sends", "/endEnemies");
    // One turn of the wheel takes 360 / rotationSpeed seconds.
    if (!(rotationSpeed > 0) || !std::isfinite(rotationSpeed))
        throw FieldError("rotationSpeed must be a number above 0", "/rotationSpeed");
    // Zero passes here, unlike for rotationSpeed, because the duration is not used as a divisor in
    // this class.
    if (!(operationDuration >= 0) || !std::isfinite(operationDuration))
        throw FieldError("operationDuration must be a number of at least 0", "/operationDuration");
}

std::string BridgeLever::TimerText(float seconds) {
    // Whole minutes and seconds; the remainder keeps the sign of the time.
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    // For 75.5 s, floor(75.5 / 60) gives 1 minute and fmod leaves 15.5, floored to 15, so the text
    // is 01:15.
    const int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

Color BridgeLever::TimerColor(float seconds) {
    if (seconds >= 10) return kWhite;
    // The fraction of the current second drives the blend: 7.25 s gives f = 0.25, a quarter of the
    // way from red to yellow, and exactly 7 s gives pure red. The clamp turns the negative
    // fraction of a time below 0 into 0, which is red too.
    const float f = std::clamp(std::fmod(seconds, 1.0f), 0.0f, 1.0f);
    return Color{kRed.r + (kYellow.r - kRed.r) * f, kRed.g + (kYellow.g - kRed.g) * f,
                 kRed.b + (kYellow.b - kRed.b) * f, 1};
}

void BridgeLever::Awake() {
    Quillet::Injector::Inject(*this);
    // Poses the deck at its start angle whatever the scene stored, so the first operation's tween
    // sets out from there.
    bridgeTransform->SetLocalEulerAngles({bridgeStartAngle, 0, 0});
}

void BridgeLever::PushAction() {
    if (isOperating) return;
    StartOperation();
    endEnemies->SetActive(true);
}

void BridgeLever::StartOperation() {
    isOperating = true;
    remainingTime = operationDuration;

    // The local copy lets the start callback hold its own reference instead of capturing the
    // lever.
    Ref<AudioSource> sound = wheelSound;
    // At 30 degrees per second a turn takes 360 / 30 = 12 s. The loop count of -1 repeats without
    // end, so CompleteOperation or OnDestroy has to kill this tween.
    wheelRotationTween = DOLocalRotate(*wheelTransform, {360, 0, 0}, 360 / rotationSpeed, RotateMode::LocalAxisAdd)
                             .SetEase(movementEase)
                             .SetLoops(-1, LoopType::Restart)
                             .OnStart([sound] {
                                 if (sound) sound->Play();
                             });

    // Two live tweens would both write the deck's rotation, so an older one is ended first.
    if (bridgeMovementTween.IsActive()) bridgeMovementTween.Kill();
    bridgeMovementTween =
        DOLocalRotate(*bridgeTransform, {bridgeEndAngle, 0, 0}, operationDuration).SetEase(movementEase);

    hudManager->ShowTimer();
    UpdateTimerDisplay(remainingTime);
    // Runs for the same span as the countdown. With a duration of 0, where Update returns at once,
    // this call alone ends the operation.
    StartDelayedCall([this] { CompleteOperation(); }, operationDuration);
}

void BridgeLever::Update() {
    // Nothing is subtracted once the time is used up, so remainingTime ends at most one frame's
    // step below 0.
    if (!isOperating || remainingTime <= 0) return;
    remainingTime -= Time::deltaTime();
    UpdateTimerDisplay(remainingTime);
    if (remainingTime <= 0) CompleteOperation();
}

void BridgeLever::UpdateTimerDisplay(float seconds) {
    TextLabel* label = hudManager->timerText.get();
    // Without a timer label the countdown still runs, only unseen.
    if (!label) return;
    label->SetText(TimerText(seconds));
    label->SetColor(TimerColor(seconds));
}

// Run by whichever of the countdown and the routine ends first; the second changes nothing more.
void BridgeLever::CompleteOperation() {
    if (wheelRotationTween.IsActive()) wheelRotationTween.Kill();
    if (wheelSound) wheelSound->Stop();
    hudManager->HideTimer();
    isOperating = false;
    endBorder->SetActive(false);
    // Lifts the flag that makes TrainManager::StartEngine refuse. The engine is not started here;
    // that takes a new call to StartEngine.
    trainManager->cantMove = false;
}

void BridgeLever::OnDestroy() {
    // Neither tween is linked to the lever, and the wheel's has no end of its own, so both are
    // ended here with the component.
    wheelRotationTween.Kill();
    bridgeMovementTween.Kill();
}
