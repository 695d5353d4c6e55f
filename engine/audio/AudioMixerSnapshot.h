#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

class AudioMixer;

// A named setting of a mixer's group volumes (linear, 0 silent to 1 full). A group the
// snapshot does not mention plays at full volume. Owned by its mixer once added to one.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot() = default;
    explicit AudioMixerSnapshot(std::string name) : name_(std::move(name)) {}
    // A copy is a free-standing value: it belongs to no mixer.
    AudioMixerSnapshot(const AudioMixerSnapshot& o) : name_(o.name_), volumes_(o.volumes_) {}
    AudioMixerSnapshot& operator=(const AudioMixerSnapshot& o) {
        name_ = o.name_;
        volumes_ = o.volumes_;
        return *this;
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    float GetVolume(std::string_view group) const;
    void SetVolume(const std::string& group, float volume);  // clamped to 0..1
    const std::vector<std::pair<std::string, float>>& volumes() const { return volumes_; }

    // The mixer this snapshot belongs to; null for a snapshot not added to one.
    AudioMixer* audioMixer() const { return mixer_; }
    // Asks the snapshot's mixer to move to it; throws std::logic_error without a mixer.
    void TransitionTo(float seconds) const;

private:
    friend class AudioMixer;

    std::string name_;
    std::vector<std::pair<std::string, float>> volumes_;
    AudioMixer* mixer_ = nullptr;
};

// {"name": "NoMusic", "volumes": {"Music": 0}}; "volumes" may be left out.
template <>
struct FieldCodec<AudioMixerSnapshot> {
    static void Load(AudioMixerSnapshot& s, const Json& j, LoadContext&);
    static void Store(const AudioMixerSnapshot& s, Json& j, StoreContext&);
};

}  // namespace engine
