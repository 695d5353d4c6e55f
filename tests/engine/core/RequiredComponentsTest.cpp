// Classes that bring other classes with them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

class Speaker : public Component {
    ENGINE_TYPE(Speaker)
public:
    // A plain number with a declared field, so that a file can set it and a test can tell the
    // file's own speaker (7) from an added one (1).
    int volume = 1;
};

// Derives from Speaker so that it can satisfy a requirement for one.
class LoudSpeaker : public Speaker {
    ENGINE_TYPE(LoudSpeaker)
};

class Light : public Component {
    ENGINE_TYPE(Light)
};

// Requires a Speaker, and sees it in its creation step.
class Siren : public Component {
    ENGINE_TYPE(Siren)
public:
    bool sawSpeaker = false;
    // Declared as a field, so the loader can fill it from an object id or from an id with an
    // index.
    Speaker* link = nullptr;

protected:
    void Awake() override { sawSpeaker = gameObject().GetComponent<Speaker>() != nullptr; }
};

// Its requirement (Siren) brings one of its own (Speaker); it also needs a Light.
class Alarm : public Component {
    ENGINE_TYPE(Alarm)
};

// A class that derives from Siren inherits what Siren requires.
class BigSiren : public Siren {
    ENGINE_TYPE(BigSiren)
};

// Ping and Pong require each other, a circle that no order of adding could satisfy.
class Ping : public Component {
    ENGINE_TYPE(Ping)
};
class Pong : public Component {
    ENGINE_TYPE(Pong)
};

}  // namespace

ENGINE_DEFINE_TYPE(Speaker, Component) { t.Field("volume", &Speaker::volume); }
ENGINE_DEFINE_TYPE(LoudSpeaker, Speaker) {}
ENGINE_DEFINE_TYPE(Light, Component) {}
// The requirement is part of the type's declaration, so it applies whether the component is added
// by class, by TypeInfo or from a file.
ENGINE_DEFINE_TYPE(Siren, Component) {
    t.Field("link", &Siren::link);
    t.Requires<Speaker>();
}
// The order of these lines shows in the result: Siren comes first and brings its Speaker ahead of
// it, then comes Light, and Alarm itself is last.
ENGINE_DEFINE_TYPE(Alarm, Component) {
    t.Requires<Siren>();
    t.Requires<Light>();
}
// Declares no requirement of its own; the Speaker comes from what Siren declares.
ENGINE_DEFINE_TYPE(BigSiren, Siren) {}
ENGINE_DEFINE_TYPE(Ping, Component) { t.Requires<Pong>(); }
ENGINE_DEFINE_TYPE(Pong, Component) { t.Requires<Ping>(); }

namespace {

// Lists the class names in the order the object holds its components, so the tests check order as
// well as presence. The transform is left out because the tests did not add it.
std::vector<std::string> Classes(const GameObject& g) {
    std::vector<std::string> out;
    for (const auto& c : g.components())
        if (c.get() != &g.transform()) out.push_back(c->GetType().name);
    return out;
}

using Names = std::vector<std::string>;

class RequiredComponents : public ::testing::Test {
protected:
    // The loader finds classes by the names in the JSON text, so they are registered before any
    // Load. Ping and Pong are added by class alone and are left out.
    void SetUp() override {
        for (const TypeInfo* type : {&Speaker::StaticType(), &LoudSpeaker::StaticType(), &Light::StaticType(),
                                     &Siren::StaticType(), &Alarm::StaticType(), &BigSiren::StaticType()})
            TypeRegistry::Register(*type);
    }
    void Load(const std::string& text) { SceneLoader::LoadJson(engine.scene(), Json::parse(text), "test.json"); }
    // Dereferences the result unchecked, so the name must belong to an object in the scene.
    GameObject& Find(const std::string& name) { return *engine.scene().FindObjectByName(name, true); }

