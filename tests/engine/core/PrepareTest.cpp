// Preparation: the one call a component gets when it is made, before its first activation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The journal is a function-local static shared by every Prepared instance, so it outlives the
// engine and the components and can still be read after they are destroyed.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Prepared : public Component {
    ENGINE_TYPE(Prepared)
public:
    std::string label = "p";  // a field, as a file would set it
    bool throwInPrepare = false;

protected:
    void Prepare() override {
        // Written down before the throw, so a preparation that fails still leaves its entry in the
        // journal.
        Calls().push_back(label + ".Prepare");
        if (throwInPrepare) throw std::runtime_error("no room");
    }
    void Awake() override { Calls().push_back(label + ".Awake"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};

class Preparation : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal keeps its entries from one test to the next, so it has to start empty for
        // the exact comparisons below.
        Calls().clear();
        Log::SetEchoToStderr(false);
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    Engine engine;
    Scene& scene() { return engine.scene(); }
};

using List = std::vector<std::string>;

TEST_F(Preparation, ComesOnceAtTheEndOfTheBatchWithTheFieldsSetWhetherOrNotTheObjectIsActive) {
    GameObject& shown = scene().CreateGameObject("Shown");
    GameObject& hidden = scene().CreateGameObject("Hidden");
    hidden.SetActive(false);
    {
        Scene::ActivationBatch batch(scene());
        // The label is set after AddComponent returns. The open batch holds Prepare back until
        // then, which is why the journal reads "shown.Prepare" and not "p.Prepare".
        shown.AddComponent<Prepared>().label = "shown";
        hidden.AddComponent<Prepared>().label = "hidden";
        EXPECT_TRUE(Calls().empty());
        // Switched on and off inside the batch: still one preparation.
        hidden.SetActive(true);
        hidden.SetActive(false);
    }
    // Both objects are prepared before either one awakes. The hidden one ends the batch inactive,
    // so it gets Prepare but neither Awake nor OnEnable.
    EXPECT_EQ(Calls(), (List{"shown.Prepare", "hidden.Prepare", "shown.Awake", "shown.OnEnable"}));
    Calls().clear();
    hidden.SetActive(true);
    hidden.SetActive(false);
    hidden.SetActive(true);
    // Prepare is not repeated on the first real activation, and Awake comes once: the second
    // activation adds just another OnEnable.
    EXPECT_EQ(Calls(), (List{"hidden.Awake", "hidden.OnEnable", "hidden.OnEnable"}));
}

TEST_F(Preparation, AComponentAddedFromCodeIsPreparedBeforeItsCreation) {
    GameObject& g = scene().CreateGameObject("A");
    g.AddComponent<Prepared>();
    EXPECT_EQ(Calls(), (List{"p.Prepare", "p.Awake", "p.OnEnable"}));
}

TEST_F(Preparation, AnExceptionIsAFailedCreation) {
    LogCapture log;
    GameObject& g = scene().CreateGameObject("Lever");
    g.SetActive(false);
    {
        Scene::ActivationBatch batch(scene());
        // The flag must be set while the batch is open; outside one, Prepare would already have
        // run inside AddComponent.
        g.AddComponent<Prepared>().throwInPrepare = true;
    }
    EXPECT_TRUE(log.Contains("Lever (Prepared): exception in creation: no room"));
    g.SetActive(true);
    scene().Destroy(&g);
    engine.Step();
    // After the failed preparation, activating the object brings no Awake and destroying it brings
    // no OnDestroy, so the single entry stays alone.
    EXPECT_EQ(Calls(), (List{"p.Prepare"}));
}

TEST_F(Preparation, WhatIsDestroyedBeforeTheBatchEndsIsNotPrepared) {
    {
        Scene::ActivationBatch batch(scene());
        GameObject& g = scene().CreateGameObject("Gone");
        g.AddComponent<Prepared>();
        scene().DestroyImmediate(&g);
    }
    // Not even OnDestroy is recorded, since the component had never been awakened.
    EXPECT_TRUE(Calls().empty());
}

}  // namespace

ENGINE_DEFINE_TYPE(Prepared, Component) {}
