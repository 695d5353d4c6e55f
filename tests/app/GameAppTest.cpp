/*
 * Runs the command line app in-process through GameApp::Run and checks its exit code and the text
 * it leaves in two string streams: 0 for a finished run, 1 for a scene that cannot be loaded, 2
 * for bad arguments. The fixture's Run empties both streams before each call, so a check sees only
 * the latest run. A small component, registered before each test so that a scene file can name it,
 * asks for one reload and counts its creations in statics, which outlive the scene that held it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/GameApp.h"
#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Asks once for a reload of the scene named after its file, and counts its creations.
class Reloader : public Component {
    ENGINE_TYPE(Reloader)
public:
    // Static because the reload replaces the instance: a member would start again at zero in the
    // new one. SetUp resets both values, so they carry over between runs of one test but not
    // between tests.
    static inline int created = 0;
    static inline bool asked = false;

protected:
    void Awake() override { ++created; }
    void Update() override {
        // The instance made by the reload updates too; without this check it would ask again, and
        // the scene would keep reloading.
        if (asked) return;
        asked = true;
        scene().engine().RequestLoadScene("Tiny");
    }
};

}  // namespace

ENGINE_DEFINE_TYPE(Reloader, Component) {}

namespace {

// Ends in a slash, so that tests append a bare file name.
const std::string kScenes = std::string(TEST_DATA_DIR) + "/scenes/";

class GameAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The game keeps its language and analytics files in the user's folders: keep
        // this run's away from the real ones.
        const std::string home = ::testing::TempDir() + "train-game-app-test";
        // The last argument 1 overwrites a value already set in the environment; 0 would leave the
        // user's own folder in use.
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
        unsetenv("STEAM_TRAIN_ANALYTICS_KEY");
    }
    void SetUp() override {
        Log::SetEchoToStderr(false);
        // Repeated before every test, so one process can register the same type several times.
        TypeRegistry::Register(Reloader::StaticType());
        Reloader::created = 0;
        Reloader::asked = false;
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    int Run(std::vector<std::string> args) {
        // Clears the text of the previous run; a test that compares two runs has to copy the first
        // output before it runs again.
        out.str("");
        err.str("");
        return GameApp::Run(args, out, err);
    }
    // Counts line ends, so a last line without one is not counted.
    int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

    std::ostringstream out, err;
};

TEST_F(GameAppTest, HelpShowsUsageAndSaysWhenItPlaysWithoutAWindow) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("usage: train-game"), std::string::npos);
    EXPECT_NE(out.str().find("--headless"), std::string::npos);
    // The expected text spans a line break, so wrapping the usage text differently fails here.
    EXPECT_NE(out.str().find("without one, or with\n--headless, it plays without a window"), std::string::npos);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(GameAppTest, BadArgumentsShowUsageAndExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        // Matched as a part of the error text, so an entry may stop before the quoted value. In
        // the case with step 0.001 and 100000 seconds each number is within its own range, but
        // together they make 100000000 frames, ten times the limit.
        const char* message;
    } cases[] = {
        {{}, "no scene file given"},
        {{"--fly", "a.json"}, "unknown option --fly"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten", "a.json"}, "--frames takes a number from 1 to 10000000, not \"ten\""},
        {{"--frames", "0", "a.json"}, "--frames takes a number from 1 to 10000000, not \"0\""},
        {{"--frames", "10000001", "a.json"}, "--frames takes a number from 1 to 10000000"},
        {{"--seconds", "-1", "a.json"}, "--seconds takes a number from 0.001 to 1000000, not \"-1\""},
        {{"--seconds", "1e39", "a.json"}, "--seconds takes a number from 0.001 to 1000000"},
        {{"--step", "nan", "a.json"}, "--step takes a number from 0.001 to 0.25, not \"nan\""},
        // A tiny step would make a short run billions of frames long; a long one would be cut by the clock.
        {{"--step", "1e-30", "--seconds", "0.001", "a.json"}, "--step takes a number from 0.001 to 0.25, not \"1e-30\""},
        {{"--step", "1", "a.json"}, "--step takes a number from 0.001 to 0.25, not \"1\""},
        {{"--step", "0.001", "--seconds", "100000", "a.json"}, "--seconds 100000 at --step 0.001 plays more than 10000000 frames"},
        {{"--frames", "2", "--seconds", "1", "a.json"}, "--frames and --seconds cannot be used together"},
        {{"a.json", "b.json"}, "one scene file only"},
        {{"--seed", "4294967296", "a.json"}, "--seed takes a number from 0 to 4294967295, not \"4294967296\""},
        {{"--seed", "-1", "a.json"}, "--seed takes a number from 0 to 4294967295"},
        {{"--size", "1280", "a.json"}, "--size takes WIDTHxHEIGHT in pixels, not \"1280\""},
        {{"--size", "0x720", "a.json"}, "--size takes WIDTHxHEIGHT in pixels"},
        {{"--headless", "--screenshot", "s.png", "a.json"}, "--screenshot needs a window, not --headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_NE(err.str().find(std::string("train-game: ") + c.message), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("usage:"), std::string::npos);
    }
}

TEST_F(GameAppTest, SceneThatCannotBeLoadedGivesOneLineAndExitOne) {
    struct Case {
        std::string file;
        const char* detail;
    } cases[] = {
        {kScenes + "Nowhere.json", ": no such file"},
        {kScenes + "Malformed.json", ": malformed JSON at line 3"},
        {kScenes + "UnknownType.json", " at /objects/0/components/0/type: unknown component type \"NoSuchClass\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Run({"--headless", c.file}), 1);
        // rfind from position 0 can match only at the very start, so nothing may be printed ahead
        // of this message.
        EXPECT_EQ(err.str().rfind("train-game: " + c.file + c.detail, 0), 0u) << err.str();
        EXPECT_EQ(Lines(err.str()), 1);
        EXPECT_TRUE(out.str().empty());
    }
}

TEST_F(GameAppTest, AMissingSceneWithoutAnAssetsFolderIsTheOnlyProblemReported) {
    LogCapture log;
    const std::string scene = ::testing::TempDir() + "no-such-folder/scenes/Main.json";
    EXPECT_EQ(Run({"--headless", scene}), 1);
    EXPECT_EQ(err.str(), "train-game: " + scene + ": no such file\n");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;  // nothing about a language folder
}

TEST_F(GameAppTest, DigestIsPrintedAfterTheSummaryAndRepeatsWithTheRun) {
    const std::vector<std::string> args{"--headless", "--frames", "3", "--seed", "9", "--digest", kScenes + "Tiny.json"};
    EXPECT_EQ(Run(args), 0) << err.str();
    const std::string first = out.str();
    const size_t at = first.find("train-game: scene digest ");
    ASSERT_NE(at, std::string::npos) << first;
    // The digest is 16 characters and the 1 is the newline, which also shows that nothing follows
    // it.
    EXPECT_EQ(first.size() - at, std::string("train-game: scene digest ").size() + 16 + 1);
    // `asked` is still true from the first run, so this one requests no reload, and its output
    // must match all the same.
    EXPECT_EQ(Run(args), 0);
    EXPECT_EQ(out.str(), first);
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--seed", "9", kScenes + "Tiny.json"}), 0);
    EXPECT_EQ(out.str().find("digest"), std::string::npos);  // only when asked
}

TEST_F(GameAppTest, GoodSceneRunsForTheAskedTimeAndReloadsByItsName) {
    EXPECT_EQ(Run({"--headless", "--seconds", "1", "--step", "0.1", "--seed", "7", kScenes + "Tiny.json"}), 0) << err.str();
    // 1 s in steps of 0.1 s gives 10 frames.
    EXPECT_EQ(out.str(), "train-game: played 10 frames, 1.00 s of game time, seed 7\n");
    EXPECT_EQ(Reloader::created, 2);  // loaded, then reloaded by the name "Tiny"

    // Options may also follow the scene file. With no --step, 3 frames make 0.05 s, which is 1/60
    // s a frame.
    EXPECT_EQ(Run({"--headless", kScenes + "Tiny.json", "--frames", "3", "--seed", "42"}), 0) << err.str();
    EXPECT_EQ(out.str(), "train-game: played 3 frames, 0.05 s of game time, seed 42\n");

    // Every seed that the summary can print is one that a run can be given again.
    EXPECT_EQ(Run({"--headless", kScenes + "Tiny.json", "--seed", "0"}), 0) << err.str();
    // With neither --frames nor --seconds a single frame is played; its 1/60 s is printed rounded
    // as 0.02.
    EXPECT_EQ(out.str(), "train-game: played 1 frames, 0.02 s of game time, seed 0\n");
}

TEST_F(GameAppTest, DefaultScenePlays) {
    EXPECT_EQ(Run({"--headless", "--seconds", "5", std::string(ASSETS_DIR) + "/scenes/Main.json"}), 0) << err.str();
    // 5 s at the default 60 frames a second.
    EXPECT_NE(out.str().find("played 300 frames"), std::string::npos) << out.str();
}

}  // namespace
