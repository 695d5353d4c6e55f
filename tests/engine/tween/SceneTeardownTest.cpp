#include <gtest/gtest.h>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Starts a tween on another object in its last call, as a fade-out on destruction might.
class FadesOnDestroy : public Component {
    ENGINE_TYPE(FadesOnDestroy)
public:
    Transform* other = nullptr;
    static inline Tween started;

protected:
    void OnDestroy() override { started = DOMove(*other, Vec3(5, 0, 0), 1); }
};

}  // namespace

ENGINE_DEFINE_TYPE(FadesOnDestroy, Component) {}

namespace {

TEST(TweenSceneTeardown, TweensStartedByTheLastCallsOfAGoingSceneGoWithIt) {
    Engine engine;
    engine.SetFrameDelta(1.0f / 60);
    engine.Service<TweenSystem>();
    engine.RegisterScene("Next", [](Scene& s) { s.CreateGameObject("Fresh"); });
    Transform& other = engine.scene().CreateGameObject("Other").transform();
    engine.scene().CreateGameObject("Fader").AddComponent<FadesOnDestroy>().other = &other;
    engine.LoadScene("Next");
    EXPECT_FALSE(FadesOnDestroy::started.IsActive());
    engine.RunFrames(3);  // would write to the old scene's freed transform
}

}  // namespace
}  // namespace engine
