#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

// Advances every animator of the scene once per frame, after the tweens, on game time.
// Animators join when they are created and leave when destroyed; they advance in the
// order they joined, and one that joins during the step advances from the next frame.
class AnimatorSystem final : public EngineSystem {
public:
    explicit AnimatorSystem(Engine& engine);

    ServiceOrder order() const override { return ServiceOrder::Animation; }
    void OnAdvanceAnimators(float dt) override;
    void OnSceneUnloaded() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const;  // animators that have joined and not left
    // An animator that may join later: the list keeps room for every one, so that joining
    // allocates nothing. Unexpect when it is gone.
    void Expect();
    void Unexpect();

private:
    std::vector<Animator*> animators_;  // null where one left during the step
    bool advancing_ = false;
    size_t expected_ = 0;
};

}  // namespace engine
