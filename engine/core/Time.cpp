#include "engine/core/Time.h"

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
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
int Time::frameCount() { return C().frameCount; }

}  // namespace engine
