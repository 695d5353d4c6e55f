/*
 * Exercises the static Layers table, which maps slots 0 to 31 to names and back. A name given with
 * Register outlives Reset, while one given with SetName is dropped by it. Since registrations
 * carry over from test to test, the tests register slot 31 under one and the same name, so their
 * order does not matter.
 */
#include "engine/core/Layers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Registrations last for the process: the tests below register only on this slot.
constexpr int kSlot = 31;

class LayersTest : public ::testing::Test {
protected:
    // Frees names such as the one on slot 12, so the next test does not meet them.
    void TearDown() override { Layers::Reset(); }
};

TEST_F(LayersTest, TheEngineNamesOnlyTheDefaultLayer) {
    Layers::Reset();
    EXPECT_EQ(Layers::LayerToName(Layers::kDefault), "Default");
    EXPECT_TRUE(Layers::IsRegistered(Layers::kDefault));
    // Stops short of kSlot, which another test in this process may already have registered.
    for (int layer = 1; layer < kSlot; ++layer) EXPECT_EQ(Layers::LayerToName(layer), "") << layer;
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(Layers::kCount), "");
    // Unnamed slots report "", yet looking up "" must not find one of them.
    EXPECT_EQ(Layers::NameToLayer(""), -1);
}

TEST_F(LayersTest, NamesSetByAFileGoOnResetButRegisteredOnesStay) {
    Layers::Register(kSlot, "Registered");
    Layers::SetName(12, "Scenery");
    // An unknown name adds no bit, so "Nowhere" leaves just bits 12 and 31.
    EXPECT_EQ(Layers::GetMask({"Scenery", "Registered", "Nowhere"}), (1u << 12) | (1u << kSlot));
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Scenery"), -1);
    EXPECT_EQ(Layers::NameToLayer("Registered"), kSlot);
    EXPECT_TRUE(Layers::IsRegistered(kSlot));
    EXPECT_FALSE(Layers::IsRegistered(12));
    Layers::SetName(12, "Scenery");
    Layers::SetName(12, "");  // freed again
    EXPECT_EQ(Layers::NameToLayer("Scenery"), -1);
}

TEST_F(LayersTest, ARegisteredSlotKeepsItsName) {
    Layers::Register(kSlot, "Registered");
    EXPECT_NO_THROW(Layers::Register(kSlot, "Registered"));  // the same again
    EXPECT_NO_THROW(Layers::SetName(kSlot, "Registered"));
    EXPECT_THROW(Layers::SetName(kSlot, "Other"), std::logic_error);
    EXPECT_THROW(Layers::SetName(kSlot, ""), std::logic_error);
    EXPECT_THROW(Layers::SetName(Layers::kDefault, "Floor"), std::logic_error);
    EXPECT_EQ(Layers::LayerToName(kSlot), "Registered");
}

TEST_F(LayersTest, AConflictingRegistrationIsAProgrammingError) {
    Layers::Register(kSlot, "Registered");
    Layers::SetName(12, "Scenery");
    struct Case {
        int layer;
        const char* name;
        const char* message;
    } cases[] = {
        {kSlot, "Other", "layer 31 is already named \"Registered\""},
        {12, "Other", "layer 12 is already named \"Scenery\""},
        {13, "Default", "layer name \"Default\" is already layer 0"},
        {13, "Scenery", "layer name \"Scenery\" is already layer 12"},
        {32, "Far", "layer 32 is not between 0 and 31"},
        {-1, "Far", "layer -1 is not between 0 and 31"},
        {13, "", "a layer needs a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            Layers::Register(c.layer, c.name);
            // Reached only when Register did not throw; the loop still goes on to the remaining
            // cases.
            ADD_FAILURE() << "registered";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A refused registration leaves nothing behind: slot 13 is still unnamed and slot 12 still
    // unregistered.
    EXPECT_EQ(Layers::LayerToName(13), "");
    EXPECT_FALSE(Layers::IsRegistered(12));
}

}  // namespace
}  // namespace engine
