#include "game/world/LocationManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/train/TrainManager.h"

using namespace engine;

ENGINE_DEFINE_TYPE(LocationManager, Component) {
    t.Field("locationPrefabs", &LocationManager::locationPrefabs);
    t.Field("townPrefab", &LocationManager::townPrefab);
    t.Field("endLocationPrefab", &LocationManager::endLocationPrefab);
    t.Field("train", &LocationManager::train);
    t.Field("player", &LocationManager::player);
    t.Field("locationLength", &LocationManager::locationLength);
    t.Field("locationsToKeep", &LocationManager::locationsToKeep);
    t.Field("locationsAhead", &LocationManager::locationsAhead);
    t.Field("activeLocations", &LocationManager::activeLocations);
    t.Validate(&LocationManager::CheckFields);
}

void LocationManager::CheckFields() const {
    // The bag draws until it finds a template not yet used in this cycle: an empty
    // list, or one that names a template twice, would never end a draw.
    if (locationPrefabs.empty()) throw FieldError("locationPrefabs must hold at least one template", "/locationPrefabs");
    for (size_t i = 0; i < locationPrefabs.size(); ++i) {
        if (!locationPrefabs[i].valid())
            throw FieldError("locationPrefabs may not hold an empty template", "/locationPrefabs/" + std::to_string(i));
        for (size_t j = 0; j < i; ++j)
            if (locationPrefabs[j] == locationPrefabs[i])
                throw FieldError("locationPrefabs names \"" + locationPrefabs[i].path() + "\" twice",
                                 "/locationPrefabs/" + std::to_string(i));
    }
    // Without them a town or the end would be skipped and the track would stop there.
    if (!townPrefab.valid()) throw FieldError("townPrefab must name the town template", "/townPrefab");
    if (!endLocationPrefab.valid())
        throw FieldError("endLocationPrefab must name the end location template", "/endLocationPrefab");
    // Both are read every frame.
    if (!train) throw FieldError("train must name the train's root", "/train");
    // The shift moves the train through its TrainManager; any other object would be left behind.
    if (!train->gameObject().GetComponent<TrainManager>())
        throw FieldError("train must name the object that carries TrainManager, not \"" + train->name() + "\"", "/train");
    if (!player) throw FieldError("player must name the player's root", "/player");
    CheckSizes();
    // Every shift moves each entry: an empty one would stop the first shift.
    for (size_t i = 0; i < activeLocations.size(); ++i)
        if (!activeLocations[i])
            throw FieldError("activeLocations may not hold an empty entry", "/activeLocations/" + std::to_string(i));
}

void LocationManager::CheckSizes() const {
    // Start-up draws locations 2 to locationsAhead from the bag: from 11 on the end location
    // would never be placed, and a large number would stall the start.
    if (locationsAhead < 1 || locationsAhead > END_LOCATION_NUMBER - 1)
        throw FieldError("locationsAhead must be from 1 to " + std::to_string(END_LOCATION_NUMBER - 1) + ", not " +
                             std::to_string(locationsAhead),
                         "/locationsAhead");
    // The chunk under the train is always kept; a run has a dozen locations, so more than
    // 100 is a typing error.
    if (locationsToKeep < 1 || locationsToKeep > kMaxLocationsToKeep)
        throw FieldError("locationsToKeep must be from 1 to " + std::to_string(kMaxLocationsToKeep) + ", not " +
                             std::to_string(locationsToKeep),
                         "/locationsToKeep");
    // Positions are floats: chunks of at most 10 km keep a run of a dozen of them precise.
    if (!(locationLength >= 1 && locationLength <= kMaxLocationLength))
        throw FieldError("locationLength must be from 1 to 10000", "/locationLength");
}

void LocationManager::Start() {
    for (int i = 2; i <= locationsAhead; ++i) GenerateNextLocation(locationLength * static_cast<float>(i), GetNewPointOfInterestLocation());
    isShifted = true;
}

