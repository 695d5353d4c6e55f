#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavHandle.h"

namespace engine {

class NavMeshWorld;

// Walks its object along the navigation mesh to a destination, avoiding other agents.
// The navigation step (after the animators) moves the transform, and turns it toward
// its velocity when updateRotation is set.
//
// A destination is given, and a path reset, only while the agent is enabled on an
// active object; otherwise both calls change nothing. Deactivating the object takes the
// agent off the mesh and keeps its destination: activated again, it stands where its
// transform is and goes on. An agent whose ground is removed stops there and forgets
// its path; it rejoins the mesh when there is mesh under it again.
class NavMeshAgent final : public Component {
    ENGINE_TYPE(NavMeshAgent)
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // Settings; each setter refuses a negative or non-finite value (std::invalid_argument).
    float speed() const { return speed_; }                  // (m/s) top speed along the path
    void SetSpeed(float metresPerSecond);
    float angularSpeed() const { return angularSpeed_; }    // (degrees/s) turning toward its velocity
    void SetAngularSpeed(float degreesPerSecond);
    float acceleration() const { return acceleration_; }    // (m/s²) speeding up and braking
    void SetAcceleration(float metresPerSecondSquared);
    float stoppingDistance() const { return stoppingDistance_; }  // (m) it brakes this close to the end
    void SetStoppingDistance(float metres);
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }
    // Stopped: brakes and stands, keeping its path, until cleared.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }

    // Heads for the nearest point of the mesh to `point` (world), or the nearest point
    // that can be reached from where it stands. False, keeping the path it had, when the
    // agent is disabled or there is no mesh within the scene's search distance of point.
    bool SetDestination(Vec3 point);
    // Forgets the path and stops at once, where it stands.
    void ResetPath();

    bool hasPath() const;      // a destination set and not reset, lost or refused
    bool pathPending() const;  // its path is still being searched
    bool isOnNavMesh() const;
    Vec3 destination() const;  // the point of the mesh it heads for (world)
    // (m) along the path to the destination; 0 without a path, infinite while it is not
    // known yet. Beyond the next few corners it counts the straight line.
    float remainingDistance() const;
    Vec3 velocity() const;  // (m/s)

protected:
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    NavMeshWorld* world() const;

    float speed_ = 3.5f;
    float angularSpeed_ = 360;
    float acceleration_ = 10;
    float stoppingDistance_ = 0;
    bool updateRotation_ = true;
    bool isStopped_ = false;
    NavHandle handle_;
    bool expected_ = false;  // counted by the navigation world, which keeps room for it
};

}  // namespace engine
