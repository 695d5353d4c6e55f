#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
Clock& C() { return Engine::Current().clock(); }
}  // namespace

float Time::time() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledTime() { return C().unscaledTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// Above 100 a frame's fixed steps would have no end in sight; a scale that is not a number stops time.
void Time::SetTimeScale(float scale) { C().timeScale = !(scale > 0) ? 0 : std::min(scale, kMaxTimeScale); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
int Time::frameCount() { return C().frameCount; }

}  // namespace engine
