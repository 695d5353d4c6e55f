/*
 * Checks that a scene can ask for its own reload from inside an Update. Counter requests it on the
 * third update, the engine finishes the frame and then runs the registered builder again, and the
 * test compares the static total with the fresh instance's own count.
 */
#include <gtest/gtest.h>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Counter : public Component {
    ENGINE_TYPE(Counter)
public:
    static int total;  // process-wide, like the game's money
    int perScene = 0;
    void Update() override {
        ++total;
        ++perScene;
        // Compared with == because total survives the reload: at 4 and beyond, the new Counter
        // does not ask again.
        if (total == 3) scene().engine().RequestLoadScene("Main");
    }
};
int Counter::total = 0;

}  // namespace

ENGINE_DEFINE_TYPE(Counter, Component) {}

namespace {

TEST(SceneReload, HappensAtTheEndOfTheFrameAndKeepsStatics) {
    Engine engine;
    int builds = 0;
    engine.RegisterScene("Main", [&](Scene& s) {
        ++builds;
        s.CreateGameObject("C").AddComponent<Counter>();
    });
    engine.LoadScene("Main");
    engine.RunFrames(3);  // the third frame asks for the reload
    // One build from LoadScene and one from the reload at the end of the third frame.
    EXPECT_EQ(builds, 2);
    Counter* second = engine.scene().FindAnyObjectByType<Counter>();
    ASSERT_NE(second, nullptr);
    // The new Counter exists already but gets its first Update in the next frame.
    EXPECT_EQ(second->perScene, 0);
    engine.Step();
    EXPECT_EQ(Counter::total, 4);
    EXPECT_EQ(second->perScene, 1);
    EXPECT_EQ(engine.activeSceneName(), "Main");
    EXPECT_THROW(engine.LoadScene("Nowhere"), std::invalid_argument);
}

}  // namespace
