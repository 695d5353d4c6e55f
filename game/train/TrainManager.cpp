/*
 * Moves the train each frame: StartEngine and StopEngine set the running flag, and Update turns it
 * into speed, fuel use, distance and motion, then measures the movement made. The order inside
 * Update counts: fuel burns before the check for an empty tank, and the position is read after the
 * translation. Burner feeds AddFuel, and BridgeLever clears cantMove when its operation ends.
 */
#include "game/train/TrainManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Declare.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SetupManager.h"
#include "game/hud/NotificationManager.h"
#include "game/player/SimpleCharacterController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Loc.h"
#include "game/wiring/Injection.h"

using namespace engine;

ENGINE_DEFINE_TYPE(TrainManager, Component) {
    t.Field("trainSpeed", &TrainManager::trainSpeed);
    t.Field("acceleration", &TrainManager::acceleration);
    t.Field("deceleration", &TrainManager::deceleration);
    t.Field("totalDistanceTravaledText", &TrainManager::totalDistanceTravaledText);
    t.Field("trainVelocity", &TrainManager::trainVelocity);
    t.Field("trainFire", &TrainManager::trainFire);
    t.Field("trainSmoke", &TrainManager::trainSmoke);
    t.Field("currentFuel", &TrainManager::currentFuel);
    t.Field("maxFuel", &TrainManager::maxFuel);
    t.Field("burnRate", &TrainManager::burnRate);
    t.Field("fuelBar", &TrainManager::fuelBar);
    t.Inject("notificationManager", &TrainManager::notificationManager, Quillet::Rule::Any());
    t.Inject("simpleCharacterController", &TrainManager::simpleCharacterController, Quillet::Rule::Any());
    t.Inject("trainSound", &TrainManager::trainSound, Quillet::Rule::Self());
    t.Operation("StartEngine", &TrainManager::StartEngine);
    t.Operation("StopEngine", &TrainManager::StopEngine);
    t.Validate(&TrainManager::CheckFields);
    t.Requires<AudioSource>();  // the engine sound comes with the train
}

void TrainManager::CheckFields() const {
    // The gauges are written from the first frame on; a scene without them would not get that far.
    if (!fuelBar) throw FieldError("fuelBar must name the fuel slider", "/fuelBar");
    if (!totalDistanceTravaledText)
        throw FieldError("totalDistanceTravaledText must name the distance label", "/totalDistanceTravaledText");
    // Fuel is clamped to [0, maxFuel]: a negative capacity leaves no such range.
    if (!std::isfinite(maxFuel) || maxFuel < 0) throw FieldError("maxFuel must be a number of at least 0", "/maxFuel");
}

void TrainManager::Awake() {
    Quillet::Injector::Inject(*this);
}

// Without this, the first Update would count the way from (0, 0, 0) to the train's place as one
// frame's movement.
void TrainManager::OnEnable() { lastTrainPosition = transform().position(); }

void TrainManager::Start() {
    fuelBar->SetMaxValue(maxFuel);
    fuelBar->SetValue(currentFuel);
    WriteDistance();
    if (currentFuel > 0) SetFireAndSmoke(true);
}

void TrainManager::Update() {
    const float dt = Time::deltaTime();
    if (isEngineRunning) {
        const float step = acceleration * dt;
        // Steps toward trainSpeed and lands on it exactly: with acceleration 2 and dt 0.02 the
        // step is 0.04, so 9.98 becomes 10 and not 10.02. The last branch slows a train that is
        // above its target speed.
        currentSpeed = std::abs(trainSpeed - currentSpeed) <= step ? trainSpeed
                       : currentSpeed < trainSpeed             ? currentSpeed + step
                                                               : currentSpeed - step;
        // At the default rate of 0.5 a second, a full 100 lasts 200 s.
        currentFuel = std::clamp(currentFuel - burnRate * dt, 0.0f, maxFuel);
        ShowFuel();
        // The engine runs only with the player aboard; after this stop the train coasts down from
        // the next frame on.
        if (!simpleCharacterController->isOnTrain) StopEngine();
    } else {
        currentSpeed = std::max(0.0f, currentSpeed - deceleration * dt);
    }

    if (currentFuel <= 0) {
        // Repeated in every frame with an empty tank, also when the engine is already off.
        StopEngine();
        SetFireAndSmoke(false);
    }

    if (currentSpeed > 0.1f) CountDistance(dt);

    transform().Translate(kForward * (currentSpeed * dt), Space::Self);

    const Vec3 now = transform().position();
    trainMovement = now - lastTrainPosition;
    // With the clock stopped there is no velocity to measure: keep the last one.
    if (dt > 0) trainVelocity = trainMovement / dt;
    lastTrainPosition = now;
}

void TrainManager::CountDistance(float dt) {
    totalDistanceTraveled += currentSpeed * dt;
    // Milestones lie 800 apart. At 800.1 the event distance_000800_traveled goes out and
    // nextMilestone becomes 1600; the next call finds 1600 not yet reached and clears the flag for
    // it.
    if (totalDistanceTraveled < nextMilestone) {
        messageShownForCurrentMilestone = false;
        return;
    }
    if (messageShownForCurrentMilestone) return;
    char name[64];
    std::snprintf(name, sizeof name, "distance_%06lld_traveled", static_cast<long long>(nextMilestone));
    Log::Info(name);
    AnalyticsManager::ReportEvent(name);
    messageShownForCurrentMilestone = true;
    nextMilestone += 800;
}

void TrainManager::FixedUpdate() {
    if (currentSpeed > 0.1f) WriteDistance();
}

void TrainManager::WriteDistance() {
    // The cast cuts the fraction off: 799.9 reads 799m.
    totalDistanceTravaledText->SetText(std::to_string(static_cast<long long>(totalDistanceTraveled)) + "m");
}

void TrainManager::StartEngine() {
    if (cantMove) {
        notificationManager->ShowNotificationMessage(Loc::LookupValue("notification_train_cant_move"), 2);
        return;
    }
    if (currentFuel > 0) {
        isEngineRunning = true;
        // The sound is unmuted 2.5 s after the start unless a stop came between. If stops_ is 3 at
        // the start, a stop makes it 4 and a quick restart captures 4, so the first call does
        // nothing and the second one unmutes.
        const unsigned stopsAtStart = stops_;
        Utility::Invoke(*this, [this, stopsAtStart] {
            if (stops_ == stopsAtStart) trainSound->SetMute(false);
        }, 2.5f);
        return;
    }
    notificationManager->ShowNotificationMessage(Loc::LookupValue("notification_no_fuel"), 2);
}

void TrainManager::StopEngine() {
    isEngineRunning = false;
    trainSound->SetMute(true);
    ++stops_;
}

void TrainManager::AddFuel(float fuel) {
    // Fuel beyond the capacity is lost: 95 + 20 becomes 100 when maxFuel is 100.
    currentFuel = std::clamp(currentFuel + fuel, 0.0f, maxFuel);
    ShowFuel();
    if (currentFuel > 0) SetFireAndSmoke(true);
}

void TrainManager::SetCantMove() {
    cantMove = true;
    // The halved speed then runs out at the deceleration rate: 10 becomes 5, which at 4 per second
    // lasts 1.25 s.
    currentSpeed /= 2;
    StopEngine();
}

void TrainManager::ShowFuel() { fuelBar->SetValue(currentFuel); }

void TrainManager::SetFireAndSmoke(bool shown) {
    if (trainFire) trainFire->SetActive(shown);
    if (trainSmoke) trainSmoke->SetActive(shown);
}
