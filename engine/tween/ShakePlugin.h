#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenRandom.h"

namespace engine {

struct ShakeSettings {
    float duration = 1;
    Vec3 strength{1, 1, 1};
    bool perAxisStrength = false;  // false: strength.x is the strength in every direction
    int vibrato = 10;              // shakes per second
    float randomness = 90;         // degrees, 0 to 180
    bool snapping = false;         // whole units only
    bool fadeOut = true;
    ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full;
};

// Shakes a position about its start: a path of random offsets drawn when the tween is
// made, walked segment by segment (the tween's ease applies to each segment), ending
// at zero so the shake comes back to where it began.
class ShakePlugin final : public TweenPlugin {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ShakePlugin(Getter getter, Setter setter, const ShakeSettings& settings, TweenRandom& random);

    void Capture() override { start_ = getter_(); }
    void Apply(float progress, Ease ease) override;

    // The offsets the shake passes through, in order; the last is zero.
    const std::vector<Vec3>& offsets() const { return offsets_; }

private:
    float SegmentBegin(size_t i) const { return i == 0 ? 0.0f : ends_[i - 1]; }

    Getter getter_;
    Setter setter_;
    bool snapping_;
    Vec3 start_{0, 0, 0};
    std::vector<Vec3> offsets_;
    std::vector<float> ends_;  // end of each segment, as a fraction of the whole
    size_t segment_ = 0;       // where the last Apply was: frames mostly stay or move on by one
};

}  // namespace engine
