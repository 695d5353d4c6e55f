/*
 * Plays clips through an audio source and checks two things: the list of requests it records and
 * what is still sounding as frames go by. A sound lasts for its clip's length, counted in unscaled
 * time. Calls that play, stop or change mute add to the requests, while loading fields and
 * deactivating the object do not. The clip and the one-shots are tracked apart, and isPlaying
 * holds while either goes on. Clips are made in code under a path, so no sound files are needed.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Kind = AudioRequest::Kind;

// Answers a component reference with the one component it was given, whatever the reference says
// and whatever type is asked for.
class NoRefs : public LoadContext {
public:
    explicit NoRefs(Component* component = nullptr) : component_(component) {}
    GameObject* ResolveObject(const Json&) override { return nullptr; }
    Component* ResolveComponent(const Json&, const TypeInfo&) override { return component_; }
    Template ResolveTemplate(const Json&) override { return {}; }

private:
    Component* component_;
};

// Frames of a quarter second keep the time sums exact.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        engine.SetFrameDelta(0.25f);
        Log::SetEchoToStderr(false);
    }
    ~AudioSourceTest() override { Log::SetEchoToStderr(true); }

    AudioSource& NewSource(bool playOnAwake = false) {
        GameObject& g = engine.scene().CreateGameObject("Speaker");
        AudioSource& s = g.AddComponent<AudioSource>();
        // The source is already added when the flag is set, so a test that wants it seen at the
        // first enabling calls this inside an ActivationBatch.
        s.SetPlayOnAwake(playOnAwake);
        return s;
    }
    static std::vector<Kind> Kinds(const AudioSource& s) {
        std::vector<Kind> out;
        for (const AudioRequest& r : s.requests()) out.push_back(r.kind);
        return out;
    }

    Engine engine;
    // The three lengths are whole numbers of quarter-second frames (4, 2 and 6), so each sound
    // ends exactly on a step.
    AudioClip music = AudioClip::Create("Music/Theme", 1.0f);
    AudioClip shot = AudioClip::Create("Sfx/Shot", 0.5f);
    AudioClip reload = AudioClip::Create("Sfx/Reload", 1.5f);
};

TEST_F(AudioSourceTest, PlayRecordsTheClipAndSoundsForItsLength) {
    AudioSource& s = NewSource();
    s.SetClip(music);
    s.Play();
    ASSERT_EQ(s.requests().size(), 1u);
    EXPECT_EQ(s.requests()[0].kind, Kind::Play);
    EXPECT_EQ(s.requests()[0].clip, music);
    EXPECT_TRUE(s.isPlaying());
    engine.RunFrames(3);
    EXPECT_TRUE(s.isPlaying());
    engine.Step();  // 1 second
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, SoundsGoOnWhileGameTimeStands) {
    AudioSource& s = NewSource();
    s.PlayOneShot(shot);
    // Set after the sound began: the 0.5 s shot still ends after two frames, since it does not
    // count scaled time.
    Time::SetTimeScale(0);
    engine.RunFrames(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& s = NewSource();
    s.SetClip(music);
    s.Play();
    s.PlayOneShot(shot);
    s.PlayOneShot(shot, 0.5f);
    s.PlayOneShot(reload);
    EXPECT_EQ(s.playingOneShots(), 3);
    EXPECT_EQ(s.clip(), music);
    EXPECT_EQ(Kinds(s), (std::vector<Kind>{Kind::Play, Kind::PlayOneShot, Kind::PlayOneShot, Kind::PlayOneShot}));
    EXPECT_EQ(s.requests()[2].clip, shot);
    EXPECT_EQ(s.requests()[2].volumeScale, 0.5f);
    EXPECT_EQ(s.requests()[3].clip, reload);

    engine.RunFrames(2);  // the shots are over
    EXPECT_EQ(s.playingOneShots(), 1);
    engine.RunFrames(2);  // so is the clip
    // At 1.0 s the clip has ended, but the reload of 1.5 s keeps isPlaying true until the sixth
    // frame.
    EXPECT_TRUE(s.isPlaying());
    engine.RunFrames(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotOfNoClipIsRecordedAndSilent) {
    AudioSource& s = NewSource();
    s.PlayOneShot(AudioClip());
    EXPECT_EQ(Kinds(s), std::vector<Kind>{Kind::PlayOneShot});
    EXPECT_FALSE(s.requests()[0].clip);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    AudioSource& s = NewSource();
    s.SetClip(music);
    // A looping clip does not end by itself, so the silence below has to come from Stop. One Stop
    // request covers the clip and the one-shot together.
    s.SetLoop(true);
    s.Play();
    s.PlayOneShot(reload);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.playingOneShots(), 0);
    EXPECT_EQ(Kinds(s), (std::vector<Kind>{Kind::Play, Kind::PlayOneShot, Kind::Stop}));
}

TEST_F(AudioSourceTest, MuteChangesAreRecordedOnceEachAndSilenceTheOutput) {
    AudioSource& s = NewSource();
    s.SetVolume(0.8f);
    s.SetMute(true);
    s.SetMute(true);  // no change
    // Mute zeroes the output and leaves the set volume alone, which is why 0.8 comes back.
    EXPECT_EQ(s.effectiveVolume(), 0.0f);
    s.SetMute(false);
    s.SetMute(false);
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.8f);
    EXPECT_EQ(Kinds(s), (std::vector<Kind>{Kind::Mute, Kind::Unmute}));

    // A muted source goes on playing, unheard.
    s.SetClip(music);
    // Without the loop the one-second clip would be over after the 2 s below, muted or not.
    s.SetLoop(true);
    s.Play();
    s.SetMute(true);
    engine.RunFrames(8);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilLoopIsTurnedOffThenEndsTheRound) {
    AudioSource& s = NewSource();
    s.SetClip(music);
    s.SetLoop(true);
    s.Play();
    engine.RunFrames(9);  // 2.25 s
    EXPECT_TRUE(s.isPlaying());
    // Playback now ends at the next multiple of the clip's length, 3 s. It must not end at once,
    // although 2.25 s is already more than one length.
    s.SetLoop(false);
    engine.RunFrames(2);  // 2.75 s: the third round goes on
    EXPECT_TRUE(s.isPlaying());
    engine.Step();  // 3 s
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    AudioSource* s = nullptr;
    {
        // Within the batch the source is not yet enabled, which leaves time to give it a clip
        // before play-on-awake needs one.
        Scene::ActivationBatch batch(engine.scene());
        s = &NewSource(true);
        s->SetClip(music);
        s->SetLoop(true);
        EXPECT_TRUE(s->requests().empty());
    }
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Kinds(*s), std::vector<Kind>{Kind::Play});

    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Deactivation silenced the source without recording a Stop.
    EXPECT_EQ(Kinds(*s), (std::vector<Kind>{Kind::Play, Kind::Play}));

    AudioSource& quiet = NewSource(false);
    quiet.SetClip(music);
    quiet.gameObject().SetActive(false);
    quiet.gameObject().SetActive(true);
    EXPECT_TRUE(quiet.requests().empty());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
    AudioSource& s = NewSource();
    s.SetClip(music);
    s.SetEnabled(false);
    LogCapture log;
    s.Play();
    s.PlayOneShot(shot);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.requests().empty());
    EXPECT_EQ(log.Count("disabled or on an inactive object"), 2);
}

TEST_F(AudioSourceTest, SwappingTheClipStopsTheOldOne) {
    AudioSource& s = NewSource();
    s.SetClip(music);
    s.SetLoop(true);
    s.Play();
    s.PlayOneShot(reload);
    AudioClip win = AudioClip::Create("Music/Win", 2);
    s.SetClip(win);
    // Swapping leaves the one-shot to play out its 1.5 s. The loop flag is still on, so silence
    // after six frames shows both that the old clip stopped and that the new one waits for Play.
    EXPECT_EQ(s.playingOneShots(), 1);
    engine.RunFrames(6);
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_EQ(s.requests().back().clip, win);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, OutputVolumeFollowsTheMixerGroup) {
    AudioMixer& mixer = engine.scene().CreateGameObject("Mixer").AddComponent<AudioMixer>();
    mixer.SetGroups({"Music"});
    AudioMixerSnapshot quiet("Quiet");
    quiet.SetVolume("Music", 0.5f);
    // The only snapshot is also the first, so the mixer is in it at once and the output is 0.8 *
    // 0.5 = 0.4.
    mixer.SetSnapshots({quiet});
    AudioSource& s = NewSource();
    s.SetVolume(0.8f);
    s.SetOutputAudioMixerGroup(mixer.FindGroup("Music"));
    EXPECT_EQ(s.outputAudioMixerGroup(), mixer.FindGroup("Music"));
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.4f);

    engine.scene().DestroyImmediate(&mixer.gameObject());
    // The group went with its mixer, so the source must report none; its own volume then counts
    // alone.
    EXPECT_EQ(s.outputAudioMixerGroup(), nullptr);
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.8f);
}

TEST_F(AudioSourceTest, SceneFieldsSetTheSourceWithoutRecordingRequests) {
    RegisterAudioTypes();
    const TypeInfo* type = TypeRegistry::Find("AudioSource");
    ASSERT_EQ(type, &AudioSource::StaticType());
    EXPECT_EQ(TypeRegistry::Find("AudioMixer"), &AudioMixer::StaticType());

    AudioMixer& mixer = engine.scene().CreateGameObject("Mixer").AddComponent<AudioMixer>();
    mixer.SetGroups({"Effects"});
    AudioSource& s = NewSource();
    NoRefs refs(&mixer);
    // The clip is found by the path the fixture made it under, the mixer reference goes through
    // NoRefs, and the volume of 3 is held to 1. The group is only a name, looked up in that mixer.
    const Json fields = {{"clip", "Sfx/Shot"}, {"loop", true}, {"volume", 3.0}, {"mute", true},
                         {"playOnAwake", false}, {"mixer", "ref"}, {"outputGroup", "Effects"}};
    for (const auto& [name, value] : fields.items()) {
        const FieldDecl* f = type->FindField(name);
        ASSERT_NE(f, nullptr) << name;
        f->load(s, value, refs);
    }
    EXPECT_EQ(s.clip(), shot);
    EXPECT_TRUE(s.loop());
    EXPECT_EQ(s.volume(), 1.0f);
    EXPECT_TRUE(s.mute());
    EXPECT_FALSE(s.playOnAwake());
    EXPECT_EQ(s.outputAudioMixerGroup(), mixer.FindGroup("Effects"));
    EXPECT_TRUE(s.requests().empty());
}

}  // namespace
}  // namespace engine
