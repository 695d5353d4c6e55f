/*
 * Forwards a component's requests to its scene, which keeps the routines and delayed calls, so
 * little state changes here.
 */
#include "engine/core/Component.h"

#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// The empty body declares no fields, and MakeTypeInfo gives Component itself no create function.
ENGINE_DEFINE_ROOT_TYPE(Component, "Component") {}

// gameObject_ is null while a constructor runs, so these accessors work only once the component
// has its owner.
Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    // A repeated value stops here, so the scene sees only real changes.
    if (enabled == enabled_ || destroyed_) return;
    scene().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !failed_ && !destroyed_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return scene().StartRoutine(*this, std::move(routine)); }
RoutineId Component::StartDelayedCall(Callback call, float delay) {
    return scene().StartDelayedCall(*this, std::move(call), delay);
}
void Component::StopRoutine(RoutineId id) { scene().StopRoutine(id); }
void Component::StopAllRoutines() { scene().StopRoutinesOf(*this); }

void Component::Invoke(const std::string& operation, float delay) {
    // An unknown name is logged now, while the caller is still known, and nothing is queued.
    if (!GetType().FindOperation(operation)) {
        Log::Error(Describe() + ": no operation \"" + operation + "\" to invoke");
        return;
    }
    // Stored as an absolute game time: a delay of 0.5 at time 10 falls due at 10.5.
    scene().delayedCalls_.push_back(Scene::DelayedCall{this, operation, Time::time() + delay});
}

std::string Component::Describe() const { return gameObject_->name() + " (" + GetType().name + ")"; }

}  // namespace engine
