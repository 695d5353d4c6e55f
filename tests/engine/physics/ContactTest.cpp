/*
 * Checks who hears of a contact, in what order, with what data, and when no call may come. Log
 * puts a ContactLog on an object, and its calls become lines in the scene's one journal, so
 * comparing the whole journal checks the set of calls and their order together. Tests place or
 * move objects, run steps, during which the calls arrive, and then compare, clearing the journal
 * where only later calls matter. Tests that loop over cases build a separate PhysicsTestScene for
 * each, so no contact or journal line carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestScene.h"
#include "engine/core/Declare.h"
#include "engine/core/Log.h"

namespace physicstest {
namespace {

using Journal = std::vector<std::string>;

// gtest constructs a new fixture for each test, so each one starts with its own scene and an empty
// journal. Inheriting the scene lets tests call its helpers directly.
class Contacts : public ::testing::Test, public PhysicsTestScene {};

TEST_F(Contacts, TriggerEnterAndExitReachBothSidesAndTheBodysObject) {
    auto& gate = Box("gate", {0, 0, 0}, {1, 4, 4}, true);
    Log(gate.gameObject());
    // A kinematic cart whose collider sits on a child object.
    GameObject& cart = Object("cart", {-3, 0, 0});
    Body(cart, true);
    Log(cart);
    GameObject& wheel = scene().CreateGameObject("wheel", &cart.transform());
    wheel.AddComponent<SphereCollider>();
    Log(wheel);

    Steps(2);
    EXPECT_TRUE(journal.empty());
    cart.transform().SetPosition({0, 0, 0});
    Steps(1);
    // Both colliders' objects are called first, then the object that holds the body. The gate has
    // no body, so there are three calls and not four, and the gate is told of the wheel, the
    // collider it met, not of the cart.
    EXPECT_EQ(journal, (Journal{"gate: trigger enter wheel", "wheel: trigger enter gate", "cart: trigger enter gate"}));
    journal.clear();
    Steps(3);
    EXPECT_TRUE(journal.empty()) << "no repeat while inside";
    cart.transform().SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_EQ(journal, (Journal{"gate: trigger exit wheel", "wheel: trigger exit gate", "cart: trigger exit gate"}));
}

TEST_F(Contacts, CallsComeInColliderCreationOrderExitsFirst) {
    auto& first = Box("first", {0, 0, 0}, {1, 1, 1}, true);
    auto& second = Box("second", {0, 0, 0}, {1, 1, 1}, true);
    auto& third = Box("third", {10, 0, 0}, {1, 1, 1}, true);
    // The logs are added in reverse. If calls followed the order in which handlers were added,
    // second would come before first, so the expected lines can only come from the order of the
    // colliders. The probe has no log, which leaves one line per pair.
    for (Collider* c : {static_cast<Collider*>(&third), static_cast<Collider*>(&second), static_cast<Collider*>(&first)})
        Log(c->gameObject());
    GameObject& probe = Object("probe", {0, 0, 0});
    Body(probe, true);
    probe.AddComponent<SphereCollider>().SetRadius(0.2f);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"first: trigger enter probe", "second: trigger enter probe"}));
    journal.clear();
    // In one step it leaves the first two and enters the third.
    probe.transform().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(journal, (Journal{"first: trigger exit probe", "second: trigger exit probe", "third: trigger enter probe"}));
}

TEST_F(Contacts, PairRules) {
    enum Kind { Static, StaticTrigger, Kinematic, KinematicTrigger, Dynamic, DynamicTrigger };
    struct Case {
        Kind a, b;
        const char* expected;  // the call that a gets, or "" for none
    };
    // The table comes down to two rules. A pair with a trigger in it reports if at least one side
    // has a body, of either kind. Two solid colliders report a collision only if at least one of
    // them is dynamic, so a kinematic body against a wall gives nothing.
    const Case cases[] = {
        {Static, Static, ""},
        {Static, StaticTrigger, ""},
        {StaticTrigger, StaticTrigger, ""},
        {Static, Kinematic, ""},
        {Kinematic, Kinematic, ""},
        {StaticTrigger, Kinematic, "a: trigger enter b"},
        {Static, KinematicTrigger, "a: trigger enter b"},
        {KinematicTrigger, KinematicTrigger, "a: trigger enter b"},
        {Static, DynamicTrigger, "a: trigger enter b"},
        {StaticTrigger, Dynamic, "a: trigger enter b"},
        {Static, Dynamic, "a: collision enter b"},
        {Kinematic, Dynamic, "a: collision enter b"},
        {Dynamic, Dynamic, "a: collision enter b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kinds " << c.a << " and " << c.b);
        PhysicsTestScene s;
        auto make = [&](const char* name, Kind kind, float x) {
            auto& box = s.Box(name, {x, 0, 0}, {1, 1, 1}, kind == StaticTrigger || kind == KinematicTrigger ||
                                                                kind == DynamicTrigger);
            // The static kinds get no body at all. Gravity is off for the dynamic ones so that
            // nothing but the contact acts on the pair.
            if (kind == Kinematic || kind == KinematicTrigger) s.Body(box.gameObject(), true);
            if (kind == Dynamic || kind == DynamicTrigger) s.Body(box.gameObject()).SetUseGravity(false);
            s.Log(box.gameObject());
        };
        make("a", c.a, 0);
        // Unit boxes with centres 0.9 apart overlap by 0.1, so a pair that can report does so in
        // the first step.
        make("b", c.b, 0.9f);
        s.Steps(1);
        if (*c.expected) {
            ASSERT_FALSE(s.journal.empty());
            // Box a is created first, so its call is the first line. The matching line for b
            // follows and is not compared.
            EXPECT_EQ(s.journal[0], c.expected);
        } else {
            // The streamed message is evaluated only when the expectation fails, so front() is
            // never called on an empty journal.
            EXPECT_TRUE(s.journal.empty()) << s.journal.front();
        }
    }
}

TEST_F(Contacts, CollisionEnterCarriesPointsNormalsAndImpactVelocity) {
    auto& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    ContactLog& floorLog = Log(floor.gameObject());
    auto& ball = Sphere("ball", {0, 2, 0}, 0.5f);
    Rigidbody& rb = Body(ball.gameObject());
    ContactLog& ballLog = Log(ball.gameObject());
    // This and the next ASSERT protect the indexing below: if the ball did not land in time, the
    // lists would be empty and the test has to stop here.
    ASSERT_TRUE(engine.RunUntil([&] { return !ballLog.collisions.empty(); }, 2));
    ASSERT_EQ(floorLog.collisions.size(), 1u);

    const Collision& onBall = ballLog.collisions[0];
    EXPECT_EQ(onBall.collider, &floor);
    EXPECT_EQ(onBall.gameObject, &floor.gameObject());
    // The floor has a collider but no Rigidbody, so the ball's record holds null there, while the
    // floor's record below names the ball's body.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.transform, &floor.transform());
    ASSERT_GE(onBall.contactCount, 1);
    const ContactPoint& p = onBall.GetContact(0);
    EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "from the floor toward the ball";
    EXPECT_NEAR(p.point.y, 0, 0.05f);
    EXPECT_EQ(p.thisCollider, &ball);
    EXPECT_EQ(p.otherCollider, &floor);
    // Falling 1.5 units gives about 5.4 per second; the floor's speed minus the ball's points up.
    EXPECT_GT(onBall.relativeVelocity.y, 4.5f);

    // The same impact seen from the other side: the other collider is now the ball, and both the
    // normal and the relative velocity change sign.
    const Collision& onFloor = floorLog.collisions[0];
    EXPECT_EQ(onFloor.collider, &ball);
    EXPECT_EQ(onFloor.rigidbody, &rb);
    EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_NEAR(onFloor.relativeVelocity.y, -onBall.relativeVelocity.y, 1e-4f);
    EXPECT_EQ(journal, (Journal{"floor: collision enter ball", "ball: collision enter floor"}));
}

TEST_F(Contacts, CollisionExitWhenTheBodyLeaves) {
    auto& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Log(floor.gameObject());
    // The ball starts with its lowest point exactly on the floor's top, so contact begins without
    // a fall. Only the floor is logged, hence one line per event.
    auto& ball = Sphere("ball", {0, 0.5f, 0}, 0.5f);
    Rigidbody& rb = Body(ball.gameObject());
    Steps(5);
    EXPECT_EQ(journal, (Journal{"floor: collision enter ball"}));
    rb.AddForce({0, 10, 0}, ForceMode::VelocityChange);
    // Ten steps are 0.2 seconds. At 10 units per second upward, less gravity, the ball rises by
    // about 1.8 units, well clear of the floor.
    Steps(10);
    EXPECT_EQ(journal, (Journal{"floor: collision enter ball", "floor: collision exit ball"}));
}

TEST_F(Contacts, ColliderOfABodyWithSeveralIsNamedExactly) {
    GameObject& cart = Object("cart", {0, 0, 0});
    Body(cart, true);
    // Both parts belong to the cart's one body, so the body alone could not tell which was
    // touched. The sensor sits at x = 2, where only the right part is.
    for (const char* name : {"left", "right"}) {
        GameObject& part = scene().CreateGameObject(name, &cart.transform());
        part.transform().SetLocalPosition({name[0] == 'l' ? -2.0f : 2.0f, 0, 0});
        part.AddComponent<BoxCollider>();
    }
    auto& sensor = Box("sensor", {2, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    Log(sensor.gameObject());
    Steps(1);
    EXPECT_EQ(journal, (Journal{"sensor: trigger enter right"}));
}

// Disabling, deactivating or destroying a collider in contact ends its contacts without
// exit calls on either side; if it comes back while still touching, it enters again.
TEST_F(Contacts, ColliderLeavingTheWorldSendsNoExit) {
    enum Way { Disable, Deactivate, Destroy };
    for (Way way : {Disable, Deactivate, Destroy}) {
        SCOPED_TRACE(way);
        PhysicsTestScene s;
        auto& zone = s.Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        s.Log(zone.gameObject());
        auto& visitor = s.Sphere("visitor", {0, 0, 0}, 0.5f);
        s.Body(visitor.gameObject(), true);
        s.Log(visitor.gameObject());
        s.Steps(1);
        ASSERT_EQ(s.journal.size(), 2u);
        s.journal.clear();
        if (way == Disable) visitor.SetEnabled(false);
        if (way == Deactivate) visitor.gameObject().SetActive(false);
        if (way == Destroy) s.scene().Destroy(&visitor.gameObject());
        s.Steps(3);
        EXPECT_TRUE(s.journal.empty());
        EXPECT_EQ(s.world().colliderCount(), 1);
        // After Destroy the visitor reference no longer names a live component, so this case must
        // end before the lines that switch it back on.
        if (way == Destroy) continue;
        // Both switches are set whichever way was used; the one that was never turned off just
        // keeps its value.
        visitor.SetEnabled(true);
        visitor.gameObject().SetActive(true);
        s.Steps(1);
        EXPECT_EQ(s.journal, (Journal{"zone: trigger enter visitor", "visitor: trigger enter zone"}));
    }
}

// A handler that switches off its own collider: no further calls name it in that step.
class SwitchOffOnEnter : public Component {
    ENGINE_TYPE(SwitchOffOnEnter)
public:
    // Relies on a Collider being on the same object, since the result is used directly.
    void OnTriggerEnter(Collider&) override { gameObject().GetComponent<Collider>()->SetEnabled(false); }
};
ENGINE_DEFINE_TYPE(SwitchOffOnEnter, Component) {}

// The zone was created first, so its handler runs before a or b is called. Switching the collider
// off then drops the calls still to come that would name the zone, even the other half of the
// contact being reported.
TEST_F(Contacts, ColliderSwitchedOffByAHandlerGetsNoFurtherCalls) {
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.gameObject().AddComponent<SwitchOffOnEnter>();
    auto& a = Sphere("a", {0, 0, 0}, 0.5f);
    Body(a.gameObject(), true);
    Log(a.gameObject());
    auto& b = Sphere("b", {0, 0.5f, 0}, 0.5f);
    Body(b.gameObject(), true);
    Log(b.gameObject());
    Steps(2);
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_FALSE(zone.isInWorld());
}

// Runs its action on each trigger enter it gets.
class OnEnter : public Component {
    ENGINE_TYPE(OnEnter)
public:
    // Must be set before the first contact: calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(Collider&)> action;
    void OnTriggerEnter(Collider& other) override { action(other); }
};
ENGINE_DEFINE_TYPE(OnEnter, Component) {}

// A handler called inside the step destroys a body that was about to enter too and makes
// a new one: the destroyed one gets no calls, the new one takes part from the next step.
TEST_F(Contacts, BodiesMadeAndDestroyedByAHandlerDuringTheStep) {
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    Log(zone.gameObject());
    std::vector<GameObject*> visitors;
    for (const char* name : {"a", "b"}) {
        auto& v = Sphere(name, {0, 0, 0}, 0.5f);
        Body(v.gameObject(), true);
        Log(v.gameObject());
        visitors.push_back(&v.gameObject());
    }
    zone.gameObject().AddComponent<OnEnter>().action = [&](Collider& other) {
        // The zone also meets c one step later. Without this check the handler would then use
        // visitors[1] again, a pointer to an object already destroyed.
        if (&other.gameObject() != visitors[0]) return;
        scene().DestroyImmediate(visitors[1]);
        auto& c = Sphere("c", {0, 0.5f, 0}, 0.5f);
        Body(c.gameObject(), true);
        Log(c.gameObject());
    };
    Steps(1);
    EXPECT_EQ(journal, (Journal{"zone: trigger enter a", "a: trigger enter zone"}));
    // The two are a and c; b left the world within the step.
    EXPECT_EQ(world().bodyCount(), 2);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"zone: trigger enter a", "a: trigger enter zone", "zone: trigger enter c",
                                "c: trigger enter zone"}));
}

TEST_F(Contacts, TriggersMeetBodiesThatSleep) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& coal = Box("coal", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody& rb = Body(coal.gameObject());
    // Four seconds at rest let the body fall asleep. The ASSERT that follows matters because the
    // rest of the test says nothing about sleeping bodies if this one is awake.
    Steps(200);
    ASSERT_TRUE(rb.IsSleeping());
    // A trigger moved onto the sleeping body, and one that appears around it.
    auto& burner = Box("burner", {5, 0.5f, 0}, {1, 1, 1}, true);
    Log(burner.gameObject());
    Steps(1);
    burner.transform().SetPosition({0, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(journal, (Journal{"burner: trigger enter coal"}));
    auto& shop = Box("shop", {0, 0.5f, 0}, {2, 2, 2}, true);
    Log(shop.gameObject());
    Steps(1);
    EXPECT_EQ(journal, (Journal{"burner: trigger enter coal", "shop: trigger enter coal"}));
    EXPECT_TRUE(rb.IsSleeping()) << "meeting a trigger does not wake it";
    shop.transform().SetPosition({5, 0.5f, 0});
    Steps(1);
    // Only the last line is compared, since the burner stays around the coal and the earlier enter
    // lines are still in the journal.
    EXPECT_EQ(journal.back(), "shop: trigger exit coal");
}

TEST_F(Contacts, HandlerExceptionIsLoggedAndTheOtherCallsStillCome) {
    LogCapture logs;
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    // The expected journal still begins with the zone's line, so the log records the call before
    // it throws.
    Log(zone.gameObject()).throwOnEnter = true;
    auto& visitor = Sphere("visitor", {0, 0, 0}, 0.5f);
    Body(visitor.gameObject(), true);
    ContactLog& disabledLog = Log(visitor.gameObject());
    disabledLog.SetEnabled(false);  // disabled components still hear of contacts
    Steps(1);
    EXPECT_EQ(journal, (Journal{"zone: trigger enter visitor", "visitor: trigger enter zone"}));
    EXPECT_TRUE(logs.Contains("zone (ContactLog): exception in trigger enter: handler failed"));
    visitor.transform().SetPosition({5, 0, 0});
    Steps(1);
    // Two enters and two exits, as throwOnEnter does not affect the exit calls.
    EXPECT_EQ(journal.size(), 4u) << "the step goes on afterwards";
}

TEST_F(Contacts, ContactsEndWithTheSceneWithoutCalls) {
    engine.RegisterScene("next", [](Scene&) {});
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    Log(zone.gameObject());
    auto& visitor = Sphere("visitor", {0, 0, 0}, 0.5f);
    Body(visitor.gameObject(), true);
    Steps(1);
    // The journal belongs to the fixture and not to the loaded scene, so it can still be read once
    // the zone and the visitor are gone. From LoadScene on, the references to those two must not
    // be used.
    journal.clear();
    engine.LoadScene("next");
    Steps(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(world().colliderCount(), 0);
    EXPECT_EQ(world().bodyCount(), 0);
}

}  // namespace
}  // namespace physicstest
