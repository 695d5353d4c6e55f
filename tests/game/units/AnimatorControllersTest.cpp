// The default scene's controllers offer what the units and the shovel set and expect.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ControllerLibrary.h"
#include "engine/core/Declare.h"

namespace {

// Counts the blows that the attack clips deal.
class BlowCounter : public engine::Component {
    ENGINE_TYPE(BlowCounter)
public:
    int blows = 0;
    // Stands in for the brain's operation of the same name, so that the clips' events can be
    // counted without a unit, a target or any damage.
    void DealDamage() { ++blows; }
};

class AnimatorControllers : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::ControllerLibrary::SetRoot(std::string(ASSETS_DIR) + "/animators");
    }
    // The frame at the end lets the animator start and enter its first state. Each call makes a
    // new object and points counter at the new one, so blows counted before belong to the earlier
    // animator.
    engine::Animator& Play(const char* controller) {
        engine::GameObject& g = Make(controller);
        counter = &g.AddComponent<BlowCounter>();
        auto& a = g.AddComponent<engine::Animator>();
        a.SetController(engine::ControllerLibrary::Load(controller));
        Frames(1);
        return a;
    }
    BlowCounter* counter = nullptr;
};

TEST_F(AnimatorControllers, UnitWalksAttacksWithEachVariantAndDealsOneBlowPerSwing) {
    engine::Animator& a = Play("Unit");
    for (const char* p : {"IsMoving", "IsAttacking", "Hit1", "Attack1", "Attack2", "Death1", "Death2"})
        EXPECT_TRUE(a.HasParameter(p)) << p;
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetBool("IsMoving", true);
    Frames(1);
    EXPECT_TRUE(a.IsInState("Move"));
    // IsMoving is still set, so this also shows that attacking wins over moving.
    a.SetBool("IsAttacking", true);
    Frames(1);
    EXPECT_TRUE(a.IsInState("Attack"));
    for (const char* swing : {"Attack1", "Attack2"}) {
        SCOPED_TRACE(swing);
        // The counter keeps running over both swings, so each is measured against its own starting
        // value.
        const int before = counter->blows;
        a.SetTrigger(swing);
        Frames(1);
        EXPECT_TRUE(a.IsInState(swing));
        Seconds(1.5f);
        EXPECT_EQ(counter->blows, before + 1);
        EXPECT_TRUE(a.IsInState("Attack"));  // back in the stance between blows
    }
    // IsMoving was never cleared, yet one frame later the state is Idle: the attack stance leaves
    // through Idle, not straight into Move.
    a.SetBool("IsAttacking", false);
    Frames(1);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorControllers, UnitFlinchesWhenHitAndNeverLeavesADeath) {
    for (const char* death : {"Death1", "Death2"}) {
        SCOPED_TRACE(death);
        engine::Animator& a = Play("Unit");
        a.SetTrigger("Hit1");
        Frames(1);
        EXPECT_TRUE(a.IsInState("Hit"));
        Seconds(1);
        EXPECT_TRUE(a.IsInState("Idle"));

        // The death is triggered from the attack stance, not from Idle, to cover a unit that is
        // killed while it fights.
        a.SetBool("IsAttacking", true);
        Frames(1);
        a.SetTrigger(death);  // from any state
        Frames(1);
        EXPECT_TRUE(a.IsInState(death));
        // Asks for movement, a flinch and a swing at once; each leads out of some other state, and
        // none may wake a dead unit. The blow count also shows that the swing never played unseen.
        a.SetBool("IsMoving", true);
        a.SetTrigger("Hit1");
        a.SetTrigger("Attack1");
        Seconds(5);
        EXPECT_TRUE(a.IsInState(death));
        EXPECT_EQ(counter->blows, 0);
    }
}

// A second attack in the middle of a swing must restart the clip and not be swallowed or wait for
// the end.
TEST_F(AnimatorControllers, ShovelSwingsOnEveryAttackFromTheTop) {
    engine::Animator& a = Play("Shovel");
    a.SetTrigger("Attack");
    // The first frame enters Strike and the second advances it, so the time is above zero and the
    // restart below can be told from a swing that just runs on.
    Frames(2);
    EXPECT_TRUE(a.IsInState("Strike"));
    EXPECT_GT(a.GetCurrentStateInfo().normalizedTime, 0.0f);
    a.SetTrigger("Attack");
    Frames(1);
    EXPECT_TRUE(a.IsInState("Strike"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.0f);
    Seconds(1);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorControllers, PlayerBodyOnlyRests) {
    engine::Animator& a = Play("Player");
    Seconds(2);
    EXPECT_TRUE(a.IsInState("Idle"));
}

}  // namespace

// Registers the operation under the name by which the clips' events call it; without it the
// counter would stay at 0. It stands outside the unnamed namespace, whose names are still visible
// here.
ENGINE_DEFINE_TYPE(BlowCounter, engine::Component) { t.Operation("DealDamage", &BlowCounter::DealDamage); }
