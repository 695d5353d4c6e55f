#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;
class AudioMixerGroup;

// Plays its clip, and one-shot clips on top of it, into an optional mixer group.
//
// Playback runs on unscaled time: sounds go on while the game is paused. A source records
// each request (play, one-shot, stop, and each change of its mute flag); a play or one-shot
// asked of a source that is not active and enabled is refused with a warning, and is
// neither played nor recorded. Disabling the source silences it.
class AudioSource : public Component {
    ENGINE_TYPE(AudioSource)
public:
    const AudioClip& clip() const { return clip_; }
    // Another clip stops the one playing (one-shots play on).
    void SetClip(AudioClip clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Null when the source plays straight out (or its mixer is gone).
    AudioMixerGroup* outputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Plays the clip from its start, restarting it when it plays already.
    void Play();
    // Plays `clip` once, overlapping whatever the source plays; an empty clip is silent.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();

    // The clip or a one-shot is sounding (muted or not).
    bool isPlaying() const;
    int playingOneShots() const;
    // What reaches the speakers: 0 when muted, else volume times the group's volume.
    float effectiveVolume() const;

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

protected:
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Now() const;
    bool CanPlay(const char* what) const;
    void Record(AudioRequest::Kind kind, const AudioClip& clip, float volumeScale = 1);

    AudioClip clip_;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float volume_ = 1;
    bool mute_ = false;
    Ref<AudioMixer> mixer_;  // with outputGroup_, the group played into
    std::string outputGroup_;

    bool playing_ = false;  // the clip was started and not stopped
    float playStart_ = 0;
    float playEnd_ = 0;     // when a clip that does not loop is over
    std::vector<float> oneShotEnds_;
    std::vector<AudioRequest> requests_;
};

}  // namespace engine
