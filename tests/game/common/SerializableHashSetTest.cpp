/*
 * Checks a hash set that is stored through a separate list called values. Loading fills the set
 * from that list, and storing adds the held elements that the list lacks, so an element erased
 * from the set still stands in the list and comes back on the next load. Most tests go through the
 * registered field of a component, with references written as object names; the last one calls the
 * two hooks directly.
 */
#include "game/common/SerializableHashSet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"

namespace {

class Target : public engine::Component {
    ENGINE_TYPE(Target)
};

// Holds its units in a stored set, as the enemies' detection areas do.
class DetectArea : public engine::Component {
    ENGINE_TYPE(DetectArea)
public:
    SerializableHashSet<Target*> detectedEnemies;
};

}  // namespace

ENGINE_DEFINE_TYPE(Target, engine::Component) {}
// The fixture looks the field up by this name and dereferences the result, so the two strings must
// stay the same.
ENGINE_DEFINE_TYPE(DetectArea, engine::Component) { t.Field("detectedEnemies", &DetectArea::detectedEnemies); }

namespace {

// References by object name, enough for storing and loading one field.
class NameRefs final : public engine::StoreContext, public engine::LoadContext {
public:
    // One object serves both directions: storing writes an object's name and loading searches the
    // scene for it. Objects that are referred to therefore need distinct names, as A, B and C
    // have; the areas may share one because nothing refers to them.
    explicit NameRefs(engine::Scene& scene) : scene_(scene) {}
    engine::Json RefOf(const engine::GameObject* o) override { return o ? engine::Json(o->name()) : engine::Json(); }
    engine::Json RefOf(const engine::Component* c) override { return c ? engine::Json(c->name()) : engine::Json(); }
    engine::GameObject* ResolveObject(const engine::Json& ref) override {
        if (ref.is_null()) return nullptr;
        engine::GameObject* g = scene_.FindObjectByName(ref.get<std::string>(), true);
        if (!g) throw engine::FieldError("no object " + ref.dump());
        return g;
    }
    engine::Component* ResolveComponent(const engine::Json& ref, const engine::TypeInfo& type) override {
        engine::GameObject* g = ResolveObject(ref);
        return g ? g->GetComponent(type) : nullptr;
    }
    engine::Template ResolveTemplate(const engine::Json&) override { return {}; }

private:
    engine::Scene& scene_;
};

class StoredSet : public testing::Test {
protected:
    engine::Json Store(const DetectArea& area) {
        engine::Json j;
        field.store(area, j, refs);
        return j;
    }
    void Load(DetectArea& area, const engine::Json& j) { field.load(area, j, refs); }
    DetectArea& NewArea() { return engine.scene().CreateGameObject("Area").AddComponent<DetectArea>(); }
    Target& Unit(const char* name) { return engine.scene().CreateGameObject(name).AddComponent<Target>(); }

    // Members are initialised in the order they are declared, and refs and the three units use the
    // engine's scene, so engine has to stay first.
    engine::Engine engine;
    NameRefs refs{engine.scene()};
    const engine::FieldDecl& field = *DetectArea::StaticType().FindField("detectedEnemies");
    Target& a = Unit("A");
    Target& b = Unit("B");
    Target& c = Unit("C");
};

TEST_F(StoredSet, AnElementRemovedDuringPlayStaysStoredAndReturnsOnLoad) {
    DetectArea& area = NewArea();
    Load(area, {{"values", {"A", "B"}}});
    EXPECT_EQ(area.detectedEnemies, (SerializableHashSet<Target*>{&a, &b}));

    area.detectedEnemies.erase(&a);
    const engine::Json stored = Store(area);
    EXPECT_EQ(stored, (engine::Json{{"values", {"A", "B"}}}));

    DetectArea& copy = NewArea();
    Load(copy, stored);
    EXPECT_EQ(copy.detectedEnemies.size(), 2u);
    EXPECT_TRUE(copy.detectedEnemies.contains(&a));
    EXPECT_TRUE(copy.detectedEnemies.contains(&b));
}

TEST_F(StoredSet, StoringOnlyAppendsWhatTheSetHoldsAtThatMoment) {
    DetectArea& area = NewArea();
    EXPECT_EQ(Store(area), (engine::Json{{"values", engine::Json::array()}}));

    area.detectedEnemies.insert(&b);
    EXPECT_EQ(Store(area), (engine::Json{{"values", {"B"}}}));
    // No store runs while c is in the set, so c never reaches the list.
    area.detectedEnemies.insert(&c);  // in and out again between two stores
    area.detectedEnemies.erase(&c);
    area.detectedEnemies.insert(&a);
    EXPECT_EQ(Store(area), (engine::Json{{"values", {"B", "A"}}}));
    EXPECT_EQ(Store(area), (engine::Json{{"values", {"B", "A"}}})) << "nothing is appended twice";
}

TEST_F(StoredSet, AnElementListedTwiceIsHeldOnceAndTheListKeepsBoth) {
    DetectArea& area = NewArea();
    area.detectedEnemies.insert(&c);  // loading replaces what the set held
    Load(area, {{"values", {"A", "A"}}});
    EXPECT_EQ(area.detectedEnemies, (SerializableHashSet<Target*>{&a}));
    // The set drops the second A but the list does not, and the store below adds nothing because A
    // is already listed.
    EXPECT_EQ(area.detectedEnemies.values.size(), 2u);
    EXPECT_EQ(Store(area), (engine::Json{{"values", {"A", "A"}}}));
}

TEST(SerializableHashSet, HooksWorkOnPlainValuesToo) {
    SerializableHashSet<std::string> set;
    set.values = {"x", "y", "x"};
    set.OnAfterLoad();
    EXPECT_EQ(set.size(), 2u);
    // After loading, the set holds x and y. These two calls leave x and z, and the store hook then
    // appends just z, since x is listed already; y and the second x stay in the list.
    set.insert("z");
    set.erase("y");
    set.OnBeforeStore();
    EXPECT_EQ(set.values, (std::vector<std::string>{"x", "y", "x", "z"}));
}

}  // namespace
