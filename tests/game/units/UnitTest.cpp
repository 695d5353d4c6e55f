/*
 * These tests cover the ordinary unit: its damage range and rolls, what a hit and a death set off
 * and when, its death listeners, and the settings that a scene file may give it. Most of them
 * create an enemy, run a frame so that it starts with full health, hit it, and then step time to
 * just before and just after a deadline. Triggers and sounds are read straight after the hit,
 * since the next frame lets the animator use up the trigger. One test covers the simpler Target,
 * and one checks that waking a group of enemies allocates nothing.
 */
#include "game/units/Unit.h"

#include <map>

#include "AllocationCount.h"
#include "UnitFixture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Resources.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "game/units/Target.h"

namespace {

// Enemies that a location holds back (inactive in their group until the group is sent) are
// made whole with the location: sending them makes nothing.
TEST_F(UnitFixture, EnemiesHeldBackInTheirGroupAreSentWithoutAllocating) {
    // The clip root is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    const std::string clips = engine::AudioClip::Root();
    engine::AudioClip::SetRoot(std::string(ASSETS_DIR) + "/sounds");
    engine::Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
    const engine::Template enemy = engine::Resources::Load("Units/Enemy");
    engine::Resources::SetRoot(std::string(TEST_DATA_DIR) + "/resources");
    engine::GameObject& group = Make("Group");
    // Switched off before the enemies are made, so they are created inactive, as in a location
    // that holds them back.
    group.SetActive(false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(scene().Instantiate(enemy, {static_cast<float>(i) * 2, 0, 8}, engine::IdentityQuat(), &group.transform()));
    // Lets work left over from the creation finish, so that it is not counted below.
    Frames(2);
    // Nothing but the activation may stand between the two readings, as any other allocation would
    // be counted too.
    const long before = alloccount::Allocations();
    group.SetActive(true);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    Frames(2);
    const std::vector<engine::NavMeshAgent*> agents = scene().FindObjectsByType<engine::NavMeshAgent>();
    ASSERT_EQ(agents.size(), 3u);
    for (engine::NavMeshAgent* agent : agents) {
        EXPECT_TRUE(agent->isActiveAndEnabled());
        EXPECT_TRUE(AnimatorOf(*agent->gameObject().GetComponent<Unit>()).IsInState("Idle"));
        EXPECT_TRUE(agent->gameObject().GetComponent<engine::CapsuleCollider>()->isInWorld());
    }
    engine::AudioClip::SetRoot(clips);
}

// The bounds are damage * (1 - spread) + 0.5 and damage * (1 + spread) + 0.5, rounded with halves
// going to the even number. For 10 and 0.1 that is 9.5 and 11.5, giving 10 and 12; for 20 it is
// 18.5 and 22.5, giving 18 and 22. Even without a spread the value can shift: 11 becomes 11.5 and
// then 12.
TEST_F(UnitFixture, AttackRangeAddsAHalfBeforeRoundingHalvesToEven) {
    struct Case {
        int damage;
        float spread;
        int min, max;
    };
    const Case cases[] = {{10, 0.1f, 10, 12}, {20, 0.1f, 18, 22}, {30, 0.1f, 28, 34}, {5, 0.1f, 5, 6}, {7, 0.1f, 7, 8},
                          {10, 0, 10, 10},    {11, 0, 12, 12},    {10, 0.2f, 8, 12},  {10, 0.5f, 6, 16}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " spread " + std::to_string(c.spread));
        Unit& u = Enemy("E" + std::to_string(n++), {0, 0, 0}, [&](Unit& unit) {
            unit.attackDamage = c.damage;
            Field(unit, "attackDamageSpread", c.spread);
        });
        Frames(1);
        EXPECT_EQ(u.minDamage(), c.min);
        EXPECT_EQ(u.maxDamage(), c.max);
    }
}

// The default unit deals 10 to 12. With 3000 rolls each value is expected 1000 times with a
// standard deviation of about 26, so a tolerance of 100 is wide, while a range that left out one
// end would fail at once. The seed makes the rolls repeatable.
TEST_F(UnitFixture, DamageRollsAreUniformOverTheRangeBothEndsIncluded) {
    engine::Random::InitState(11);
    Unit& u = Enemy();
    Unit& flat = Enemy("Flat", {3, 0, 0}, [&](Unit& unit) {
        unit.attackDamage = 11;
        Field(unit, "attackDamageSpread", 0);
    });
    Frames(1);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[u.GetDamage().value];
    ASSERT_EQ(seen.size(), 3u);
    for (int v : {10, 11, 12}) EXPECT_NEAR(seen[v], 1000, 100) << v;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(flat.GetDamage().value, 12);
}

TEST_F(UnitFixture, AHitOnALivingUnitShowsTheBarFlinchesAndPlaysTheHitSound) {
    struct Case {
        int damage;
        float health;
    };
    // A hit of 0 still counts as a hit; a negative one heals, up to the maximum.
    const Case cases[] = {{30, 70}, {0, 100}, {-20, 100}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Unit& u = Enemy("E" + std::to_string(n++));
        Frames(1);
        u.TakeDamage(Damage(c.damage));
        EXPECT_FLOAT_EQ(u.health(), c.health);
        EXPECT_FLOAT_EQ(BarValue(u), c.health);
        EXPECT_TRUE(BarOf(u).activeSelf());
        // Read before the next frame, in which the animator takes the trigger and enters the Hit
        // state.
        EXPECT_TRUE(AnimatorOf(u).GetTrigger("Hit1"));
        EXPECT_EQ(SoundsOf(u), std::vector<std::string>{"hit"});
        Frames(1);
        EXPECT_TRUE(AnimatorOf(u).IsInState("Hit"));
    }
}

TEST_F(UnitFixture, AKillingBlowRunsTheDeathStepsOnce) {
    Unit& u = Enemy();
    int deaths = 0;
    Unit* dead = nullptr;
    u.AddUnitDeathListener(this, [&](Unit& who) {
        ++deaths;
        dead = &who;
    });
    Frames(1);
    // More than the full 100, to show that the surplus is cut off at zero.
    u.TakeDamage(Damage(150));
    EXPECT_FLOAT_EQ(u.health(), 0.0f);  // never below
    EXPECT_FLOAT_EQ(BarValue(u), 0.0f);
    EXPECT_TRUE(u.IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dead, &u);
    EXPECT_TRUE(BarOf(u).activeSelf());
    // The killing blow skips the flinch and the hit sound: only the death trigger and the death
    // sound follow.
    EXPECT_FALSE(AnimatorOf(u).GetTrigger("Hit1"));
    EXPECT_TRUE(AnimatorOf(u).GetTrigger("Death1"));
    EXPECT_EQ(SoundsOf(u), std::vector<std::string>{"death"});
    EXPECT_FALSE(u.gameObject().GetComponent<engine::CapsuleCollider>()->enabled());

    u.TakeDamage(Damage(10));  // ignored
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(SoundsOf(u).size(), 1u);
    // The two steps end 0.875 s and 1.125 s after the death, on either side of the 1 second at
    // which the bar is hidden.
    Seconds(0.875f);
    EXPECT_TRUE(BarOf(u).activeSelf());
    Seconds(0.25f);
    EXPECT_FALSE(BarOf(u).activeSelf());  // hidden a second after death
    EXPECT_TRUE(AnimatorOf(u).IsInState("Death1"));
    // The reference turns null when the object is destroyed, which a plain pointer could not show.
    // With the 1.125 s already past, the steps below end at 9.875 s and 10.125 s.
    const engine::Ref<engine::GameObject> body = &u.gameObject();
    Seconds(8.75f);
    EXPECT_NE(body, nullptr);
    Seconds(0.25f);
    EXPECT_EQ(body, nullptr);  // 10 s after death
}

// Each hit starts the count again. The second hit comes at 2 s, so the bar must still show 2.875 s
// later and be gone at 3.125 s; a count that ran on from the first hit would have hidden it at 3
// s.
TEST_F(UnitFixture, TheBarHidesThreeSecondsAfterTheLastHit) {
    Unit& u = Enemy();
    Frames(1);
    u.TakeDamage(Damage(10));
    Seconds(2);
    u.TakeDamage(Damage(10));
    Seconds(2.875f);
    EXPECT_TRUE(BarOf(u).activeSelf());  // 4.875 s after the first hit
    Seconds(0.25f);
    EXPECT_FALSE(BarOf(u).activeSelf());
}

TEST_F(UnitFixture, DeathVariantsAreDrawnFromOneToTheirNumber) {
    engine::LogCapture log;
    engine::Random::InitState(5);
    std::map<std::string, int> seen;
    for (int i = 0; i < 45; ++i) {
        // Each of the 45 units dies once and so gives one draw. With three variants about 15 draws
        // fall on each.
        Unit& u = Enemy("E" + std::to_string(i), {static_cast<float>(i), 0, 20},
                        [](Unit& unit) { unit.deathAnimationNumber = 3; });
        Frames(1);
        u.TakeDamage(Damage(100));
        for (const char* t : {"Death1", "Death2", "Death3"})
            if (AnimatorOf(u).HasParameter(t) && AnimatorOf(u).GetTrigger(t)) ++seen[t];
    }
    // The unit controller has two death variants: Death3 is set but unknown to it, which
    // each unit said once when it started.
    EXPECT_EQ(log.Count("deathAnimationNumber is 3 but controller \"Unit\" has no trigger \"Death3\""), 45);
    // A unit whose two numbers match the controller's variants must add no warning, so the count
    // stays at 45.
    Enemy("Matching", {0, 0, 30}, [](Unit& unit) { unit.attackAnimationNumber = unit.deathAnimationNumber = 2; });
    Frames(1);
    EXPECT_EQ(log.Count("has no trigger"), 45);
    // More than 8 of about 15 expected is a loose bound that still shows both variants in use.
    // Their sum staying below 45 shows that the third was drawn as well, though the controller has
    // no trigger for it.
    EXPECT_GT(seen["Death1"], 8);
    EXPECT_GT(seen["Death2"], 8);
    EXPECT_LT(seen["Death1"] + seen["Death2"], 45);
}

// Subscriptions are kept by owner address, and one owner may hold several. A removal takes away
// one of them, so of the two made for this test one is left to be called.
TEST_F(UnitFixture, DeathListenersAreRemovedOneSubscriptionAtATime) {
    Unit& u = Enemy();
    int calls = 0;
    int other = 0;
    u.AddUnitDeathListener(this, [&](Unit&) { ++calls; });
    u.AddUnitDeathListener(this, [&](Unit&) { ++calls; });
    u.AddUnitDeathListener(&other, [&](Unit&) { ++other; });
    u.RemoveUnitDeathListener(this);
    u.RemoveUnitDeathListener(&calls);  // never subscribed: nothing
    Frames(1);
    u.TakeDamage(Damage(100));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 1);
}

