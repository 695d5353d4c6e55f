/*
 * Drives one mixer through its snapshots and reads back the group volumes, the snapshot last
 * reached and the list of transitions asked for. The fixture loads groups and snapshots through
 * the type's field table, then keeps pointers to the two groups. A transition is started by name
 * or through the snapshot itself; one with a duration moves on as the engine steps, a quarter
 * second at a time. The current snapshot changes when the target is reached, so during a fade the
 * two can differ.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "NoReferences.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The game's four snapshots over a music and an effects group; frames of a quarter
// second keep the time sums exact.
class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() : mixer(engine.scene().CreateGameObject("Main").AddComponent<AudioMixer>()) {
        engine.SetFrameDelta(0.25f);
        // Echoing is a global switch, so the destructor turns it back on for whatever runs next in
        // the process.
        Log::SetEchoToStderr(false);
        const Json fields = {
            {"groups", {"Music", "Effects"}},
            {"snapshots",
             {{{"name", "MusicWithEffects"}},
              {{"name", "MusicWithNoEffects"}, {"volumes", {{"Effects", 0}}}},
              {{"name", "EffectsWithNoMusic"}, {"volumes", {{"Music", 0}}}},
              {{"name", "NoMusicNoEffects"}, {"volumes", {{"Music", 0}, {"Effects", 0}}}}}},
        };
        for (const auto& [name, value] : fields.items()) AudioMixer::StaticType().FindField(name)->load(mixer, value, refs);
        music = mixer.FindGroup("Music");
        effects = mixer.FindGroup("Effects");
    }
    ~AudioMixerTest() override { Log::SetEchoToStderr(true); }

    const std::string& Current() const { return mixer.currentSnapshot()->name(); }

    // Must stay declared before the mixer reference: members are initialised in this order, and
    // the mixer is made in this engine's scene.
    Engine engine;
    NoReferences refs;
    AudioMixer& mixer;
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* effects = nullptr;
};

TEST_F(AudioMixerTest, StartsInItsFirstSnapshot) {
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(Current(), "MusicWithEffects");
    EXPECT_EQ(mixer.targetSnapshot(), mixer.currentSnapshot());
    // The first snapshot lists no volumes, and a group that a snapshot does not list is at full
    // volume.
    EXPECT_EQ(mixer.GetGroupVolume(*music), 1.0f);
    EXPECT_TRUE(mixer.transitions().empty());
}

TEST_F(AudioMixerTest, TransitionReachesTheSnapshotWhenItsTimeIsUp) {
    // One frame goes by first, so that the time recorded for the transition is 0.25 and not the
    // start value.
    engine.Step();
    ASSERT_TRUE(mixer.TransitionTo("NoMusicNoEffects", 0.5f));
    EXPECT_EQ(mixer.targetSnapshot()->name(), "NoMusicNoEffects");
    EXPECT_EQ(Current(), "MusicWithEffects");
    engine.Step();
    EXPECT_EQ(Current(), "MusicWithEffects");
    // Halfway through the 0.5 s, the volume is halfway from 1 to 0.
    EXPECT_FLOAT_EQ(mixer.GetGroupVolume(*music), 0.5f);
    engine.Step();
    EXPECT_EQ(Current(), "NoMusicNoEffects");
    EXPECT_EQ(mixer.GetGroupVolume(*effects), 0.0f);

    ASSERT_EQ(mixer.transitions().size(), 1u);
    EXPECT_EQ(mixer.transitions()[0].snapshot, "NoMusicNoEffects");
    EXPECT_EQ(mixer.transitions()[0].duration, 0.5f);
    EXPECT_EQ(mixer.transitions()[0].time, 0.25f);
}

TEST_F(AudioMixerTest, ZeroTimeSwitchesAtOnceAndPausedGameTimeDoesNotHoldATransition) {
    mixer.TransitionTo("MusicWithNoEffects", 0);
    EXPECT_EQ(Current(), "MusicWithNoEffects");
    EXPECT_EQ(mixer.GetGroupVolume(*effects), 0.0f);
    EXPECT_EQ(mixer.GetGroupVolume(*music), 1.0f);

    // With the scale at 0 game time stands, so the two frames add up to 0.5 s only on unscaled
    // time.
    Time::SetTimeScale(0);
    mixer.TransitionTo("EffectsWithNoMusic", 0.5f);
    engine.RunFrames(2);
    EXPECT_EQ(Current(), "EffectsWithNoMusic");
}

TEST_F(AudioMixerTest, NegativeOrNonNumberTimesCountAsZero) {
    mixer.TransitionTo("NoMusicNoEffects", -1);
    EXPECT_EQ(Current(), "NoMusicNoEffects");
    mixer.TransitionTo("MusicWithEffects", std::nanf(""));
    EXPECT_EQ(Current(), "MusicWithEffects");
    // The list keeps the duration as used, not the NaN that was passed.
    EXPECT_EQ(mixer.transitions().back().duration, 0.0f);
}

TEST_F(AudioMixerTest, UnknownSnapshotNameChangesNothingAndWarns) {
    LogCapture log;
    EXPECT_FALSE(mixer.TransitionTo("Silence", 0));
    EXPECT_EQ(Current(), "MusicWithEffects");
    EXPECT_TRUE(mixer.transitions().empty());
    EXPECT_TRUE(log.Contains("audio mixer \"Main\" has no snapshot \"Silence\""));
}

TEST_F(AudioMixerTest, AnInterruptedTransitionGoesOnFromWhereTheVolumesAre) {
    mixer.TransitionTo("EffectsWithNoMusic", 1.0f);
    engine.RunFrames(2);  // music at 0.5
    // The new fade starts at 0.5 and spreads the remaining 0.5 over its own full second: two
    // frames later it is at 0.5 + 0.5 * 0.5 = 0.75, and after two more at 1.
    mixer.TransitionTo("MusicWithEffects", 1.0f);
    EXPECT_EQ(Current(), "MusicWithEffects");  // the last one reached
    EXPECT_FLOAT_EQ(mixer.GetGroupVolume(*music), 0.5f);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(mixer.GetGroupVolume(*music), 0.75f);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(mixer.GetGroupVolume(*music), 1.0f);
}

TEST_F(AudioMixerTest, SnapshotsAreFoundByNameAndTransitionThroughTheirMixer) {
    AudioMixerSnapshot* s = mixer.FindSnapshot("EffectsWithNoMusic");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->audioMixer(), &mixer);
    s->TransitionTo(0);
    EXPECT_EQ(mixer.currentSnapshot(), s);
    EXPECT_EQ(mixer.FindSnapshot("Nothing"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Nothing"), nullptr);
    EXPECT_EQ(AudioMixer::Find(engine.scene(), "Main"), &mixer);
    EXPECT_EQ(AudioMixer::Find(engine.scene(), "Other"), nullptr);

    // A copy belongs to no mixer: it cannot start a transition itself, and the mixer refuses it
    // although its name matches.
    AudioMixerSnapshot copy = *s;
    EXPECT_EQ(copy.audioMixer(), nullptr);
    EXPECT_THROW(copy.TransitionTo(0), std::logic_error);
    EXPECT_THROW(mixer.TransitionTo(copy, 0), std::invalid_argument);
}

TEST_F(AudioMixerTest, BadDefinitionsAreFieldErrorsSayingWhere) {
    struct Case {
        const char* field;
        Json value;
        const char* where;
        const char* message;
    };
    // The place is a slash-separated path into the loaded value with indexes from zero: "/1" is
    // the second entry, "/0/volumes/Music" one volume in the first snapshot.
    const std::vector<Case> cases = {
        {"groups", {"Music", "Music"}, "/1", "\"Music\" appears twice"},
        {"groups", {"Music", ""}, "/1", "needs a name"},
        {"snapshots", {{{"name", "A"}}, {{"name", "A"}}}, "/1", "\"A\" appears twice"},
        {"snapshots", {{{"volumes", Json::object()}}}, "/0/name", "non-empty \"name\""},
        {"snapshots", {"A"}, "/0", "expected a snapshot object"},
        {"snapshots", {{{"name", "A"}, {"volumes", {{"Music", 2}}}}}, "/0/volumes/Music", "from 0 to 1"},
        {"snapshots", {{{"name", "A"}, {"volumes", {1, 2}}}}, "/0/volumes", "expected an object of group volumes"},
    };
    for (const Case& c : cases) {
        try {
            AudioMixer::StaticType().FindField(c.field)->load(mixer, c.value, refs);
            ADD_FAILURE() << c.value << ": no exception";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.where(), c.where) << c.value;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(mixer.snapshotCount(), 4);  // unchanged by refused definitions
}

TEST_F(AudioMixerTest, SnapshotNamingAnUnknownGroupIsReportedWhenTheMixerIsCreated) {
    LogCapture log;
    {
        // The batch holds the new mixer's creation back until the scope closes, so the check sees
        // the groups and snapshots set below. The capture is opened outside it because the warning
        // comes as the batch ends.
        Scene::ActivationBatch batch(engine.scene());
        AudioMixer& other = engine.scene().CreateGameObject("Other").AddComponent<AudioMixer>();
        other.SetGroups({"Music"});
        AudioMixerSnapshot s("Loud");
        s.SetVolume("Musik", 1);
        other.SetSnapshots({s});
    }
    EXPECT_TRUE(log.Contains("audio mixer \"Other\": snapshot \"Loud\" sets the volume of \"Musik\""));
}

}  // namespace
}  // namespace engine