    Engine engine;
};

// Each case starts with a new object and compares the full component list, so an extra component
// fails as surely as a missing one.
TEST_F(RequiredComponents, AddingAClassAddsWhatItRequiresFirstAndOnlyWhenMissing) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> add;
        Names expected;
    } cases[] = {
        {"by class", [](GameObject& g) { g.AddComponent<Siren>(); }, {"Speaker", "Siren"}},
        {"by declaration", [](GameObject& g) { g.AddComponent(Siren::StaticType()); }, {"Speaker", "Siren"}},
        {"through a requirement, deepest first", [](GameObject& g) { g.AddComponent<Alarm>(); },
         {"Speaker", "Siren", "Light", "Alarm"}},
        {"inherited from the base", [](GameObject& g) { g.AddComponent<BigSiren>(); }, {"Speaker", "BigSiren"}},
        {"already there", [](GameObject& g) { g.AddComponent<Speaker>(); g.AddComponent<Siren>(); }, {"Speaker", "Siren"}},
        {"a derived class counts", [](GameObject& g) { g.AddComponent<LoudSpeaker>(); g.AddComponent<Siren>(); },
         {"LoudSpeaker", "Siren"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& g = engine.scene().CreateGameObject("Box");
        c.add(g);
        EXPECT_EQ(Classes(g), c.expected);
        // Also finds a BigSiren, since a lookup by class accepts derived classes. Each case in the
        // table ends up with some kind of Siren.
        if (Siren* siren = g.GetComponent<Siren>()) {
            EXPECT_TRUE(siren->sawSpeaker);  // there before its creation step
        }
    }
}

TEST_F(RequiredComponents, ClassesThatRequireEachOtherAreRefused) {
    GameObject& g = engine.scene().CreateGameObject("Box");
    // The circle ends in an exception instead of an endless chain of additions.
    EXPECT_THROW(g.AddComponent<Ping>(), std::logic_error);
}

TEST_F(RequiredComponents, AFileKeepsItsEntriesAndNumbersAndGetsTheMissingOnesAfterThem) {
    // Entries in the file keep their places, because links name them by index: index 1 in "Listed"
    // is its second entry, the Speaker. Missing requirements are therefore appended after the
    // listed components, not put in front as when adding from code.
    Load(R"({"objects": [
      {"name": "Bare", "id": "bare", "components": [{"type": "Siren", "fields": {"link": "bare"}}]},
      {"name": "Listed", "id": "listed", "components": [
        {"type": "Siren", "fields": {"link": {"id": "listed", "index": 1}}},
        {"type": "Speaker", "fields": {"volume": 7}}]},
      {"name": "Deep", "components": [{"type": "Alarm"}, {"type": "Light"}]}
    ]})");
    GameObject& bare = Find("Bare");
    EXPECT_EQ(Classes(bare), (Names{"Siren", "Speaker"}));
    // The file names just the object "bare", which lists no Speaker; the link can be filled
    // because the required one exists by the time links are resolved.
    EXPECT_EQ(bare.GetComponent<Siren>()->link, bare.GetComponent<Speaker>());  // links resolve to the added one
    // Although the Speaker stands after the Siren in the list, it is already there when Awake
    // runs.
    EXPECT_TRUE(bare.GetComponent<Siren>()->sawSpeaker);

    GameObject& listed = Find("Listed");
    EXPECT_EQ(Classes(listed), (Names{"Siren", "Speaker"}));  // the file's own speaker, not a second one
    // Volume 7 comes from the file, so the link leads to the listed speaker and not to a fresh one
    // with volume 1.
    EXPECT_EQ(listed.GetComponent<Siren>()->link->volume, 7);

    // Alarm and Light stay where the file put them. Alarm still lacks a Siren, which in turn lacks
    // a Speaker, so Speaker and then Siren are appended; the Light is already listed and is not
    // added again.
    EXPECT_EQ(Classes(Find("Deep")), (Names{"Alarm", "Light", "Speaker", "Siren"}));
}

TEST_F(RequiredComponents, ACopyHasOneOfEachLikeItsOriginal) {
    Load(R"({"objects": [{"name": "Listed", "components": [{"type": "Siren"}, {"type": "Speaker"}]}]})");
    GameObject* copy = engine.scene().Instantiate(Find("Listed"));
    ASSERT_NE(copy, nullptr);
    // Siren comes before Speaker in the original, so copying it must not bring in a Speaker of its
    // own ahead of the copied one.
    EXPECT_EQ(Classes(*copy), (Names{"Siren", "Speaker"}));
}

}  // namespace
