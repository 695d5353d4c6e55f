/*
 * Tracks playback by times on the unscaled clock: starting a sound stores when it ends, and
 * isPlaying compares that with now, so no per-frame update is needed. playing_ therefore stays
 * true after a clip has run out, until something clears it. The main clip and the one-shots are
 * tracked apart, and the output group is looked up by name at each use.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Frame times add up in floats; a sound due to end within this much counts as over.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

ENGINE_DEFINE_TYPE(AudioSource, Component) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    // Going through the setter holds a volume from a scene file to 0..1 too.
    t.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
    t.Field("mute", &AudioSource::mute_);
    t.Field("mixer", &AudioSource::mixer_);
    t.Field("outputGroup", &AudioSource::outputGroup_);
}

void AudioSource::SetClip(AudioClip clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Running out does not clear playing_, so without this step switching loop on would make a
    // finished clip sound again.
    if (playing_ && !loop_ && Now() + kTimeSlack >= playEnd_) playing_ = false;  // already over
    // A looping clip that stops looping plays its current round to the end.
    if (!loop && playing_ && clip_.length() > 0) {
        // A 2 s clip started at 10 and changed at 15 is in round floor(5 / 2) + 1 = 3, so it ends
        // at 16.
        const float rounds = std::floor((Now() - playStart_) / clip_.length()) + 1;
        playEnd_ = playStart_ + rounds * clip_.length();
    }
    loop_ = loop;
}

void AudioSource::SetVolume(float volume) { volume_ = volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    Record(mute ? AudioRequest::Kind::Mute : AudioRequest::Kind::Unmute, {});
}

AudioMixerGroup* AudioSource::outputAudioMixerGroup() const {
    return Alive(mixer_) ? mixer_->FindGroup(outputGroup_) : nullptr;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    // The group is kept as mixer and name, not as a pointer, because the mixer's SetGroups
    // destroys its group objects.
    mixer_ = group ? &group->audioMixer() : nullptr;
    outputGroup_ = group ? group->name() : std::string();
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // A request with an empty clip is recorded too, though nothing then plays.
    Record(AudioRequest::Kind::Play, clip_);
    playing_ = clip_.valid();
    playStart_ = Now();
    playEnd_ = playStart_ + clip_.length();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    Record(AudioRequest::Kind::PlayOneShot, clip, volumeScale);
    if (!clip) return;
    const float now = Now();
    // Finished one-shots are removed here, as time passing does not remove them.
    std::erase_if(oneShotEnds_, [now](float end) { return now + kTimeSlack >= end; });
    oneShotEnds_.push_back(now + clip.length());
}

void AudioSource::Stop() {
    Record(AudioRequest::Kind::Stop, clip_);
    playing_ = false;
    oneShotEnds_.clear();
}

bool AudioSource::isPlaying() const {
    if (playing_ && (loop_ || Now() + kTimeSlack < playEnd_)) return true;
    return playingOneShots() > 0;
}

int AudioSource::playingOneShots() const {
    const float now = Now();
    return static_cast<int>(std::count_if(oneShotEnds_.begin(), oneShotEnds_.end(),
                                          [now](float end) { return now + kTimeSlack < end; }));
}

float AudioSource::effectiveVolume() const {
    if (mute_) return 0;
    const AudioMixerGroup* group = outputAudioMixerGroup();
    // A group is found only through a live mixer, so mixer_ can be followed here.
    return group ? volume_ * mixer_->GetGroupVolume(*group) : volume_;
}

// Room for the first requests and sounds, so that neither switching the source on nor
// playing one allocates.
void AudioSource::Prepare() {
    requests_.reserve(16);
    oneShotEnds_.reserve(8);
}

void AudioSource::OnEnable() {
    // Runs at each enabling, so a source switched off and on again restarts its clip.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Silences as Stop does, but records no request.
    playing_ = false;
    oneShotEnds_.clear();
}

float AudioSource::Now() const { return scene().engine().clock().unscaledTime; }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(Describe() + ": " + what + " on an audio source that is disabled or on an inactive object");
    return false;
}

void AudioSource::Record(AudioRequest::Kind kind, const AudioClip& clip, float volumeScale) {
    requests_.push_back({kind, clip, volumeScale, Now()});
}

}  // namespace engine
