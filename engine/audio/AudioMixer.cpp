/*
 * Works out group volumes on demand, with no per-frame update. A transition stores its start time,
 * its duration and the volume each group had at that moment, and GetGroupVolume interpolates from
 * there to the target snapshot by Progress. Replacing groups or snapshots ends in Settle, which
 * keeps fromVolumes_ as long as groups_ and both snapshot indices in range. Snapshots refer to
 * groups by name, while the mixer recognises its own groups and snapshots by address.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Frame times add up in floats; a transition due within this much counts as done.
constexpr float kTimeSlack = 1e-4f;

// Throws on an empty or repeated name before the caller has changed anything. The error's path is
// the item's index: for "Music", "Sfx", "Music" it is "/2", the later of the two.
template <class T>
void CheckNames(const std::vector<T>& items, const char* what, const std::string& (*nameOf)(const T&)) {
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& name = nameOf(items[i]);
        if (name.empty()) throw FieldError(std::string("a mixer ") + what + " needs a name", "/" + std::to_string(i));
        for (size_t k = 0; k < i; ++k)
            if (nameOf(items[k]) == name)
                throw FieldError(std::string("the mixer ") + what + " \"" + name + "\" appears twice", "/" + std::to_string(i));
    }
}
const std::string& StringName(const std::string& s) { return s; }
const std::string& SnapshotName(const AudioMixerSnapshot& s) { return s.name(); }
}  // namespace

ENGINE_DEFINE_TYPE(AudioMixer, Component) {
    t.Property("groups", &AudioMixer::groupNames, &AudioMixer::SetGroups);
    t.Property("snapshots", &AudioMixer::snapshotCopies, &AudioMixer::SetSnapshots);
}

AudioMixer* AudioMixer::Find(const Scene& scene, std::string_view name) {
    for (AudioMixer* m : scene.FindObjectsByType<AudioMixer>(true))
        if (m->name() == name) return m;
    return nullptr;
}

void AudioMixer::SetGroups(std::vector<std::string> names) {
    CheckNames<std::string>(names, "group", &StringName);
    // Pointers from an earlier FindGroup are invalid from here on, even for a name that is also in
    // the new list.
    groups_.clear();
    for (std::string& n : names) groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(n)));
    Settle();
}

void AudioMixer::SetSnapshots(std::vector<AudioMixerSnapshot> snapshots) {
    CheckNames<AudioMixerSnapshot>(snapshots, "snapshot", &SnapshotName);
    snapshots_.clear();
    for (const AudioMixerSnapshot& s : snapshots) {
        auto owned = std::make_unique<AudioMixerSnapshot>(s);
        // Copying a snapshot leaves its mixer null, so it is set here; without it the snapshot's
        // own TransitionTo would throw.
        owned->mixer_ = this;
        snapshots_.push_back(std::move(owned));
    }
    Settle();
}

std::vector<std::string> AudioMixer::groupNames() const {
    std::vector<std::string> out;
    for (const auto& g : groups_) out.push_back(g->name());
    return out;
}

std::vector<AudioMixerSnapshot> AudioMixer::snapshotCopies() const {
    std::vector<AudioMixerSnapshot> out;
    for (const auto& s : snapshots_) out.push_back(*s);
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : snapshots_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const AudioMixerSnapshot* s = FindSnapshot(snapshot);
    if (!s) {
        Log::Warning("audio mixer \"" + name() + "\" has no snapshot \"" + std::string(snapshot) + "\"");
        return false;
    }
    TransitionTo(*s, seconds);
    return true;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    const int index = IndexOf(snapshot);
    if (index < 0)
        throw std::invalid_argument("snapshot \"" + snapshot.name() + "\" is not one of audio mixer \"" + name() + "\"");
    // The negated test turns NaN into 0 as well; infinity is caught by isfinite.
    if (!(seconds > 0) || !std::isfinite(seconds)) seconds = 0;
    // The new transition starts from wherever the volumes are now.
    const float p = Progress();
    // This must run while target_, start_ and duration_ still describe the old transition. A group
    // halfway from 1 to 0 starts the new one at 0.5.
    for (size_t i = 0; i < groups_.size(); ++i) {
        const float to = snapshots_[static_cast<size_t>(target_)]->GetVolume(groups_[i]->name());
        fromVolumes_[i] += (to - fromVolumes_[i]) * p;
    }
    // An interrupted transition never reached its target, so the snapshot reached before it stays
    // current.
    from_ = p >= 1 ? target_ : from_;
    target_ = index;
    start_ = Now();
    duration_ = seconds;
    transitions_.push_back({snapshot.name(), seconds, start_});
}

const AudioMixerSnapshot* AudioMixer::currentSnapshot() const {
    if (snapshots_.empty()) return nullptr;
    return snapshots_[static_cast<size_t>(Progress() >= 1 ? target_ : from_)].get();
}

const AudioMixerSnapshot* AudioMixer::targetSnapshot() const {
    return snapshots_.empty() ? nullptr : snapshots_[static_cast<size_t>(target_)].get();
}

float AudioMixer::GetGroupVolume(const AudioMixerGroup& group) const {
    const int index = IndexOf(group);
    if (index < 0)
        throw std::invalid_argument("group \"" + group.name() + "\" is not one of audio mixer \"" + name() + "\"");
    const float from = fromVolumes_[static_cast<size_t>(index)];
    if (snapshots_.empty()) return from;
    const float to = snapshots_[static_cast<size_t>(target_)]->GetVolume(group.name());
    return from + (to - from) * Progress();
}

// Such an entry stays in the snapshot and takes effect if SetGroups later adds a group of that
// name.
void AudioMixer::Awake() {
    for (const auto& s : snapshots_)
        for (const auto& [group, volume] : s->volumes())
            if (!FindGroup(group))
                Log::Warning("audio mixer \"" + name() + "\": snapshot \"" + s->name() + "\" sets the volume of \"" + group +
                             "\", which is not one of its groups");
}

// Compares addresses, so a copy from snapshotCopies gives -1 although its name matches.
int AudioMixer::IndexOf(const AudioMixerSnapshot& snapshot) const {
    for (size_t i = 0; i < snapshots_.size(); ++i)
        if (snapshots_[i].get() == &snapshot) return static_cast<int>(i);
    return -1;
}

int AudioMixer::IndexOf(const AudioMixerGroup& group) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].get() == &group) return static_cast<int>(i);
    return -1;
}

float AudioMixer::Now() const { return scene().engine().clock().unscaledTime; }

// A zero duration returns before the division and before the clock is read. The slack ends a 0.3 s
// transition at 0.29995 s, so rounding does not hold it back another frame.
float AudioMixer::Progress() const {
    if (duration_ <= 0) return 1;
    const float elapsed = Now() - start_;
    if (elapsed + kTimeSlack >= duration_) return 1;
    return std::clamp(elapsed / duration_, 0.0f, 1.0f);
}

// Runs after either list is replaced, since the old indices and volumes may no longer fit. With
// duration_ at 0, Progress gives 1 and the first snapshot counts as reached. Without snapshots
// every group stays at volume 1.
void AudioMixer::Settle() {
    from_ = target_ = 0;
    duration_ = 0;
    fromVolumes_.assign(groups_.size(), 1.0f);
    if (snapshots_.empty()) return;
    for (size_t i = 0; i < groups_.size(); ++i) fromVolumes_[i] = snapshots_[0]->GetVolume(groups_[i]->name());
}

}  // namespace engine
