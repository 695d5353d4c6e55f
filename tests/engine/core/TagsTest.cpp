/*
 * Checks which tags survive Remove and Reset. Tags added with Define go away with either, while
 * registered tags and the engine's own stay. The table is shared through static calls, so each
 * test leaves it reset.
 */
#include "engine/core/Tags.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

class TagsTest : public ::testing::Test {
protected:
    // Clears defined tags but not registered ones, so a name given to Register stays known to
    // tests that run later.
    void TearDown() override { Tags::Reset(); }
};

TEST_F(TagsTest, TheEngineDefinesOnlyTheTagsItUsesItself) {
    Tags::Reset();
    EXPECT_TRUE(Tags::IsDefined(Tags::kUntagged));
    EXPECT_TRUE(Tags::IsDefined(Tags::kMainCamera));
    EXPECT_FALSE(Tags::IsDefined("Player"));  // a program's own word
    EXPECT_FALSE(Tags::IsDefined(""));
}

TEST_F(TagsTest, DefinedTagsGoOnResetOrRemoveButRegisteredAndEngineTagsStay) {
    Tags::Register("Registered");  // for the rest of the process
    Tags::Define("Scenery");
    EXPECT_TRUE(Tags::IsDefined("Scenery"));
    Tags::Remove("Scenery");
    Tags::Remove("Registered");
    Tags::Remove(Tags::kUntagged);
    EXPECT_FALSE(Tags::IsDefined("Scenery"));
    EXPECT_TRUE(Tags::IsDefined("Registered"));
    EXPECT_TRUE(Tags::IsDefined(Tags::kUntagged));

    Tags::Define("Scenery");
    Tags::Reset();
    EXPECT_FALSE(Tags::IsDefined("Scenery"));
    EXPECT_TRUE(Tags::IsRegistered("Registered"));
    // Reset keeps a registered tag usable, not merely remembered as registered.
    EXPECT_TRUE(Tags::IsDefined("Registered"));
    EXPECT_THROW(Tags::Register(""), std::logic_error);
}

}  // namespace
}  // namespace engine
