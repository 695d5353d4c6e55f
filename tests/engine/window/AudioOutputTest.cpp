/*
 * Plays audio sources through a real output on a silent device and checks what each source has
 * sounding. A frame steps the engine and then updates the output, which takes the requests queued
 * on the sources and applies volume, mute and mixer group. Of reports, for a given source, the
 * clips and one-shots in play and the clip's volume.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "NoReferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/window/AudioOutput.h"

using namespace engine;

namespace {

// SDL's silent sound device plays like a real one, without speakers. A mixer with a music
// group and a snapshot that mutes it; the shipped sounds as clips.
class AudioOutputTest : public ::testing::Test {
protected:
    AudioOutputTest() {
        Log::SetEchoToStderr(false);
        // SDL reads this variable when it opens the sound device, so it must be set before
        // AudioOutput::Open below.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioClip::SetRoot(std::string(ASSETS_DIR) + "/sounds");
        // With quarter-second frames a mixer transition of one second takes four frames.
        engine.SetFrameDelta(0.25f);
        mixer = &scene().CreateGameObject("Mixer").AddComponent<AudioMixer>();
        const Json fields = {{"groups", {"Music"}},
                             {"snapshots", {{{"name", "Loud"}}, {{"name", "Quiet"}, {"volumes", {{"Music", 0}}}}}}};
        // Fills the mixer through its type's field table, as loaded data would; Quiet sets the
        // Music group to 0 while Loud lists no volumes.
        for (const auto& [name, value] : fields.items()) AudioMixer::StaticType().FindField(name)->load(*mixer, value, refs);
        out = AudioOutput::Open();
    }
    ~AudioOutputTest() override {
        // The output is closed first, while the driver variable is still set and the engine with
        // its sources still exists.
        out.reset();
        unsetenv("SDL_AUDIODRIVER");
        Log::SetEchoToStderr(true);
    }
    Scene& scene() { return engine.scene(); }
    AudioSource& Source(const std::string& clip, bool loop) {
        auto& s = scene().CreateGameObject("Source").AddComponent<AudioSource>();
        // The source stays quiet until a test calls Play, so each count comes from that test's own
        // calls.
        s.SetPlayOnAwake(false);
        s.SetClip(AudioClip::Load(clip));
        s.SetLoop(loop);
        s.SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
        return s;
    }
    // The order matters: the step moves mixer transitions on, and the update then reads the
    // volumes of this same frame.
    void Frame() {
        engine.Step();
        out->Update(scene());
    }

    Engine engine;
    NoReferences refs;
    AudioMixer* mixer = nullptr;
    std::unique_ptr<AudioOutput> out;
};

TEST_F(AudioOutputTest, PlayOneShotsAndStopAreHeard) {
    ASSERT_NE(out, nullptr);
    AudioSource& music = Source("Music/Ambient", true);
    music.Play();
    music.PlayOneShot(AudioClip::Load("Music/Win"), 0.5f);
    music.PlayOneShot(AudioClip::Load("Music/Win"));
    Frame();
    EXPECT_EQ(out->Of(music).clips, 1);
    EXPECT_EQ(out->Of(music).oneShots, 2);
    // The one-shot at 0.5 has its own volume and leaves the clip's at 1.
    EXPECT_NEAR(out->Of(music).clipVolume, 1, 0.01f);
    EXPECT_TRUE(music.requests().empty());  // taken
    music.Play();  // again: restarts, still one channel
    Frame();
    EXPECT_EQ(out->Of(music).clips, 1);
    // Stop ends the one-shots of the source along with its clip.
    music.Stop();
    Frame();
    EXPECT_EQ(out->Of(music).clips, 0);
    EXPECT_EQ(out->Of(music).oneShots, 0);
}

TEST_F(AudioOutputTest, VolumeFollowsMuteTheSourceAndTheSnapshotAsItMoves) {
    ASSERT_NE(out, nullptr);
    AudioSource& music = Source("Music/Ambient", true);
    music.SetVolume(0.8f);
    music.Play();
    Frame();
    EXPECT_NEAR(out->Of(music).clipVolume, 0.8f, 0.01f);
    music.SetMute(true);
    Frame();
    EXPECT_EQ(out->Of(music).clipVolume, 0);
    EXPECT_EQ(out->Of(music).clips, 1);  // muted, not stopped
    music.SetMute(false);
    // After two frames the group is halfway from 1 to 0, so the source sounds at 0.8 x 0.5 = 0.4.
    mixer->TransitionTo("Quiet", 1);
    Frame();  // a quarter of the way
    Frame();  // half
    EXPECT_NEAR(out->Of(music).clipVolume, 0.4f, 0.02f);
    Frame();
    Frame();
    // The fifth frame brings the total to 1.25 s, past the end of the transition, so the volume is
    // exactly 0.
    Frame();
    EXPECT_EQ(out->Of(music).clipVolume, 0);
}

TEST_F(AudioOutputTest, ASourceSwitchedOffOrDestroyedFallsSilent) {
    ASSERT_NE(out, nullptr);
    // Both sources loop, so a clip that merely ran out cannot explain the silence checked below.
    AudioSource& a = Source("Music/Ambient", true);
    AudioSource& b = Source("Train/Engine", true);
    a.Play();
    b.Play();
    Frame();
    a.gameObject().SetActive(false);
    scene().Destroy(&b.gameObject());
    Frame();
    EXPECT_EQ(out->Of(a).clips, 0);
    EXPECT_EQ(out->Of(b).clips, 0);
}

TEST(AudioOutputOpen, WithoutASoundDeviceItWarnsOnceAndGivesNone) {
    // SDL finds no driver of this name, so opening the sound fails on every machine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The capture has to exist before Open is called, or the warning would be missed.
    LogCapture log;
    EXPECT_EQ(AudioOutput::Open(), nullptr);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    // Finding the text at position 0 means that the message starts with it; what follows is left
    // unchecked.
    EXPECT_EQ(log.Entries()[0].message.rfind("no sound device, playing silent: ", 0), 0u);
}

}  // namespace
