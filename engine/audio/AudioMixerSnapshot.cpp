/*
 * Keeps a snapshot's volumes as a list of name and value pairs searched in order, and converts
 * snapshots to and from scene JSON. The list holds only what was set; GetVolume supplies 1 for
 * other groups. Moving to a snapshot is left to the mixer that owns it.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioMixerSnapshot::GetVolume(std::string_view group) const {
    for (const auto& [name, volume] : volumes_)
        if (name == group) return volume;
    return 1;
}

void AudioMixerSnapshot::SetVolume(const std::string& group, float volume) {
    volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as silent
    // Overwriting an existing entry keeps group names unique, which the first-match search in
    // GetVolume relies on.
    for (auto& [name, v] : volumes_)
        if (name == group) {
            v = volume;
            return;
        }
    volumes_.emplace_back(group, volume);
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (!mixer_) throw std::logic_error("audio mixer snapshot \"" + name_ + "\" belongs to no mixer");
    mixer_->TransitionTo(*this, seconds);
}

void FieldCodec<AudioMixerSnapshot>::Load(AudioMixerSnapshot& s, const Json& j, LoadContext&) {
    if (!j.is_object()) throw FieldError("expected a snapshot object {\"name\": ..., \"volumes\": {...}}, found " + JsonTypeName(j));
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get_ref<const std::string&>().empty())
        throw FieldError("a snapshot needs a non-empty \"name\"", "/name");
    AudioMixerSnapshot out(j["name"].get<std::string>());
    if (j.contains("volumes")) {
        const Json& volumes = j["volumes"];
        if (!volumes.is_object()) throw FieldError("expected an object of group volumes, found " + JsonTypeName(volumes), "/volumes");
        for (const auto& [group, v] : volumes.items()) {
            // Stricter than SetVolume: 1.5 is an error here, whereas SetVolume would clamp it to
            // 1.
            if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 1)
                throw FieldError("a group volume is a number from 0 to 1", "/volumes/" + group);
            out.SetVolume(group, v.get<float>());
        }
    }
    // Assigned last, so a rejected value leaves s as it was. The assignment does not touch the
    // mixer s belongs to.
    s = std::move(out);
}

void FieldCodec<AudioMixerSnapshot>::Store(const AudioMixerSnapshot& s, Json& j, StoreContext&) {
    j = Json::object();
    j["name"] = s.name();
    Json volumes = Json::object();
    for (const auto& [group, v] : s.volumes()) volumes[group] = v;
    j["volumes"] = std::move(volumes);
}

}  // namespace engine
