#pragma once
#include <string>

namespace engine {

class AudioMixer;

// A named bus of a mixer that audio sources send their output to. Owned by its mixer.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(&mixer), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }

private:
    AudioMixer* mixer_;
    std::string name_;
};

}  // namespace engine
