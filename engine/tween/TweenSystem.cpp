#include "engine/tween/TweenSystem.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

TweenSystem::TweenSystem(Engine&) : pool_(std::make_shared<TweenPool>()) {}

void TweenSystem::OnAnimate(float dt, float unscaledDt) { pool_->Update(dt, unscaledDt); }

void TweenSystem::OnSceneUnload(Scene&) { pool_->KillAll(); }
void TweenSystem::OnSceneUnloaded() { pool_->KillAll(); }

Tween TweenSystem::Start(std::unique_ptr<TweenPlugin> plugin, float duration, const void* target,
                         const Component* link) {
    if (!plugin) return Refuse("no plugin to drive the tween");
    return Made(pool_->AddTweener(std::move(plugin), duration), target, link);
}

Tween TweenSystem::Made(std::uint64_t id, const void* target, const Component* link) {
    TweenRecord* r = pool_->FindActive(id);
    r->target = target;
    r->link = link;
    r->linked = link != nullptr;
    return Tween(pool_, id);
}

Sequence TweenSystem::CreateSequence() { return Sequence(pool_, pool_->AddSequence()); }

int TweenSystem::Kill(const void* target, bool complete) { return pool_->KillTarget(target, complete); }

void TweenSystem::KillAll() { pool_->KillAll(); }

Tween TweenSystem::Refuse(const char* why) {
    Log::Error(std::string("tween: not started: ") + why);
    return Tween();
}

}  // namespace engine
