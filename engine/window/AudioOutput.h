#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;
class Scene;

// Plays what the scene's audio sources ask for through the sound device (SDL_mixer).
//
// Each frame it takes the requests the sources recorded since the last frame (play,
// one-shot, stop; mute is part of the volume) and sets every sounding channel to its
// source's effective volume, which carries the source's mute and volume and its mixer
// group's volume, so snapshot transitions are heard as they run. A source that is
// disabled, on an inactive object or destroyed falls silent. Clips are read from their
// files once.
class AudioOutput {
public:
    // Null, after one warning naming the reason, when there is no sound device.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Update(Scene& scene);
    void StopAll();

    // What of a source sounds now: its clip (0 or 1 channel), its one-shots, and the
    // volume of its clip's channel, 0 to 1.
    struct Sounding {
        int clips = 0;
        int oneShots = 0;
        float clipVolume = 0;
    };
    Sounding Of(const AudioSource& source) const;

private:
    AudioOutput() = default;
    struct Voice {
        int channel;
        float volumeScale;
    };
    struct Playing {
        int clipChannel = -1;
        std::vector<Voice> oneShots;
        bool seen = false;
    };

    Mix_Chunk* Chunk(const AudioClip& clip);
    int Start(Mix_Chunk* chunk, bool loop);
    void Silence(Playing& p);
    void Consume(AudioSource& source, Playing& p);
    bool Owns(int channel, const AudioSource* source) const;

    std::map<std::string, Mix_Chunk*> chunks_;       // by clip path; null: no sound to play
    std::map<const AudioSource*, Playing> playing_;
    std::vector<const AudioSource*> channelOwner_;   // by channel
    std::vector<class Component*> sources_;
    const Scene* scene_ = nullptr;
};

}  // namespace engine
