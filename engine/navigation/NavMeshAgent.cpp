/*
 * Checks and keeps an agent's settings, and passes everything about its path to NavMeshWorld
 * through a handle. Prepare announces the agent, OnEnable obtains or renews its record, OnDisable
 * takes it off the mesh but keeps the record, and OnDestroy gives the record up. The world reads
 * the settings from here at each step, so the setters need not notify it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

ENGINE_DEFINE_TYPE(NavMeshAgent, Component) {
    // Bound to the checking setters instead of the bare fields, so a value set by property name is
    // refused just as one set from code.
    t.Property("speed", &NavMeshAgent::speed, &NavMeshAgent::SetSpeed);
    t.Property("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::SetAngularSpeed);
    t.Property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::SetAcceleration);
    t.Property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::SetStoppingDistance);
    t.Property("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::SetUpdateRotation);
}

namespace {
float Checked(const char* name, float v) {
    // NaN is not below 0, so the finite test has to catch it. Throwing here, before the setter
    // assigns, leaves the old value in place.
    if (!std::isfinite(v) || v < 0)
        throw std::invalid_argument(std::string(name) + " must be a number of at least 0, not " + std::to_string(v));
    return v;
}
}  // namespace

void NavMeshAgent::SetSpeed(float v) { speed_ = Checked("speed", v); }
void NavMeshAgent::SetAngularSpeed(float v) { angularSpeed_ = Checked("angularSpeed", v); }
void NavMeshAgent::SetAcceleration(float v) { acceleration_ = Checked("acceleration", v); }
void NavMeshAgent::SetStoppingDistance(float v) { stoppingDistance_ = Checked("stoppingDistance", v); }

NavMeshAgent::~NavMeshAgent() {
    // Only an agent that Prepare counted may be taken off the count.
    if (!expected_) return;
    if (NavMeshWorld* w = world()) w->UnexpectAgent();
}

void NavMeshAgent::Prepare() {
    scene().engine().Service<NavMeshWorld>().ExpectAgent();
    expected_ = true;
}

// Passing the old handle lets the world find the record of an agent that was only disabled, with
// its destination.
void NavMeshAgent::OnEnable() { handle_ = scene().engine().Service<NavMeshWorld>().EnableAgent(*this, handle_); }

void NavMeshAgent::OnDisable() {
    if (NavMeshWorld* w = world()) w->DisableAgent(handle_);
}

void NavMeshAgent::OnDestroy() {
    // Also resets handle_, so later questions find no record.
    if (NavMeshWorld* w = world()) w->RemoveAgent(handle_);
}

NavMeshWorld* NavMeshAgent::world() const { return scene().engine().FindService<NavMeshWorld>(); }

bool NavMeshAgent::SetDestination(Vec3 point) {
    NavMeshWorld* w = world();
    return isActiveAndEnabled() && w && w->SetDestination(handle_, point);
}

void NavMeshAgent::ResetPath() {
    NavMeshWorld* w = world();
    if (isActiveAndEnabled() && w) w->ResetPath(handle_);
}

bool NavMeshAgent::hasPath() const { return world() && world()->HasPath(handle_); }
bool NavMeshAgent::pathPending() const { return world() && world()->PathPending(handle_); }
bool NavMeshAgent::isOnNavMesh() const { return world() && world()->IsOnNavMesh(handle_); }
// Without a world it heads nowhere, so its own position is the answer.
Vec3 NavMeshAgent::destination() const { return world() ? world()->Destination(handle_) : transform().position(); }
float NavMeshAgent::remainingDistance() const { return world() ? world()->RemainingDistance(handle_) : 0.0f; }
Vec3 NavMeshAgent::velocity() const { return world() ? world()->Velocity(handle_) : Vec3(0); }

}  // namespace engine
