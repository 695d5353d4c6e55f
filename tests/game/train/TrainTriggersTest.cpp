// The stop trigger and the cabin, through real contacts.
#include "../WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/train/TrainCabin.h"
#include "game/train/TrainStoperTrigger.h"

using namespace engine;

namespace {

// Movers wait at x = 50 and the triggers stand at z = 30 or -30, so the first frame passes without
// contact. Each test then causes contact by setting a position and running two more frames.
class TrainTriggers : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine.Service<PhysicsWorld>();
        BuildTrain(100);
        controller->isOnTrain = true;
    }
    // A box on a kinematic body, far from everything.
    GameObject& Mover(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& g = Make(name);
        g.SetTag(tag);
        g.transform().SetPosition({50, 0, 0});
        // The tests place this box by hand. A kinematic body is not pushed by forces or
        // collisions, so it stays where it was put while the frames run.
        g.AddComponent<Rigidbody>().SetIsKinematic(true);
        g.AddComponent<BoxCollider>();
        return g;
    }
    GameObject& Trigger(const std::string& name, Vec3 at) {
        GameObject& g = Make(name);
        g.transform().SetPosition(at);
        g.AddComponent<BoxCollider>().SetIsTrigger(true);
        return g;
    }
};

TEST_F(TrainTriggers, TheStopTriggerBlocksOnlyTheTrainAndLogsEveryone) {
    LogCapture log;
    Add<TrainStoperTrigger>(Trigger("Stop", {0, 0, 30}));
    GameObject& cow = Mover("Cow");
    GameObject& body = Mover("Engine", "Train");
    Frames(1);
    cow.transform().SetPosition({0, 0, 30});
    Frames(2);
    EXPECT_TRUE(log.Contains("Cow"));
    EXPECT_FALSE(trainManager->cantMove);

    trainManager->currentSpeed = 10;
    trainManager->deceleration = 0;  // so that the halving shows alone
    body.transform().SetPosition({0, 0, 30});
    Frames(2);
    EXPECT_TRUE(log.Contains("Engine"));
    EXPECT_TRUE(trainManager->cantMove);
    // 10 halved once is 5. A second halving within these two frames would leave 2.5.
    EXPECT_FLOAT_EQ(trainManager->currentSpeed, 5);
}

TEST_F(TrainTriggers, TheCabinShowsWhileSomethingIsInsideAndTheFirstToLeaveHidesIt) {
    GameObject& info = Make("BurnerInfo");
    GameObject& canvas = Make("CabinCanvas");
    // Both start hidden, so the active state expected later has to come from the contact.
    info.SetActive(false);
    canvas.SetActive(false);
    Add<TrainCabin>(Trigger("Cabin", {0, 0, -30}), [&](TrainCabin& c) {
        c.burnerInfo = &info;
        c.cabinCanvas = &canvas;
    });
    GameObject& a = Mover("A");
    GameObject& b = Mover("B");
    Frames(1);
    a.transform().SetPosition({0, 0, -30});
    // Only 0.2 from the first box, so both are inside together and this one remains when the other
    // leaves.
    b.transform().SetPosition({0.2f, 0, -30});
    Frames(2);
    EXPECT_TRUE(info.activeSelf());
    EXPECT_TRUE(canvas.activeSelf());
    a.transform().SetPosition({50, 0, 0});
    Frames(2);
    // The second box has not moved, yet both objects are hidden: one exit is enough, whoever is
    // still inside.
    EXPECT_FALSE(info.activeSelf());
    EXPECT_FALSE(canvas.activeSelf());
}

}  // namespace
