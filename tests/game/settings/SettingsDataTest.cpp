/*
 * Sets the two static sound switches to each of their four combinations and checks the mixer
 * snapshot name that results.
 */
#include "game/settings/SettingsData.h"

#include <gtest/gtest.h>

namespace {

struct SnapshotCase {
    const char* name;
    bool music;
    bool effects;
    const char* snapshot;
};

class SnapshotChoice : public ::testing::TestWithParam<SnapshotCase> {
protected:
    // The switches are static and outlive a test, so both go back to on; otherwise the last row,
    // with both off, would leak into later tests.
    void TearDown() override { SettingsData::isMusicEnabled = SettingsData::isEffectsEnabled = true; }
};

TEST_P(SnapshotChoice, OneOfFourForEachPairOfSwitches) {
    SettingsData::isMusicEnabled = GetParam().music;
    SettingsData::isEffectsEnabled = GetParam().effects;
    EXPECT_EQ(SettingsData::GetAudioMixerSnapshotName(), GetParam().snapshot);
}

// The last argument turns each row's name into the test's suffix, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Switches, SnapshotChoice,
                         ::testing::Values(SnapshotCase{"Both", true, true, "MusicWithEffects"},
                                           SnapshotCase{"MusicOnly", true, false, "MusicWithNoEffects"},
                                           SnapshotCase{"EffectsOnly", false, true, "EffectsWithNoMusic"},
                                           SnapshotCase{"Neither", false, false, "NoMusicNoEffects"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
