// A whole ride of the default scene and ten reloads after it. Each reload leaves the same
// scene as the first load; in the sanitizer build LeakSanitizer checks at exit that what the
// ride and the reloads made was freed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DefaultSceneRun.h"
#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

using namespace engine;

namespace {

size_t ObjectCount(Scene& scene) { return scene.FindObjectsByType<Transform>(true).size(); }

TEST(LongRide, ARideToTheFinishAndTenReloadsLeaveTheFreshSceneEachTime) {
    {
        Engine game;
        apptest::StartDefaultScene(game, "long-ride", 1, "ride.json");
        const size_t fresh = ObjectCount(game.scene());

        LogCapture log;
        ASSERT_TRUE(game.RunUntil([&] { return log.Contains("Event game_finished reported"); }, 300));
        game.RunFor(2);  // the win menu shows
        EXPECT_FALSE(log.Contains("exception"));

        for (int reload = 0; reload < 10; ++reload) {
            game.LoadScene("Main");
            EXPECT_EQ(ObjectCount(game.scene()), fresh) << "reload " << reload;
            game.RunFor(2);
        }
        EXPECT_FALSE(log.Contains("exception"));
    }
    Log::SetEchoToStderr(true);
}

}  // namespace
