/*
 * Checks which strings pass as an analytics key and that the first-activation option has no value
 * until one is set. The key rule is a table: each row pairs a string with the expected verdict,
 * and one parameterized test runs once per row.
 */
#include "engine/analytics/AnalyticsConfig.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* key;
    bool wellFormed;
};

class AnalyticsKeyForm : public testing::TestWithParam<KeyCase> {};

TEST_P(AnalyticsKeyForm, IsALowercaseUuid) {
    EXPECT_EQ(engine::AnalyticsConfig::IsWellFormedKey(GetParam().key), GetParam().wellFormed) << GetParam().key;
}

// The braced row is still 36 characters with its hyphens in place, so a check of length and
// hyphens alone would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(
    Keys, AnalyticsKeyForm,
    testing::Values(KeyCase{"0a1b2c3d-4e5f-6789-abcd-ef0123456789", true},
                    KeyCase{"00000000-0000-0000-0000-000000000000", true},
                    KeyCase{"0A1B2C3D-4E5F-6789-ABCD-EF0123456789", false},   // uppercase
                    KeyCase{"0a1b2c3d-4e5f-6789-abcd-ef012345678", false},    // 35 characters
                    KeyCase{"0a1b2c3d-4e5f-6789-abcd-ef01234567890", false},  // 37 characters
                    KeyCase{"0a1b2c3d4e5f-6789-abcd-ef0123456789-", false},   // hyphens misplaced
                    KeyCase{"0a1b2c3d-4e5f-6789-abcd-ef012345678g", false},   // not hexadecimal
                    KeyCase{"0a1b2c3d04e5f06789-abcd-ef0123456789", false},   // digits for hyphens
                    KeyCase{"{a1b2c3d-4e5f-6789-abcd-ef012345678}", false},
                    KeyCase{"", false}));

TEST(AnalyticsConfig, FirstActivationAsUpdateIsUnsetUntilGiven) {
    engine::AnalyticsConfig config("key");
    // Unset must stay distinct from an explicit false.
    EXPECT_EQ(config.firstActivationAsUpdate(), std::nullopt);
    config.SetFirstActivationAsUpdate(false);
    EXPECT_EQ(config.firstActivationAsUpdate(), std::optional<bool>(false));
}

}  // namespace
