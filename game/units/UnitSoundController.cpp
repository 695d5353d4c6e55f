/*
 * Plays the clips set on the component through the injected audio source. Awake must have run
 * before a set clip is played, since Play uses the source without checking it.
 */
#include "game/units/UnitSoundController.h"

#include "engine/audio/AudioSource.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(UnitSoundController, engine::Component) {
    t.Inject("audioSource", &UnitSoundController::audioSource, Quillet::Rule::Self());
    t.Field("hit", &UnitSoundController::hit);
    t.Field("death", &UnitSoundController::death);
    t.Field("idle", &UnitSoundController::idle);
    t.Field("attack", &UnitSoundController::attack);
    t.Requires<engine::AudioSource>();
}

void UnitSoundController::Awake() { Quillet::Injector::Inject(*this); }

void UnitSoundController::Play(const engine::AudioClip& clip) {
    if (clip) audioSource->PlayOneShot(clip);
}

// On a killing hit Unit::TakeDamage goes through Death and returns before PlayHit, so the hit and
// death sounds do not start together.
void UnitSoundController::PlayHit() { Play(hit); }
void UnitSoundController::PlayDeath() { Play(death); }
void UnitSoundController::PlayIdle() { Play(idle); }
void UnitSoundController::PlayAttack() { Play(attack); }