// Health is filled when the unit starts, on its first frame, and reads 0 until then. A hit before
// that must neither show the bar nor lower the health that the unit starts with.
TEST_F(UnitFixture, HitsBeforeTheUnitStartsAreIgnored) {
    Unit& u = Enemy();
    u.TakeDamage(Damage(10));
    EXPECT_FLOAT_EQ(u.health(), 0.0f);
    EXPECT_FALSE(BarOf(u).activeSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(u.health(), 100.0f);
}

// The first hit leaves it standing and the second brings it to exactly 0, which is enough. The
// object is gone a frame after that hit, while t can still be read just before.
TEST_F(UnitFixture, ATargetGoesOnTheHitThatTakesItsHealthToZero) {
    engine::GameObject& g = Make("Dummy");
    const engine::Ref<engine::GameObject> dummy = &g;
    Target& t = g.AddComponent<Target>();
    t.TakeDamage(30);
    Frames(1);
    EXPECT_NE(dummy, nullptr);
    t.TakeDamage(20);
    EXPECT_FLOAT_EQ(t.health, 0.0f);
    Frames(1);
    EXPECT_EQ(dummy, nullptr);
}

// Each case breaks one setting in an otherwise loadable scene. The load must fail, and the message
// must contain the path of the field, in most cases with the reason too.
TEST_F(UnitFixture, SceneFilesGiveUnitsWorkableSettings) {
    struct Case {
        const char* fields;
        const char* problem;
    };
    const Case cases[] = {
        {R"("maxHealth": -1, "healthBar": "bar")", "/fields/maxHealth: maxHealth must not be negative"},
        {R"("attackSpeed": 0, "healthBar": "bar")", "/fields/attackSpeed: attackSpeed must be above 0"},
        {R"("attackAnimationNumber": 0, "healthBar": "bar")", "/fields/attackAnimationNumber"},
        {R"("deathAnimationNumber": 0, "healthBar": "bar")", "/fields/deathAnimationNumber"},
        // The draw goes up to the number + 1: the largest int would overflow.
        {R"("deathAnimationNumber": 2147483647, "healthBar": "bar")", "/fields/deathAnimationNumber: deathAnimationNumber must be 1 to 100"},
        {R"("attackAnimationNumber": 101, "healthBar": "bar")", "/fields/attackAnimationNumber: attackAnimationNumber must be 1 to 100"},
        {R"("maxHealth": 10)", "/fields/healthBar: healthBar must name the unit's health bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The fields of the case are spliced into the Unit component. The Bar object carries the
        // id that healthBar refers to, so except in the last case, which leaves healthBar out, the
        // reference resolves and the setting under test is what fails.
        const std::string doc = R"({"objects": [
            {"name": "Bar", "id": "bar", "components": [{"type": "Slider"}, {"type": "Bar"}]},
            {"name": "Enemy", "components": [{"type": "CapsuleCollider"}, {"type": "Unit", "fields": {)" +
                                std::string(c.fields) + "}}]}]}";
        // Reaching the line after the load means that the bad setting was accepted. That is
        // recorded as a failure without throwing, so the remaining cases still run.
        try {
            engine::SceneLoader::LoadJson(scene(), engine::Json::parse(doc), "units.json");
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
