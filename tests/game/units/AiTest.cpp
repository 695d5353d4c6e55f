/*
 * These tests drive the brain of an enemy unit from detection to blow. Units are put into and
 * taken out of the detection and attack areas by calling the trigger callbacks directly, a frame
 * or more then lets the brain choose a target, and the result is read from the brain, the
 * animator, the agent and the target's health. The first group works without a navigation mesh and
 * covers the area sets, the choice of a target and the damage dealt. The second group adds a
 * ground to walk on and covers walking, attacking and stopping. Units need a frame after their
 * creation before a test hits them, because their health is filled only when they start.
 */
#include "game/units/Ai.h"

#include <vector>

#include "UnitFixture.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/SphereCollider.h"
#include "game/units/AttackArea.h"
#include "game/units/DetectArea.h"

namespace {

// Enemies with a brain, a detection area (radius 8) and an attack area (radius 1.5) as
// child objects, and an agent; fighters for them to find.
class AiFixture : public UnitFixture {
protected:
    // Plain pointers into the scene, which own nothing: they dangle once the enemy or one of its
    // area children is destroyed.
    struct Brain {
        Unit* unit;
        Ai* ai;
        DetectArea* detect;
        AttackArea* attack;
        engine::NavMeshAgent* agent;
    };

    // Hides the Enemy overloads of the base class, so the base version has to be called by its
    // qualified name here and in Fighter. The lambda fills every pointer except unit, which is
    // assigned only when the base call returns; inside the lambda the unit is reached through u.
    Brain Enemy(const std::string& name, engine::Vec3 at) {
        Brain b{};
        b.unit = &UnitFixture::Enemy(name, at, [&](Unit& u) {
            engine::GameObject& g = u.gameObject();
            engine::GameObject& detect = Make(name + "Detect", &g.transform());
            detect.AddComponent<engine::CapsuleCollider>().SetIsTrigger(true);
            b.detect = &detect.AddComponent<DetectArea>();
            engine::GameObject& reach = Make(name + "Reach", &g.transform());
            reach.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
            b.attack = &reach.AddComponent<AttackArea>();
            b.agent = &g.AddComponent<engine::NavMeshAgent>();
            b.ai = &g.AddComponent<Ai>();
            // The areas are given by object name, so the enemy's name must be unique in the scene,
            // or a brain could be tied to the areas of another unit.
            Field(*b.ai, "detectArea", name + "Detect");
            Field(*b.ai, "attackArea", name + "Reach");
        });
        return b;
    }
    // A fighter is an ordinary enemy unit given another tag afterwards. The tag is what makes it a
    // foe: passing "Enemy" instead makes an ally that the areas refuse.
    Unit& Fighter(const std::string& name, engine::Vec3 at, const char* tag = "Player") {
        Unit& u = UnitFixture::Enemy(name, at);
        u.gameObject().SetTag(tag);
        return u;
    }
    // Looks on the unit's own object, where the base fixture puts the capsule. The area colliders
    // sit on child objects, so this does not return one of them.
    static engine::Collider& Body(Unit& u) { return *u.gameObject().GetComponent<engine::Collider>(); }
    static void Enter(DetectArea& a, Unit& u) { a.OnTriggerEnter(Body(u)); }
    static void Enter(AttackArea& a, Unit& u) { a.OnTriggerEnter(Body(u)); }
    // The leading colons are needed: this member hides the free function of the same name, which
    // takes a pointer.
    static bool Holds(const UnitSet& s, const Unit& u) { return ::Holds(s, &u); }
};

// The tag decides, not the distance: the ally stands at 2, nearer than the hero at 3, and is still
// refused by both areas.
TEST_F(AiFixture, AreasTakeOnlyUnitsOfAnotherTagAndLetThemGo) {
    Brain e = Enemy("E", {0, 0, 0});
    Unit& hero = Fighter("Hero", {3, 0, 0});
    Unit& ally = Fighter("Ally", {2, 0, 0}, "Enemy");
    Frames(1);
    Enter(*e.detect, hero);
    Enter(*e.detect, ally);
    Enter(*e.attack, ally);
    EXPECT_TRUE(Holds(e.detect->detectedEnemies, hero));
    EXPECT_FALSE(Holds(e.detect->detectedEnemies, ally)) << "enemies never go after each other";
    EXPECT_FALSE(Holds(e.attack->attackAreaEnemies, ally));
    // A collider on a child of a unit (another enemy's area) counts for nothing.
    e.detect->OnTriggerEnter(*e.attack->gameObject().GetComponent<engine::Collider>());
    // Still one entry, the hero: neither the ally nor the area's collider was added.
    EXPECT_EQ(e.detect->detectedEnemies.size(), 1u);

    Enter(*e.attack, hero);
    EXPECT_TRUE(Holds(e.attack->attackAreaEnemies, hero));
    e.attack->OnTriggerExit(Body(hero));
    e.detect->OnTriggerExit(Body(hero));
    EXPECT_TRUE(e.detect->detectedEnemies.empty());
    EXPECT_TRUE(e.attack->attackAreaEnemies.empty());
}

TEST_F(AiFixture, ADeathTakesTheUnitOutOfBothAreasAndEndsTheTarget) {
    Brain e = Enemy("E", {0, 0, 0});
    Unit& hero = Fighter("Hero", {1, 0, 0});
    Unit& other = Fighter("Other", {6, 0, 0});
    Frames(1);
    // Entered, left and entered again: two subscriptions, one removal.
    Enter(*e.detect, hero);
    // Leaving the area does not end the subscription to the unit's death, so the second entry adds
    // another one. The death must cope with being reported twice for a single entry in the set.
    e.detect->OnTriggerExit(Body(hero));
    Enter(*e.detect, hero);
    Enter(*e.detect, other);
    Enter(*e.attack, hero);
    // The target is chosen in the brain's per-frame work, so entering an area has no effect on
    // attackTarget until a frame has run.
    Frames(1);
    ASSERT_EQ(e.ai->attackTarget.get(), &hero.transform());
    EXPECT_TRUE(e.ai->CanAttackTarget());

    // The sets and the target are checked before another frame runs: the death listeners clear
    // them within the TakeDamage call itself. Only the choice of the next target waits for a
    // frame.
    hero.TakeDamage(Damage(1000));
    EXPECT_FALSE(Holds(e.detect->detectedEnemies, hero));
    EXPECT_FALSE(Holds(e.attack->attackAreaEnemies, hero));
    EXPECT_FALSE(e.ai->HasAttackTarget());
    Frames(1);
    EXPECT_EQ(e.ai->attackTarget.get(), &other.transform()) << "the next nearest is taken";
}

// Leaving the detection area empties the set but does not touch the target. The death of a unit
// that is no longer in the set therefore does not clear it either, and the brain goes on pointing
// at the body until its object is removed.
TEST_F(AiFixture, ATargetThatLeftAliveStaysTheTarget) {
    Brain e = Enemy("E", {0, 0, 0});
    Unit& hero = Fighter("Hero", {2, 0, 0});
    Frames(1);
    Enter(*e.detect, hero);
    Frames(1);
    e.detect->OnTriggerExit(Body(hero));
    Frames(1);
    EXPECT_EQ(e.ai->attackTarget.get(), &hero.transform());
    hero.TakeDamage(Damage(1000));
    EXPECT_TRUE(e.ai->HasAttackTarget()) << "it died outside the area: only its removal ends it";
}

// Both ways to the answer are checked: the direct search, and the target that the brain takes on
// its next frame.
TEST_F(AiFixture, TheNearestDetectedUnitBecomesTheTarget) {
    struct Case {
        const char* name;
        std::vector<float> distances;
        int chosen;  // index into distances
    };
    const Case cases[] = {
        {"nearer of two", {7, 4}, 1},
        {"beyond the ten of the search", {25}, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own place 100 apart, since units of earlier cases stay in the scene.
        // The counter goes up after it is read, so the first case stands at x 0 and its enemy is
        // named E1.
        const float x = static_cast<float>(n++) * 100;
        Brain e = Enemy("E" + std::to_string(n), {x, 0, 0});
        std::vector<Unit*> fighters;
        for (float d : c.distances) fighters.push_back(&Fighter("F" + std::to_string(n) + std::to_string(d), {x, 0, d}));
        Frames(1);
        for (Unit* f : fighters) Enter(*e.detect, *f);
        EXPECT_EQ(e.ai->GetNearestEnemy(), fighters[static_cast<size_t>(c.chosen)]);
        Frames(1);
        EXPECT_EQ(e.ai->attackTarget.get(), &fighters[static_cast<size_t>(c.chosen)]->transform());
        // The fighter stands straight ahead on z, so its distance is also its z coordinate: in the
        // first case the target position is 4 ahead, not 7.
        EXPECT_EQ(e.ai->GetTargetPosition(), engine::Vec3(x, e.unit->transform().position().y, c.distances[c.chosen]));
    }
}

// Both first fighters are exactly 5 away, one along z and one along x, so only the order of the
// search can decide between them.
TEST_F(AiFixture, EquallyNearUnitsKeepTheOneMetFirstAndANearerNewcomerChangesNothing) {
    Brain e = Enemy("E", {0, 0, 0});
    Unit& a = Fighter("A", {0, 0, 5});
    Unit& b = Fighter("B", {5, 0, 0});
    Unit& near = Fighter("Near", {0, 0, 1});
    Frames(1);
    Enter(*e.detect, a);
    Enter(*e.detect, b);
    // Reads the first unit from the set itself, so the test does not rely on the set keeping the
    // order in which units entered.
    Unit* first = e.detect->detectedEnemies.begin()->unit.get();
    EXPECT_EQ(e.ai->GetNearestEnemy(), first);
    Frames(1);
    Enter(*e.detect, near);
    Frames(1);
    EXPECT_EQ(e.ai->attackTarget.get(), &first->transform()) << "a target is never replaced by a nearer one";
}

// Destroying the object is not a death, so no listener takes the unit out of the set. The entry
// stays behind with an empty reference until the search meets it and erases it.
TEST_F(AiFixture, DestroyedEntriesAreDroppedByTheSearch) {
    Brain e = Enemy("E", {0, 0, 0});
    Unit& gone = Fighter("Gone", {0, 0, 2});
    Frames(1);
    Enter(*e.detect, gone);
    scene().DestroyImmediate(&gone.gameObject());
    EXPECT_EQ(e.ai->GetNearestEnemy(), nullptr);
    EXPECT_TRUE(e.detect->detectedEnemies.empty());
}

// DealDamage is called by hand here, as an attack clip's event would do it, so no swing has to be
// played.
TEST_F(AiFixture, ABlowRollsTheUnitsDamageOnlyWithATargetAndWhileAlive) {
    engine::Random::InitState(3);
    Brain e = Enemy("E", {0, 0, 0});
    Unit& hero = Fighter("Hero", {1, 0, 0});
    Frames(1);
    e.ai->DealDamage();
    EXPECT_TRUE(SoundsOf(*e.unit).empty()) << "no target: no roll, no sound";

    Enter(*e.detect, hero);
    Frames(1);
    // Five blows of at most 12 take 60 of the hero's 100 health. It must survive them all: a blow
    // cut short at zero health would measure less than the minimum damage.
    for (int i = 0; i < 5; ++i) {
        const float before = hero.health();
        e.ai->DealDamage();
        const float dealt = before - hero.health();
        EXPECT_GE(dealt, e.unit->minDamage());
        EXPECT_LE(dealt, e.unit->maxDamage());
    }
    // Out of reach the blow still lands: there is no range test at the moment of the blow.
    EXPECT_FALSE(e.ai->CanAttackTarget());

    e.unit->TakeDamage(Damage(1000));
    const float before = hero.health();
    e.ai->DealDamage();
    EXPECT_EQ(hero.health(), before) << "a dead unit's late swing deals nothing";
}

// The behaviours, on a navigation mesh: the unit walks up to its target, attacks it at its
// attack speed, and walks after it again when it steps out of reach.
class AiOnMesh : public AiFixture {
protected:
    // The box is 1 high and centred at -0.5, which puts its top at height 0, where the units
    // stand. It reaches from -20 to 20 on x and z, and the positions used below must stay inside
    // that.
    void SetUp() override {
        AiFixture::SetUp();
        engine.Service<engine::NavMeshWorld>();
        engine::GameObject& ground = Make("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        ground.AddComponent<engine::NavMeshSurface>();
    }
    static engine::Animator& AnimatorOf(const Brain& b) { return *b.unit->gameObject().GetComponent<engine::Animator>(); }
};

TEST_F(AiOnMesh, TheUnitWalksToItsTargetAndAttacksAtItsAttackSpeed) {
    Brain e = Enemy("E", {0, 0, -10});
    Unit& hero = Fighter("Hero", {0, 0, 5});
    Frames(2);
    // Only the detection area is entered, so the brain has a target that it cannot attack yet and
    // has to walk 15 units toward it.
    Enter(*e.detect, hero);
    Frames(3);  // the target taken, the move state entered, its first step
    EXPECT_TRUE(AnimatorOf(e).IsInState("Move"));
    EXPECT_TRUE(e.agent->hasPath());
    EXPECT_TRUE(engine.RunUntil([&] { return e.unit->transform().position().z > 3; }, 10)) << "it walks there";
    EXPECT_NEAR(glm::dot(e.unit->transform().forward(), engine::Vec3(0, 0, 1)), 1, 0.01f) << "facing the target";

    Enter(*e.attack, hero);
    Frames(2);
    // The stance and the first swing are both accepted, because the swing may already have begun
    // within these two frames.
    EXPECT_TRUE(AnimatorOf(e).IsInState("Attack") || AnimatorOf(e).IsInState("Attack1"));
    EXPECT_FALSE(e.agent->hasPath()) << "entering the attack stops the agent";
    // One swing per second at attack speed 1: each on the first frame past the cooldown
    // that gives the behaviour its per-frame call (a frame that ends a swing gives none).
    std::vector<float> attacks;
    // A swing is recognised by nextAttackTime moving, so frames are run one at a time to stamp
    // each swing with the frame in which it started.
    for (int frame = 0; frame < 48; ++frame) {
        const float before = e.unit->nextAttackTime;
        Frames(1);
        if (e.unit->nextAttackTime != before) attacks.push_back(engine::Time::time());
    }
    ASSERT_GE(attacks.size(), 4u);
    for (size_t i = 1; i < attacks.size(); ++i) {
        // The gap must exceed 1 second, since the cooldown has to be past, and may be up to two
        // frames longer: one for landing on a frame boundary, one for a frame without the
        // behaviour's call.
        EXPECT_GT(attacks[i] - attacks[i - 1], 1) << i;
        EXPECT_LE(attacks[i] - attacks[i - 1], 1 + 2 * kFrame) << i;
    }
    EXPECT_LT(hero.health(), 100) << "the swings' events dealt blows";

    // The hero has not moved: leaving the attack area is enough to end the attack, while the
    // detection set still holds it as the target.
    e.attack->OnTriggerExit(Body(hero));
    Frames(1);
    EXPECT_FALSE(AnimatorOf(e).GetBool("IsAttacking"));
    EXPECT_TRUE(engine.RunUntil([&] { return AnimatorOf(e).IsInState("Move"); }, 3)) << "after it again";
}

// The target's object removed while the unit strikes at it: the swing under way deals
// nothing, the attack ends, and the unit heads for the last target position.
TEST_F(AiOnMesh, ATargetRemovedDuringTheAttackEndsItWithoutABlow) {
    engine::LogCapture log;
    Brain e = Enemy("E", {0, 0, 0});
    Unit& hero = Fighter("Hero", {0, 0, 1.2f});
    Frames(2);
    Enter(*e.detect, hero);
    Enter(*e.attack, hero);
    // Waits for a swing rather than the stance, so that the removal falls in the middle of a blow
    // under way.
    ASSERT_TRUE(engine.RunUntil([&] { return AnimatorOf(e).IsInState("Attack1") || AnimatorOf(e).IsInState("Attack2"); }, 3));
    scene().Destroy(&hero.gameObject());
    Frames(1);
    EXPECT_FALSE(e.ai->HasAttackTarget());
    EXPECT_EQ(e.ai->GetNearestEnemy(), nullptr) << "the removed unit is dropped from the detection set";
    e.ai->DealDamage();  // the swing's event, after the target is gone
    // Long enough for the swing to finish and for the animator to pass from the attack back to
    // walking.
    Seconds(2);
    EXPECT_FALSE(AnimatorOf(e).GetBool("IsAttacking"));
    EXPECT_TRUE(AnimatorOf(e).IsInState("Move")) << "toward the last target position";
    EXPECT_FALSE(log.Contains("exception"));
}

// The destination is given only while both the agent and the brain are enabled, and the
// path is reset only while the agent is enabled.
TEST_F(AiOnMesh, TheWalkNeedsBothTheBrainAndTheAgent) {
    struct Case {
        const char* name;
        bool aiOn, agentOn, walks;
    };
    const Case cases[] = {{"both on", true, true, true}, {"brain off", false, true, false}, {"agent off", true, false, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases run in lanes at x -12, 0 and 12, all within the ground, so units of one
        // case stay out of the way of the next.
        const float x = static_cast<float>(n++) * 12 - 12;
        Brain e = Enemy("E" + std::to_string(n), {x, 0, -15});
        Unit& hero = Fighter("Hero" + std::to_string(n), {x, 0, 15});
        Frames(2);
        Enter(*e.detect, hero);
        Frames(2);
        ASSERT_TRUE(AnimatorOf(e).IsInState("Move"));
        e.ai->SetEnabled(c.aiOn);
        // The walk has already begun, so its path is cleared first. A path found later can then
        // only come from a destination given after the switches were set. This has to come before
        // the agent is disabled, as the reset works only on an enabled one.
        e.agent->ResetPath();
        e.agent->SetEnabled(c.agentOn);
        Seconds(2);
        EXPECT_EQ(e.agent->hasPath(), c.walks);
        // The unit starts at -15 and may have moved a little before the switches were set; staying
        // behind -14 counts as not walking. The target is 30 away, so a unit that does walk is
        // still on its way after 2 seconds.
        EXPECT_EQ(e.unit->transform().position().z > -14, c.walks);
    }
}

}  // namespace
