/*
 * Mirrors the scene's audio sources onto a fixed pool of SDL_mixer channels. After Open has
 * brought the device up, Update is the per-frame path: it drains each source's requests through
 * Consume, forgets voices whose channel has ended or passed to another source, sets the volumes,
 * and drops sources it no longer finds. The mixer reuses channel numbers, so channelOwner_ records
 * who last started each one and Owns checks it. Loaded chunks stay cached until the destructor,
 * which halts every channel before freeing them.
 */
#include "engine/window/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Sizes both the mixer's channel pool and channelOwner_, so that a channel number from the mixer
// is a valid index into the table. The two must stay equal.
constexpr int kChannels = 48;

// The sound libraries below SDL print their own complaints about a missing device;
// the one warning below says it instead.
class QuietStderr {
public:
    // Keeps a second descriptor to the real stderr for the destructor to put back. If dup or open
    // fails, stderr stays as it was. The /dev/null descriptor can be closed at once because dup2
    // has made its own copy.
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0 && saved_ >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    std::string failure;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            failure = Mix_GetError();
            // The subsystem did start, so it is given back here. The error text is copied first,
            // since later SDL calls may replace it.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        Log::Warning("no sound device, playing silent: " + failure);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<AudioOutput> out(new AudioOutput());
    out->channelOwner_.assign(kChannels, nullptr);
    return out;
}

AudioOutput::~AudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A clip's sound is its file below the sounds folder; a clip made in code has none and
// stays silent.
Mix_Chunk* AudioOutput::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.path());
    // A stored null counts as an answer too: a missing or unreadable file is looked for, and
    // complained about, only once.
    if (it != chunks_.end()) return it->second;
    const std::string& path = clip.path();
    // "step.wav" is kept and "step" becomes "step.wav". The comparison is case sensitive, so
    // "step.WAV" becomes "step.WAV.wav".
    const bool named = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    const std::filesystem::path file = std::filesystem::path(AudioClip::Root()) / (named ? path : path + ".wav");
    Mix_Chunk* chunk = nullptr;
    if (std::filesystem::is_regular_file(file)) {
        chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) Log::Error("cannot play the sound " + file.string() + ": " + Mix_GetError());
    }
    chunks_[clip.path()] = chunk;
    return chunk;
}

int AudioOutput::Start(Mix_Chunk* chunk, bool loop) {
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    return channel;  // -1: every channel busy, the sound is dropped
}

// An owner entry is not cleared when a sound runs out, so a matching owner is not enough and the
// channel must also be playing. The range check lets callers pass -1 for "no channel".
bool AudioOutput::Owns(int channel, const AudioSource* source) const {
    return channel >= 0 && channel < kChannels && channelOwner_[static_cast<size_t>(channel)] == source &&
           Mix_Playing(channel);
}

void AudioOutput::Silence(Playing& p) {
    if (p.clipChannel >= 0) Mix_HaltChannel(p.clipChannel);
    for (const Voice& v : p.oneShots) Mix_HaltChannel(v.channel);
    p.clipChannel = -1;
    p.oneShots.clear();
}

void AudioOutput::Consume(AudioSource& source, Playing& p) {
    for (const AudioRequest& r : source.requests()) {
        switch (r.kind) {
            case AudioRequest::Kind::Play: {
                // Halts the earlier clip only while the channel is still this source's; its number
                // may have gone to another source since.
                if (p.clipChannel >= 0 && Owns(p.clipChannel, &source)) Mix_HaltChannel(p.clipChannel);
                p.clipChannel = r.clip ? Start(Chunk(r.clip), source.loop()) : -1;
                if (p.clipChannel >= 0) channelOwner_[static_cast<size_t>(p.clipChannel)] = &source;
                break;
            }
            case AudioRequest::Kind::PlayOneShot: {
                // One-shots play once even when the source loops, and sound beside its clip
                // instead of replacing it.
                const int channel = r.clip ? Start(Chunk(r.clip), false) : -1;
                if (channel < 0) break;
                channelOwner_[static_cast<size_t>(channel)] = &source;
                p.oneShots.push_back({channel, r.volumeScale});
                break;
            }
            case AudioRequest::Kind::Stop: Silence(p); break;
            case AudioRequest::Kind::Mute:
            case AudioRequest::Kind::Unmute: break;  // in the volume
        }
    }
    source.ClearRequests();
}

void AudioOutput::Update(Scene& scene) {
    if (&scene != scene_) {  // another scene: the last one's sources are gone
        StopAll();
        scene_ = &scene;
    }
    // Marks every entry as unseen; those still unmarked after the walk belong to sources no longer
    // in the scene and are removed at the end.
    for (auto& [source, p] : playing_) p.seen = false;
    sources_.clear();
    scene.FindObjectsByType(AudioSource::StaticType(), sources_, true);
    for (Component* c : sources_) {
        auto& source = static_cast<AudioSource&>(*c);
        Playing& p = playing_[&source];
        p.seen = true;
        Consume(source, p);
        // Follows Consume so that requests made while disabled are used up and do not start
        // playing once the source is enabled again.
        if (!source.isActiveAndEnabled()) Silence(p);
        if (p.clipChannel >= 0 && !Owns(p.clipChannel, &source)) p.clipChannel = -1;
        std::erase_if(p.oneShots, [&](const Voice& v) { return !Owns(v.channel, &source); });
        const float volume = source.effectiveVolume();
        if (p.clipChannel >= 0) Mix_Volume(p.clipChannel, MixVolume(volume));
        // A source at 0.5 with a one-shot scale of 0.5 gives 0.25, set as 32 of 128.
        for (const Voice& v : p.oneShots) Mix_Volume(v.channel, MixVolume(volume * v.volumeScale));
    }
    // Destroyed sources: silent.
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!it->second.seen) {
            Silence(it->second);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
}

AudioOutput::Sounding AudioOutput::Of(const AudioSource& source) const {
    Sounding out;
    const auto it = playing_.find(&source);
    if (it == playing_.end()) return out;
    const Playing& p = it->second;
    if (Owns(p.clipChannel, &source)) {
        out.clips = 1;
        // Passing -1 reads the channel's volume without changing it. The division undoes
        // MixVolume's scaling up to its rounding: 0.3 was set as 38 and reads back as about 0.297.
        out.clipVolume = static_cast<float>(Mix_Volume(p.clipChannel, -1)) / MIX_MAX_VOLUME;
    }
    for (const Voice& v : p.oneShots)
        if (Owns(v.channel, &source)) ++out.oneShots;
    return out;
}

void AudioOutput::StopAll() {
    Mix_HaltChannel(-1);
    playing_.clear();
    std::fill(channelOwner_.begin(), channelOwner_.end(), nullptr);
}

}  // namespace engine
