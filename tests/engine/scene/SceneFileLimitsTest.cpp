/*
 * Checks the bounds the scene loader puts on its input: nesting depth while parsing, nesting depth
 * of objects while building, and file size. The texts are generated at or just past a limit, and
 * the resulting SceneError is compared by file, place and problem. Large flat input and small
 * files serve as the cases that must still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// `levels` objects, each the only child of the one before.
std::string NestedScene(int levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += i == 0 ? R"({"name": "L")" : R"(, "children": [{"name": "L")";
    // The first closing brace ends the innermost object; each later pair ends a child list and the
    // object that holds it. Two levels give {"name": "L", "children": [{"name": "L"}]} inside the
    // outer list.
    for (int i = 0; i < levels; ++i) text += i == 0 ? "}" : "]}";
    return text + "]}";
}

// Where each test's files go; removed with the test.
class TempFile {
public:
    explicit TempFile(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("scene-file-limits-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name)) {}
    ~TempFile() { std::filesystem::remove(path_); }
    // A copy would hold the same path, and both destructors would remove the file.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    std::string path() const { return path_.string(); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a test resizes or parses it.
    void Write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }

private:
    std::filesystem::path path_;
};

// Parsing and building both lie inside the try, so an error from either stage is returned. If the
// text loads, the failure is recorded and an empty error lets the caller carry on to its own
// checks.
SceneError LoadError(const std::string& text, Engine& engine) {
    try {
        SceneLoader::LoadJson(engine.scene(), SceneLoader::ParseText(text, "deep.json"), "deep.json");
    } catch (const SceneError& e) {
        return e;
    }
    ADD_FAILURE() << "loaded";
    return SceneError("", "", "");
}

TEST(SceneFileLimits, NestingBeyondTheLimitsIsAnErrorWithItsPlaceNotACrash) {
    Log::SetEchoToStderr(false);
    Engine engine;
    {
        SCOPED_TRACE("ten thousand levels: stopped while parsing");
        const SceneError e = LoadError(NestedScene(10000), engine);
        EXPECT_EQ(e.file(), "deep.json");
        EXPECT_NE(e.problem().find("nest deeper than 512 levels"), std::string::npos) << e.what();
        EXPECT_EQ(e.pointer().rfind("/objects/0/children/0", 0), 0u) << e.pointer();
    }
    {
        SCOPED_TRACE("lists in lists: the place is the first element past the limit");
        // The outer object is level 1 and the list at /objects is level 2, so the 512th list is
        // level 513. It sits 511 elements below /objects. The lists are never closed, but the
        // limit is met before the end of the text.
        const SceneError e = LoadError(R"({"objects": )" + std::string(600, '['), engine);
        std::string place = "/objects";
        for (int i = 0; i < 511; ++i) place += "/0";
        EXPECT_EQ(e.pointer(), place);
    }
    {
        SCOPED_TRACE("one level past the objects' limit: stopped at that object");
        // 101 objects take up 203 JSON levels, two for each object and one for the root, which is
        // well inside the parser's 512. The error therefore comes from the building stage.
        const SceneError e = LoadError(NestedScene(static_cast<int>(SceneLoader::kMaxNesting) + 1), engine);
        EXPECT_NE(e.problem().find("objects nest deeper than 100 levels"), std::string::npos) << e.what();
        std::string deepest = "/objects/0";
        for (size_t i = 1; i <= SceneLoader::kMaxNesting; ++i) deepest += "/children/0";
        EXPECT_EQ(e.pointer(), deepest);
    }
    {
        SCOPED_TRACE("at the limit: loads");
        SceneLoader::LoadJson(engine.scene(), SceneLoader::ParseText(NestedScene(100), "deep.json"), "deep.json");
        // One root also shows that the failed loads above left none behind in this shared scene.
        EXPECT_EQ(engine.scene().roots().size(), 1u);
    }
    Log::SetEchoToStderr(true);
}

TEST(SceneFileLimits, ManySiblingObjectsParseWithEveryOneKeptAndDuplicatesStillFound) {
    // Parsing that rescanned each parent at the end of every child took seconds here.
    std::string text = R"({"objects": [)";
    constexpr int kCount = 320000;
    for (int i = 0; i < kCount; ++i) text += i ? ",{}" : "{}";
    text += "]}";
    const Json j = SceneLoader::ParseText(text, "flat.json");
    EXPECT_EQ(j["objects"].size(), static_cast<size_t>(kCount));

    try {
        SceneLoader::ParseText(R"({"objects": [{}, {}, {"name": "a", "id": "x", "name": "b"}]})", "twice.json");
        FAIL() << "parsed";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.pointer(), "/objects/2/name");
        EXPECT_EQ(e.problem(), "duplicate key \"name\"");
    }
}

TEST(SceneFileLimits, AFileOverTheSizeLimitIsRefusedBeforeItIsRead) {
    TempFile big("big.json");
    big.Write("{}");
    std::filesystem::resize_file(big.path(), SceneLoader::kMaxFileBytes + 1);  // sparse: nothing is written
    try {
        // The size is one byte over the limit, the smallest that must be refused.
        SceneLoader::ParseFile(big.path());
        FAIL() << "read";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), big.path());
        EXPECT_NE(e.problem().find("at most 64 MiB"), std::string::npos) << e.what();
    }
    TempFile small("small.json");
    small.Write(R"({"objects": []})");
    EXPECT_TRUE(SceneLoader::ParseFile(small.path()).is_object());
}

}  // namespace
