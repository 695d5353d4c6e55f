#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenLerp.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Tweens a value read and written through a getter and a setter.
template <class T>
class ValueTweenPlugin final : public TweenPlugin {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweenPlugin(Getter getter, Setter setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Capture() override { start_ = getter_(); }
    void Apply(float progress, Ease ease) override { setter_(TweenLerp(start_, end_, EvaluateEase(ease, progress))); }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine
