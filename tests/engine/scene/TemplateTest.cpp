/*
 * Checks which paths name a template: one below the resources root loads, while paths with a NUL
 * inside, paths that leave the root, absolute paths and the empty string do not. The fixture
 * writes a folder holding one template and points the static Resources root at it for the length
 * of a test. The second test sends a NUL path through SceneLoader and reads the SceneError that
 * comes out.
 */
#include "engine/core/Template.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

class TemplatePaths : public ::testing::Test {
protected:
    // A resources folder of one template, Items/Box.
    void SetUp() override {
        Log::SetEchoToStderr(false);
        // The process id keeps test processes that run at once from writing to and removing one
        // another's folder.
        root = std::filesystem::path(::testing::TempDir()) / ("template-paths-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Items");
        std::ofstream(root / "Items" / "Box.json") << R"({"name": "Box"})";
        Resources::SetRoot(root.string());
    }
    void TearDown() override {
        Resources::SetRoot("assets/resources");
        std::filesystem::remove_all(root);
        Log::SetEchoToStderr(true);
    }
    std::filesystem::path root;
};

TEST_F(TemplatePaths, OnlyPathsBelowTheRootNameATemplate) {
    ASSERT_TRUE(Resources::Load("Items/Box"));
    // "Items/Box.json\0" would open Items/Box.json: the name ends early at the NUL.
    const std::string outside = "../" + root.filename().string() + "/Items/Box";
    // The lengths 15 and 16 keep the NUL in the string; from the bare literal it would end after
    // the 14 characters of Items/Box.json. The outside path leads back to the same existing file,
    // so it is refused for its form and not because nothing is there.
    for (const std::string& path : {std::string("Items/Box.json\0", 15), std::string("Items/Box.json\0x", 16), outside,
                                    (root / "Items/Box").string(), std::string()})
        EXPECT_FALSE(Resources::Load(path)) << path;
}

TEST_F(TemplatePaths, ASceneThatPlacesAPathWithANulIsRefusedWithThePlace) {
    Engine engine;
    // The raw string leaves the escape for the JSON parser, which turns it into a real NUL
    // character.
    const Json scene = Json::parse(R"({"objects": [{"template": "Items/Box.json\u0000"}]})");
    try {
        SceneLoader::LoadJson(engine.scene(), scene, "nul.json");
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.pointer(), "/objects/0/template");
        EXPECT_EQ(e.problem().rfind("no template", 0), 0u) << e.problem();
    }
    // A refused scene must leave no half-loaded objects behind.
    EXPECT_TRUE(engine.scene().roots().empty());
}

}  // namespace
