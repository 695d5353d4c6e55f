/*
 * Keeps no state and declares no fields; LateUpdate only forwards one call.
 */
#include "game/player/TransformsSyncher.h"

#include "engine/core/Declare.h"
#include "engine/physics/Physics.h"

ENGINE_DEFINE_TYPE(TransformsSyncher, engine::Component) {}

void TransformsSyncher::LateUpdate() { engine::Physics::SyncTransforms(); }
