#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class NotificationManager;
class SimpleCharacterController;
namespace engine {
class AudioSource;
class GameObject;
class Slider;
class TextLabel;
}  // namespace engine

// The train: engine state, speed, fuel, distance, and its motion along its own forward axis.
// Riders are carried by being parented to its transform.
class TrainManager : public engine::Component {
    ENGINE_TYPE(TrainManager)
public:
    float trainSpeed = 10;
    float acceleration = 2;
    float deceleration = 4;
    float currentSpeed = 0;
    float totalDistanceTraveled = 0;
    engine::Ref<engine::TextLabel> totalDistanceTravaledText;
    engine::Vec3 lastTrainPosition{0, 0, 0};
    engine::Vec3 trainMovement{0, 0, 0};
    engine::Vec3 trainVelocity{0, 0, 0};
    engine::Ref<engine::GameObject> trainFire;
    engine::Ref<engine::GameObject> trainSmoke;
    float currentFuel = 0;
    float maxFuel = 100;
    float burnRate = 0.5f;
    engine::Ref<engine::Slider> fuelBar;
    bool isEngineRunning = false;
    bool cantMove = false;
    float nextMilestone = 800;
    bool messageShownForCurrentMilestone = false;

    void StartEngine();
    void StopEngine();
    void AddFuel(float fuel);
    void SetCantMove();
    engine::Vec3 GetDeltaPosition() const { return trainMovement; }
    engine::Vec3 GetVelocity() const { return trainVelocity; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ShowFuel();
    void SetFireAndSmoke(bool shown);
    void CountDistance(float dt);
    void WriteDistance();
    // Rejects a scene that leaves out a gauge or gives no room for fuel.
    void CheckFields() const;

    engine::Ref<NotificationManager> notificationManager;
    engine::Ref<SimpleCharacterController> simpleCharacterController;
    engine::Ref<engine::AudioSource> trainSound;
    // Each stop counts up, so that an unmute scheduled before a stop does nothing.
    unsigned stops_ = 0;
};
