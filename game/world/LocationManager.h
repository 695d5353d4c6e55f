#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds the run location by location ahead of the player and keeps the play area
// near the origin by moving the whole world back one location length at a time.
class LocationManager : public engine::Component {
    ENGINE_TYPE(LocationManager)
public:
    static constexpr int END_LOCATION_NUMBER = 11;
    static constexpr int kMaxLocationsToKeep = 100;
    static constexpr float kMaxLocationLength = 10000;  // (unit: m)

    std::vector<engine::Template> locationPrefabs;
    engine::Template townPrefab;
    engine::Template endLocationPrefab;
    engine::Ref<engine::Transform> train;
    engine::Ref<engine::Transform> player;
    float locationLength = 100;
    int locationsToKeep = 5;
    int locationsAhead = 2;
    int locationCount = 1;
    std::vector<engine::Ref<engine::GameObject>> activeLocations;
    std::vector<engine::Template> usedLocations;
    bool isShifted = false;

    // The chunk nearest the player along z; null when there is none.
    engine::Transform* GetCurrentLocation() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Template GetNewPointOfInterestLocation();
    void GenerateNextLocation(float offsetZ, const engine::Template& prefab);
    void ShiftWorldBack();
    void RemoveOldLocation();
    std::vector<engine::GameObject*> DisableEnemies();
    void EnableEnemies(const std::vector<engine::GameObject*>& enemies);
    // Fails with a clear message when the bag could not end a draw, or when a
    // template or a root that the generator uses is missing.
    void CheckFields() const;
    // Refuses numbers that would stall the start or leave the run without its end.
    void CheckSizes() const;
};
