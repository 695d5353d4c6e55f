/*
 * Carries a unit from full health to death. Start fills the health and derives the damage range;
 * TakeDamage lowers the health through SetHealth, which also updates the bar, and hands over to
 * Death once less than 1 is left. Death tells the subscribers, then shuts the unit down in delayed
 * steps. Before Start the health is 0, so the unit counts as dead.
 */
#include "game/units/Unit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/hud/Bar.h"
#include "game/units/UnitSoundController.h"
#include "game/wiring/Injection.h"

ENGINE_DEFINE_TYPE(Unit, engine::Component) {
    t.Field("maxHealth", &Unit::maxHealth);
    t.Field("attackDamage", &Unit::attackDamage);
    t.Field("attackDamageSpread", &Unit::attackDamageSpread);
    t.Field("attackSpeed", &Unit::attackSpeed);
    t.Field("healthBar", &Unit::healthBar);
    t.Field("attackAnimationNumber", &Unit::attackAnimationNumber);
    t.Field("deathAnimationNumber", &Unit::deathAnimationNumber);
    t.Inject("animator", &Unit::animator, Quillet::Rule::Self());
    t.Inject("unitCollider", &Unit::unitCollider, Quillet::Rule::Self());
    t.Inject("unitSoundController", &Unit::unitSoundController, Quillet::Rule::Self());
    // Death passes this same name to Invoke, so the two spellings must stay alike.
    t.Operation("HideHealthBar", &Unit::HideHealthBar);
    t.Requires<engine::Animator>();
    t.Requires<UnitSoundController>();
    t.Validate(&Unit::CheckFields);
}

namespace {
// Round half to even, as the default floating-point rounding does.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v))); }
}  // namespace

void Unit::CheckFields() const {
    using engine::FieldError;
    if (maxHealth < 0) throw FieldError("maxHealth must not be negative", "/maxHealth");
    // Written as a negated comparison so that NaN fails too. UnitAttackState divides 1 by the
    // attack speed, so 0 must not get through.
    if (!(attackSpeed > 0) || !std::isfinite(attackSpeed)) throw FieldError("attackSpeed must be above 0", "/attackSpeed");
    // Drawn from 1 to the number + 1 (excluded): the largest int would overflow.
    const std::string range = " must be 1 to " + std::to_string(kMaxAnimationVariants);
    if (attackAnimationNumber < 1 || attackAnimationNumber > kMaxAnimationVariants)
        throw FieldError("attackAnimationNumber" + range, "/attackAnimationNumber");
    if (deathAnimationNumber < 1 || deathAnimationNumber > kMaxAnimationVariants)
        throw FieldError("deathAnimationNumber" + range, "/deathAnimationNumber");
    if (!healthBar) throw FieldError("healthBar must name the unit's health bar", "/healthBar");
}

// Areas subscribe each time the unit comes in: room for many entries before it grows.
Unit::Unit() { unitDeath.reserve(32); }

// Fills the injected links; TakeDamage and Death use animator and unitSoundController without a
// null check.
void Unit::Awake() { Quillet::Injector::Inject(*this); }

void Unit::Start() {
    SetMaxHealth();
    InitAttackDamage();
    WarnAboutMissingVariants();
}

// A variant the controller lacks would play no animation: said once, when the unit starts,
// rather than at the first attack or death.
void Unit::WarnAboutMissingVariants() const {
    if (!animator || !animator->controller()) return;
    struct Variants {
        const char* field;
        const char* trigger;
        int count;
    };
    for (const Variants& v : {Variants{"attackAnimationNumber", "Attack", attackAnimationNumber},
                              Variants{"deathAnimationNumber", "Death", deathAnimationNumber}})
        for (int k = 1; k <= v.count; ++k) {
            const std::string trigger = v.trigger + std::to_string(k);
            if (animator->HasParameter(trigger)) continue;
            engine::Log::Warning(Describe() + ": " + v.field + " is " + std::to_string(v.count) + " but controller \"" +
                                 animator->controller()->path + "\" has no trigger \"" + trigger + "\"");
            // One warning per field is enough: with a count of 3 and only triggers 1 and 3
            // present, it names 2 and stops.
            break;
        }
}

void Unit::Update() {
    // Runs on while the bar is hidden too, and starts over at each accepted hit, so several quick
    // hits keep the bar up until 3 s after the last.
    lastDamageTakenTimer += engine::Time::deltaTime();
    if (isHealthBarShowed && lastDamageTakenTimer >= hideHealthBarTime) HideHealthBar();
}

