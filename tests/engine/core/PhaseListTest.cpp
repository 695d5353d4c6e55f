// Each per-frame step calls only the components whose class has it, in creation order,
// and keeps that order while the scene changes during a walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes "label.Step" for the steps its subclass has; has none itself.
class Noted : public Component {
public:
    std::string label;
    int order = 0;
    std::function<void()> onUpdate;

protected:
    int CreationOrder() const override { return order; }
    void Note(const char* step) { journal.push_back(label + "." + step); }
};

class UpdateOnly : public Noted {
protected:
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
};
class LateOnly : public Noted {
protected:
    void LateUpdate() override { Note("LateUpdate"); }
};
class FixedOnly : public Noted {
protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
};
// Gets its Update from its base and adds a late step.
class UpdateAndLate : public UpdateOnly {
protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

class PhaseLists : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        engine.SetFrameDelta(engine.clock().fixedDeltaTime);  // one physics step a frame
    }

    template <class T> T& Add(const std::string& label, int order = 0, GameObject* on = nullptr) {
        GameObject& g = on ? *on : engine.scene().CreateGameObject(label);
        T& c = g.AddComponent<T>();
        c.label = label;
        c.order = order;
        return c;
    }
    std::vector<std::string> Frame() {
        journal.clear();
        engine.Step();
        return journal;
    }

    Engine engine;
};

using Calls = std::vector<std::string>;

TEST_F(PhaseLists, EachStepCallsTheClassesThatHaveItInCreationOrder) {
    {
        Scene::ActivationBatch batch(engine.scene());
        Add<UpdateOnly>("a");
        Add<Noted>("silent");
        Add<LateOnly>("c");
        Add<UpdateAndLate>("d");
        Add<FixedOnly>("e");
        Add<LateOnly>("f", -1);
    }
    const Calls each{"e.FixedUpdate", "a.Update", "d.Update", "f.LateUpdate", "c.LateUpdate", "d.LateUpdate"};
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), each) << "frame " << frame;
}

TEST_F(PhaseLists, ListsKeepCreationOrderThroughChangesMadeDuringAWalk) {
    Scene& scene = engine.scene();
    UpdateOnly& a = Add<UpdateOnly>("a");
    Add<Noted>("s1");  // these drop out of the lists in the same walk
    UpdateOnly& b = Add<UpdateOnly>("b");
    GameObject& sleeper = scene.CreateGameObject("i");
    sleeper.SetActive(false);
    Add<UpdateOnly>("i", 0, &sleeper);
    Add<Noted>("s2", 0, &sleeper);
    Add<Noted>("s3");
    UpdateOnly& c = Add<UpdateOnly>("c");

    int frame = 0;
    a.onUpdate = [&] {
        if (frame == 1) {
            Add<UpdateOnly>("n", -1);  // made now, started and first called next frame, first of all
            scene.DestroyImmediate(&b.gameObject());
            c.SetEnabled(false);
        } else if (frame == 2) {
            c.SetEnabled(true);        // called later in this same walk
            sleeper.SetActive(true);   // created now, called from the next frame, in its place
        }
    };
    frame = 1;
    EXPECT_EQ(Frame(), (Calls{"a.Update"}));
    frame = 2;
    EXPECT_EQ(Frame(), (Calls{"n.Update", "a.Update", "c.Update"}));
    frame = 3;
    EXPECT_EQ(Frame(), (Calls{"n.Update", "a.Update", "i.Update", "c.Update"}));
    sleeper.SetActive(false);
    EXPECT_EQ(Frame(), (Calls{"n.Update", "a.Update", "c.Update"}));
}

}  // namespace
