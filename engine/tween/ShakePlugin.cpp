/*
 * Draws a shake's whole path in the constructor and plays it back in Apply. For each segment,
 * ends_ holds where it stops as a fraction of the tween and offsets_ the displacement reached
 * there. Capture has to run before Apply, which adds the offsets to start_.
 */
#include "engine/tween/ShakePlugin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

ShakePlugin::ShakePlugin(Getter getter, Setter setter, const ShakeSettings& s, TweenRandom& random)
    : getter_(std::move(getter)), setter_(std::move(setter)), snapping_(s.snapping) {
    // The product is cut to a whole number: 10 a second for 0.55 seconds gives 5. The minimum of
    // two leaves one segment out and one back, and keeps the division by count - 1 below from
    // being by zero.
    const int count = std::max(2, static_cast<int>(static_cast<float>(s.vibrato) * s.duration));
    const float randomness = std::clamp(s.randomness, 0.0f, 180.0f);
    const bool full = s.randomnessMode == ShakeRandomnessMode::Full;

    // Fading shakes also slow down: each segment a little longer than the one before.
    ends_.resize(static_cast<size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += s.fadeOut ? static_cast<float>(i + 1) : 1.0f;
        ends_[static_cast<size_t>(i)] = sum;
    }
    // With fadeOut and four segments, the sums 1, 3, 6, 10 become 0.1, 0.3, 0.6 and 1.
    for (float& e : ends_) e /= sum;
    ends_.back() = 1.0f;

    offsets_.assign(static_cast<size_t>(count), Vec3(0, 0, 0));
    float angle = random.Range(0.0f, 360.0f);
    // Stops one short so the last offset stays zero. With four segments, fading scales the others
    // by 1, 2/3 and 1/3.
    for (int i = 0; i < count - 1; ++i) {
        // Each shake heads roughly back the way the last one came.
        if (i > 0) angle = angle - 180.0f + (full ? random.Range(-randomness, randomness) : random.Range(0.0f, randomness));
        const float yaw = full ? random.Range(-randomness, randomness) : random.Range(0.0f, randomness);
        const float rad = glm::radians(angle);
        const Vec3 direction = AngleAxis(yaw, kUp) * Vec3(std::cos(rad), std::sin(rad), 0.0f);
        const float fade = s.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const Vec3 strength = s.perAxisStrength ? s.strength : Vec3(s.strength.x);
        offsets_[static_cast<size_t>(i)] = direction * strength * fade;
    }
}

// Moves segment_ in either direction, so progress may also fall between calls.
void ShakePlugin::Apply(float progress, Ease ease) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    while (segment_ > 0 && progress < SegmentBegin(segment_)) --segment_;
    while (segment_ + 1 < ends_.size() && progress >= ends_[segment_]) ++segment_;
    const float begin = SegmentBegin(segment_);
    const float length = ends_[segment_] - begin;
    const float local = length > 0 ? (progress - begin) / length : 1.0f;
    const Vec3 from = segment_ == 0 ? Vec3(0, 0, 0) : offsets_[segment_ - 1];
    // Offset first: at the end it is exactly zero, so the shake lands exactly on its start.
    Vec3 value = start_ + (from + (offsets_[segment_] - from) * EvaluateEase(ease, local));
    if (snapping_) value = glm::round(value);
    setter_(value);
}

}  // namespace engine
