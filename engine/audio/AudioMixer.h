#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioMixerTransition.h"
#include "engine/core/Component.h"

namespace engine {

// Groups that audio sources play into, and snapshots of the groups' volumes. The first
// snapshot is the one the mixer starts in.
//
// TransitionTo moves the group volumes evenly from where they are to the snapshot's over
// the given time, on unscaled time, so a change made while the game is paused still
// happens. The current snapshot becomes the new one when the time is up (at once for 0).
// Every request is recorded, for tests and headless runs.
class AudioMixer : public Component {
    ENGINE_TYPE(AudioMixer)
public:
    // The mixer on the object of that name, inactive objects included; null when none.
    static AudioMixer* Find(const Scene& scene, std::string_view name);

    // Replace the groups or the snapshots (as a scene file does); the mixer goes back to
    // its first snapshot. Throws FieldError for an empty or repeated name.
    void SetGroups(std::vector<std::string> names);
    void SetSnapshots(std::vector<AudioMixerSnapshot> snapshots);
    std::vector<std::string> groupNames() const;
    std::vector<AudioMixerSnapshot> snapshotCopies() const;

    AudioMixerGroup* FindGroup(std::string_view name) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    int groupCount() const { return static_cast<int>(groups_.size()); }
    int snapshotCount() const { return static_cast<int>(snapshots_.size()); }

    // False, with a warning, when the mixer has no snapshot of that name: nothing changes.
    bool TransitionTo(std::string_view snapshot, float seconds);
    // Throws std::invalid_argument for a snapshot of another mixer. Negative times count as 0.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

    // The snapshot last reached, and the one being moved to (the same when settled);
    // null for a mixer without snapshots.
    const AudioMixerSnapshot* currentSnapshot() const;
    const AudioMixerSnapshot* targetSnapshot() const;
    // The group's volume now, 0 to 1, part way between two snapshots during a transition.
    float GetGroupVolume(const AudioMixerGroup& group) const;

    const std::vector<AudioMixerTransition>& transitions() const { return transitions_; }
    void ClearTransitions() { transitions_.clear(); }

protected:
    void Awake() override;

private:
    int IndexOf(const AudioMixerSnapshot& snapshot) const;
    int IndexOf(const AudioMixerGroup& group) const;
    float Now() const;
    float Progress() const;  // 0 to 1 through the transition
    void Settle();

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<AudioMixerTransition> transitions_;
    std::vector<float> fromVolumes_;  // per group, where the transition started
    int from_ = 0;    // snapshot index: reached
    int target_ = 0;  // snapshot index: moving to
    float start_ = 0;
    float duration_ = 0;
};

}  // namespace engine
