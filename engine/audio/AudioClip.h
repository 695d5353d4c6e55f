#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"

namespace engine {

// A sound, shared by every field that refers to it. Empty when unset.
//
// Clips are found by path: "Train/Whistle" is the file Train/Whistle.wav below the sounds
// folder (assets/sounds unless set). A clip made in code is registered under its name, so
// scene fields and copies of objects find it by that name as well.
class AudioClip {
public:
    struct Data {
        std::string name;  // the last part of the path
        std::string path;
        float length = 0;  // seconds
    };

    AudioClip() = default;

    // A clip of the given length; throws std::invalid_argument for an empty name or a
    // length that is negative or not finite. Replaces an earlier clip of that name.
    static AudioClip Create(const std::string& name, float lengthSeconds);
    // The clip at `path`, read once and then kept. Empty when there is no such file; throws
    // std::invalid_argument for a path that leaves the sounds folder and
    // std::runtime_error naming the file for one that is not a readable WAV file.
    static AudioClip Load(const std::string& path);
    static void SetRoot(const std::string& folder);  // also forgets every clip
    static const std::string& Root();
    static void ClearCache();

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const std::string& name() const;
    const std::string& path() const;
    float length() const { return data_ ? data_->length : 0; }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

private:
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    std::shared_ptr<const Data> data_;
};

// Scene files name a clip by its path; null or "" is no clip.
template <>
struct FieldCodec<AudioClip> {
    static void Load(AudioClip& clip, const Json& j, LoadContext&);
    static void Store(const AudioClip& clip, Json& j, StoreContext&) { j = clip ? Json(clip.path()) : Json(); }
};

}  // namespace engine
