/*
 * Defines the type record of Recorder, with label as its one declared field.
 */
#include "Recorder.h"

#include "engine/core/Declare.h"

namespace coretest {
ENGINE_DEFINE_TYPE(Recorder, engine::Component) { t.Field("label", &Recorder::label); }
}  // namespace coretest
