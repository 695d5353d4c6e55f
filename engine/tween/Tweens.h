#pragma once
#include "engine/tween/TweenSystem.h"

namespace engine {

// Shortcuts to the current engine's TweenSystem, for code that has no engine at hand:
//   Tweens::To([&] { return label.color(); }, [&](Color c) { label.SetColor(c); }, end, 0.5f, &label);
class Tweens {
public:
    template <Tweenable T>
    static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                    T end, float duration, const void* target = nullptr) {
        return System().To<T>(std::move(getter), std::move(setter), end, duration, target);
    }
    static Sequence CreateSequence() { return System().CreateSequence(); }
    static int Kill(const void* target, bool complete = false) { return System().Kill(target, complete); }

    // Throws std::logic_error when no engine is running.
    static TweenSystem& System() { return Engine::Current().Service<TweenSystem>(); }
};

}  // namespace engine