void LocationManager::Update() {
    if (!(player->position().z > locationLength * 0.5f) || !isShifted) return;
    if (locationCount > END_LOCATION_NUMBER) return;

    const int next = locationCount + 1;
    Template prefab;
    if (next % END_LOCATION_NUMBER == 0)
        prefab = endLocationPrefab;
    else if (next % 4 == 0)
        prefab = townPrefab;
    else
        prefab = GetNewPointOfInterestLocation();

    GenerateNextLocation(locationLength * static_cast<float>(locationsAhead + 1), prefab);
    ShiftWorldBack();

    if (!activeLocations.empty()) {
        const float trainZ = std::abs(train->position().z);
        const float oldestZ = std::abs(activeLocations.front()->transform().position().z);
        if (std::abs(trainZ - oldestZ) > 2 * locationLength) RemoveOldLocation();
    }
}

Template LocationManager::GetNewPointOfInterestLocation() {
    // The list is checked when the scene loads; guard anyway so a draw always ends.
    if (locationPrefabs.empty()) return {};
    for (;;) {
        if (usedLocations.size() >= locationPrefabs.size()) usedLocations.clear();
        const Template& candidate = locationPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(locationPrefabs.size())))];
        if (std::find(usedLocations.begin(), usedLocations.end(), candidate) != usedLocations.end()) continue;
        usedLocations.push_back(candidate);
        return candidate;
    }
}

void LocationManager::GenerateNextLocation(float offsetZ, const Template& prefab) {
    locationCount += 1;
    GameObject* chunk = scene().Instantiate(prefab, Vec3(0, 0, offsetZ), IdentityQuat(), &transform());
    if (chunk) activeLocations.push_back(chunk);
    isShifted = false;
}

void LocationManager::ShiftWorldBack() {
    const std::vector<GameObject*> enemies = DisableEnemies();

    for (GameObject* chunk : activeLocations) {
        if (!chunk) continue;  // destroyed by something else
        Transform& t = chunk->transform();
        Vec3 p = t.position();
        t.SetPosition({p.x, p.y, p.z - locationLength});
    }

    if (auto* trainManager = train->gameObject().GetComponent<TrainManager>()) {
        if (trainManager->trainSmoke) trainManager->trainSmoke->SetActive(false);
        trainManager->SetEnabled(false);
        Vec3 p = train->position();
        train->SetPosition({p.x, p.y, p.z - locationLength});
        trainManager->SetEnabled(true);
        if (trainManager->trainSmoke) trainManager->trainSmoke->SetActive(true);
    }

    if (player->parent() != train) {
        Vec3 p = player->position();
        player->SetPosition({p.x, p.y, p.z - locationLength});
    }

    EnableEnemies(enemies);
    isShifted = true;
}

void LocationManager::RemoveOldLocation() {
    if (static_cast<int>(activeLocations.size()) <= locationsToKeep) return;
    GameObject* oldest = activeLocations.front();
    activeLocations.erase(activeLocations.begin());
    scene().Destroy(oldest);
}

std::vector<GameObject*> LocationManager::DisableEnemies() {
    std::vector<GameObject*> enemies;
    scene().FindGameObjectsWithTag("Enemy", enemies);
    for (GameObject* e : enemies) e->SetActive(false);
    return enemies;
}

void LocationManager::EnableEnemies(const std::vector<GameObject*>& enemies) {
    for (GameObject* e : enemies)
        if (Alive(e)) e->SetActive(true);
}

Transform* LocationManager::GetCurrentLocation() const {
    const float z = player->position().z;
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (GameObject* chunk : activeLocations) {
        if (!chunk) continue;  // destroyed by something else
        const float d = std::abs(z - chunk->transform().position().z);
        if (!best || d < bestDistance) {
            best = chunk;
            bestDistance = d;
        }
    }
    return best ? &best->transform() : nullptr;
}
