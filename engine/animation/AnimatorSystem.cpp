/*
 * Keeps pointers to animators it does not own and steps the enabled ones by index. A removal
 * during the step only blanks its slot, so the indexes stay put, and the blanks are swept out when
 * the step ends.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine&) {}

void AnimatorSystem::OnAdvanceAnimators(float dt) {
    advancing_ = true;
    const size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
    advancing_ = false;
    std::erase(animators_, nullptr);
}

void AnimatorSystem::OnSceneUnloaded() { animators_.clear(); }

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (advancing_)
        *it = nullptr;  // the step walks the list by index
    else
        animators_.erase(it);
}

void AnimatorSystem::Expect() {
    ++expected_;
    // At least doubling the capacity keeps repeated calls from reallocating one slot at a time:
    // with room for 8 and a ninth expected, it reserves 16.
    if (expected_ > animators_.capacity()) animators_.reserve(std::max(expected_, 2 * animators_.capacity()));
}

void AnimatorSystem::Unexpect() {
    if (expected_ > 0) --expected_;
}

size_t AnimatorSystem::Count() const {
    // Blanked slots are skipped, so the count holds in the middle of a step too.
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a; }));
}

}  // namespace engine
