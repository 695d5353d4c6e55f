#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenLerp.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTweenPlugin.h"

namespace engine {

// The engine's tweens: engine.Service<TweenSystem>(). Every tween advances in the
// frame's animation step on game time (unscaled time where it asks), so tweens
// stand still while the time scale is 0. Unloading a scene kills them all.
class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine);

    ServiceOrder order() const override { return ServiceOrder::Tweens; }
    void OnAnimate(float dt, float unscaledDt) override;
    void OnSceneUnload(Scene& scene) override;
    // Tweens started by the objects' last calls go too.
    void OnSceneUnloaded() override;

    // A tween of any value from where it is when the tween starts to `end`.
    template <Tweenable T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T end, float duration, const void* target = nullptr) {
        if (!getter || !setter) return Refuse("a value tween needs both a getter and a setter");
        return Emplace<ValueTweenPlugin<T>>(duration, target, nullptr, std::move(getter), std::move(setter), end);
    }
    // A tween driven by its own plugin.
    Tween Start(std::unique_ptr<TweenPlugin> plugin, float duration, const void* target = nullptr,
                const Component* link = nullptr);
    // The same with the plugin built from `args` in the tween's record (the shortcuts use it).
    template <class P, class... Args>
    Tween Emplace(float duration, const void* target, const Component* link, Args&&... args) {
        return Made(pool_->EmplaceTweener<P>(duration, std::forward<Args>(args)...), target, link);
    }
    Sequence CreateSequence();

    // Kills every tween whose target this is; returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll();
    int ActiveCount() const { return pool_->ActiveCount(); }

    // Shakes draw from this; reseed for a repeatable run.
    void SetRandomSeed(std::uint64_t seed) { pool_->random().Seed(seed); }
    TweenRandom& random() { return pool_->random(); }

    TweenPool& pool() { return *pool_; }

private:
    static Tween Refuse(const char* why);
    Tween Made(std::uint64_t id, const void* target, const Component* link);

    std::shared_ptr<TweenPool> pool_;  // shared only so handles can tell that it went
};

}  // namespace engine