float Unit::GetAttackSpeed() { return attackSpeed; }

// In single precision, with 0.5 added before rounding half to even: not plain rounding.
void Unit::InitAttackDamage() {
    // With the defaults 10 and 0.1, low is 9 + 0.5 = 9.5, which goes to the even 10, and high is
    // 11 + 0.5 = 11.5, which goes to the even 12. GetDamage then draws 10, 11 or 12.
    const float damage = static_cast<float>(attackDamage);
    float low = (1 - attackDamageSpread) * damage;
    low = low + 0.5f;
    attackMinDamage = RoundHalfEven(low);
    float high = (1 + attackDamageSpread) * damage;
    high = high + 0.5f;
    attackMaxDamage = RoundHalfEven(high);
}

// Range leaves out its upper end, hence the + 1. InitAttackDamage must have run before; until then
// both limits are 0 and so is the damage.
Damage Unit::GetDamage() { return Damage(engine::Random::Range(attackMinDamage, attackMaxDamage + 1)); }

void Unit::SetMaxHealth() {
    if (healthBar) healthBar->SetMaxValue(maxHealth);
    SetHealth(static_cast<float>(maxHealth));
}

void Unit::SetHealth(float health) {
    // A hit larger than what is left ends at 0, and a negative one cannot lift the health above
    // maxHealth. std::clamp needs its low bound not above its high one, which is why CheckFields
    // refuses a negative maxHealth.
    currentHealth = std::clamp(health, 0.0f, static_cast<float>(maxHealth));
    if (healthBar) healthBar->SetValue(static_cast<int>(currentHealth));
}

void Unit::ShowHealthBar() {
    if (healthBar) healthBar->gameObject().SetActive(true);
    isHealthBarShowed = true;
}

void Unit::HideHealthBar() {
    if (healthBar) healthBar->gameObject().SetActive(false);
    isHealthBarShowed = false;
}

void Unit::TakeDamage(Damage damage) {
    if (currentHealth < 1) return;  // dead, or not started yet
    ShowHealthBar();
    // Without this the timer could already stand past 3 s, and the next Update would hide the bar
    // just shown.
    lastDamageTakenTimer = 0;
    SetHealth(currentHealth - static_cast<float>(damage.value));
    // At 10 health a hit of 25 leaves 0 and goes to Death; the return keeps the hit trigger and
    // hit sound from joining the death ones.
    if (currentHealth < 1) {
        Death();
        return;
    }
    animator->SetTrigger("Hit1");
    unitSoundController->PlayHit();
}

// Subscribers run first, so areas drop the unit before its collider goes off. The bar is hidden
// after 1 s, ahead of the usual 3 s, while the object stays 10 s for the animation. TakeDamage
// ignores later hits because the health stays below 1, so they do not start a second death.
void Unit::Death() {
    OnUnitDeathEventsInvoke();
    unitCollider->SetEnabled(false);
    Invoke("HideHealthBar", 1);
    const int variant = engine::Random::Range(1, deathAnimationNumber + 1);
    animator->SetTrigger("Death" + std::to_string(variant));
    unitSoundController->PlayDeath();
    scene().Destroy(&gameObject(), 10);
}

void Unit::OnUnitDeathEventsInvoke() {
    if (unitDeath.empty()) return;
    // A handler may subscribe or unsubscribe: call the ones there when the death came.
    const auto handlers = unitDeath;
    // Looping over unitDeath itself would break when a handler adds or erases entries, as that can
    // invalidate the iterators. A handler removed during the loop is still called this time, and
    // one added waits for the next death.
    for (const auto& [owner, handler] : handlers) handler(*this);
}

void Unit::AddUnitDeathListener(const void* owner, DeathHandler handler) {
    // The same owner may be listed several times, and each entry is called on death.
    unitDeath.emplace_back(owner, std::move(handler));
}

void Unit::RemoveUnitDeathListener(const void* owner) {
    for (auto it = unitDeath.rbegin(); it != unitDeath.rend(); ++it)
        if (it->first == owner) {
            // A reverse iterator's base() is one past its element, so stepping on once first gives
            // the forward iterator to the element itself. With owners A, B, A, removing A erases
            // the third entry.
            unitDeath.erase(std::next(it).base());
            return;
        }
}
