// Each rule's lookup on one small hierarchy, through a field declared by hand so
// that every rule, order and field shape can be tried on the same scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "game/wiring/Injection.h"

namespace {

// Common base of the classes that the lookups search for. The setter built in Field casts to it to
// read the id, so a searched class has to derive from Label.
class Label : public engine::Component {
    ENGINE_TYPE(Label)
public:
    std::string id;
};
// The class most cases look for; several objects carry one, and the id tells which was found.
class Marker : public Label {
    ENGINE_TYPE(Marker)
};
// Derived from Marker, so a search for Marker must also accept it. Only Grand has one.
class SubMarker : public Marker {
    ENGINE_TYPE(SubMarker)
};
class Crest : public Label {  // only on the root
    ENGINE_TYPE(Crest)
};
// Used mainly as the source class of the type rule: Kid1 has a Beacon but no Marker, while Kid3
// has both.
class Beacon : public Label {
    ENGINE_TYPE(Beacon)
};
class Other : public Label {  // never in the scene
    ENGINE_TYPE(Other)
};
class Holder : public engine::Component {  // the target, one on every object
    ENGINE_TYPE(Holder)
};
// A plain object with no place in the hierarchy, for trying rules on a target that is not a
// component.
class Loose : public engine::Object {
    ENGINE_TYPE(Loose)
};

}  // namespace

// The bodies are empty because the fields under test are made by Field and passed to the rules
// directly.
ENGINE_DEFINE_TYPE(Label, engine::Component) {}
ENGINE_DEFINE_TYPE(Marker, Label) {}
ENGINE_DEFINE_TYPE(SubMarker, Marker) {}
ENGINE_DEFINE_TYPE(Crest, Label) {}
ENGINE_DEFINE_TYPE(Beacon, Label) {}
ENGINE_DEFINE_TYPE(Other, Label) {}
ENGINE_DEFINE_TYPE(Holder, engine::Component) {}
ENGINE_DEFINE_ROOT_TYPE(Loose, "Loose") {}

namespace {

using Quillet::InjectAttribute;
using RulePtr = std::shared_ptr<const InjectAttribute>;

// Root [Crest R, Marker A]
//   Mid (inactive) [Marker B]
//     Holder [Marker H]
//       Kid1 [Beacon K1]
//       Kid2 [Marker C]
//         Grand [SubMarker D]
//       Kid3 [Beacon K3, Marker E, Marker F]
// Lonely [Marker L]
// Parent2
//   Only
class RuleScene : public testing::Test {
protected:
    // Parents have to be built before their children, because Build looks the parent up by name.
    // The kids are created in the order of their numbers, which is the order that the child and
    // sibling cases count on.
    RuleScene() {
        Build("Root", nullptr);
        Add<Crest>("Root", "R");
        Add<Marker>("Root", "A");
        Build("Mid", "Root");
        Add<Marker>("Mid", "B");
        Build("Holder", "Mid");
        Add<Marker>("Holder", "H");
        Build("Kid1", "Holder");
        Add<Beacon>("Kid1", "K1");
        Build("Kid2", "Holder");
        Add<Marker>("Kid2", "C");
        Build("Grand", "Kid2");
        Add<SubMarker>("Grand", "D");
        Build("Kid3", "Holder");
        Add<Beacon>("Kid3", "K3");
        Add<Marker>("Kid3", "E");
        Add<Marker>("Kid3", "F");
        Build("Lonely", nullptr);
        Add<Marker>("Lonely", "L");
        Build("Parent2", nullptr);
        Build("Only", "Parent2");
        // This also takes Holder and everything below it out of the active hierarchy, so most
        // cases run on inactive objects. Lookups that skipped those would miss B, C, D and the
        // others down there.
        Object("Mid").SetActive(false);
    }

    // The flag includes inactive objects, without which nothing from Mid downwards could be
    // fetched. The result is dereferenced unchecked, so the name must be one that the constructor
    // built.
    engine::GameObject& Object(const std::string& name) { return *engine.scene().FindObjectByName(name, true); }
    // Works for any object made by Build, since that gives each one a Holder.
    Holder& Target(const std::string& name) { return *Object(name).GetComponent<Holder>(); }

    // A field of `type` (or of `type`[]) whose setter writes the found labels' ids.
    engine::InjectDecl Field(const engine::TypeInfo& type, bool isArray, RulePtr rule) {
        // The type is captured by reference and the setter captures the fixture, so both must
        // outlive the declaration. The descriptions used here come from StaticType.
        return engine::InjectDecl{"link", [&type]() -> const engine::TypeInfo& { return type; }, isArray, std::move(rule),
                                  [this](engine::Object&, std::span<engine::Component* const> found) {
                                      // Counting the calls lets a test tell a setter that was not
                                      // called from one that was called with an empty list.
                                      ++sets;
                                      stored.clear();
                                      for (engine::Component* c : found) stored.push_back(static_cast<Label*>(c)->id);
                                  }};
    }

    engine::Engine engine;
    int sets = 0;
    std::vector<std::string> stored;

private:
    // A null parent makes a root, as for Root, Lonely and Parent2.
    void Build(const std::string& name, const char* parent) {
        engine::Transform* p = parent ? &Object(parent).transform() : nullptr;
        engine.scene().CreateGameObject(name, p).AddComponent<Holder>();
    }
    template <class L>
    void Add(const std::string& object, const std::string& id) {
        // L has to have an id, so it must be Label or a class derived from it.
        Object(object).AddComponent<L>().id = id;
    }
};

// One row of the table: the rule, the field's shape, the target's name and the outcome. An empty
// list of ids selects the failure branch, and only then is the message compared.
struct LookupCase {
    const char* what;
    RulePtr rule;
    const engine::TypeInfo* type;
    bool isArray;
    const char* target;
    std::vector<std::string> found;  // ids in order; empty when the lookup must fail
    const char* message = "";
};

// Joins ids with commas, so that E and F become "E,F" and a mismatch is easy to read in the test
// output.
std::string Show(const std::vector<std::string>& ids) {
    std::string s;
    for (const auto& id : ids) s += (s.empty() ? "" : ",") + id;
    return s;
}

TEST_F(RuleScene, LookupsFindTheRightComponentsOrFailWithTheirMessage) {
    using namespace Quillet::Rule;
    const auto& marker = Marker::StaticType();
    const auto& other = Other::StaticType();
    // D on Grand, two levels below Holder, is the only match. It separates the child rule of order
    // 1, which misses it, from order 0, which searches whole subtrees.
    const auto& sub = SubMarker::StaticType();
    // Only Root has one, so finding it from Holder proves that the parent search went on past Mid.
    const auto& crest = Crest::StaticType();
    // Order 1 keeps climbing until a parent has the component, while higher orders look at one
    // ancestor only: from Kid2, order 2 passes Holder and stops at Mid, giving B. From Holder,
    // order 3 would need an ancestor above Root and fails. For children, order 1 tries the direct
    // children in turn, order 0 goes through subtrees, and higher orders pick a child counted from
    // one, so order 3 of Holder is Kid3. An array takes its matches from the first place that has
    // any, except with the parent rule of order 1, which gathers B and A, and the rule for any
    // object.
    const std::vector<LookupCase> cases = {
        {"self", Self(), &marker, false, "Holder", {"H"}},
        {"self, missing", Self(), &other, false, "Holder", {},
         "[FromSelf] Component of type Other not found in Holder (Holder) for Holder (Holder)"},
        {"self, array", Self(), &marker, true, "Kid3", {"E", "F"}},
        {"self, empty array", Self(), &marker, true, "Kid1", {},
         "[FromSelf] Component of type Marker[] not found in Kid1 (Holder) for Kid1 (Holder)"},

        {"parent 1: the inactive parent first", Parent(1), &marker, false, "Holder", {"B"}},
        {"parent 1: past a parent without it", Parent(1), &crest, false, "Holder", {"R"}},
        {"parent 1, array: nearest first", Parent(1), &marker, true, "Holder", {"B", "A"}},
        {"parent 1, missing", Parent(1), &other, false, "Holder", {},
         "[FromParent] Component of type Other not found in Mid (Transform) for Holder (Holder)"},
        {"parent 1, no parent", Parent(1), &marker, false, "Lonely", {},
         "[FromParent] Component of type Marker not found in Lonely (Holder) for Lonely (Holder)"},
        {"parent 0: the root", Parent(0), &marker, false, "Grand", {"A"}},
        {"parent 0 on a root: itself", Parent(0), &marker, false, "Lonely", {"L"}},
        {"parent 0, missing", Parent(0), &other, false, "Holder", {},
         "[FromParent] Component of type Other not found in Root (Transform) for Holder (Holder)"},
        {"parent 2: the grandparent", Parent(2), &marker, false, "Kid2", {"B"}},
        {"parent 2, array", Parent(2), &marker, true, "Kid3", {"B"}},
        {"parent below 1 counts as 1, that ancestor alone", Parent(-3), &crest, false, "Holder", {},
         "[FromParent] Component of type Crest not found in Mid (Transform) for Holder (Holder)"},
        {"parent beyond the ancestors", Parent(3), &marker, false, "Holder", {},
         "[FromParent] Component of type Marker not found in Holder (Holder) for Holder (Holder)"},

        {"child 1: past a child without it", Child(1), &marker, false, "Holder", {"C"}},
        {"child 1, array: the first child that has any", Child(1), &marker, true, "Holder", {"C"}},
        {"child 1 looks at children only", Child(1), &sub, false, "Holder", {},
         "[FromChild] Component of type SubMarker not found in Holder (Holder) for Holder (Holder)"},
        {"child 1, no children", Child(1), &marker, false, "Lonely", {},
         "[FromChild] No valid children of order 1 for Lonely"},
        {"child 0: subtrees, depth first", Child(0), &sub, false, "Holder", {"D"}},
        {"child 0: a child before its own children", Child(0), &marker, false, "Holder", {"C"}},
        {"child 0, array: the first subtree's", Child(0), &marker, true, "Holder", {"C", "D"}},
        {"child 0, no children", Child(0), &marker, false, "Lonely", {},
         "[FromChild] Component of type Marker not found in Lonely (Holder) for Lonely (Holder)"},
        {"child 0, missing", Child(0), &other, false, "Holder", {},
         "[FromChild] Component of type Other not found in Holder (Holder) for Holder (Holder)"},
        {"child 3: that child alone", Child(3), &marker, false, "Holder", {"E"}},
        {"child 3, array", Child(3), &marker, true, "Holder", {"E", "F"}},
        {"child 2, missing there", Child(2), &sub, false, "Holder", {},
         "[FromChild] Component of type SubMarker not found in Holder (Holder) for Holder (Holder)"},
        {"child beyond the children", Child(4), &marker, false, "Holder", {},
         "[FromChild] Component of type Marker not found in Holder (Holder) for Holder (Holder)"},
        {"child below 0", Child(-1), &marker, false, "Holder", {},
         "[FromChild] Component of type Marker not found in Holder (Holder) for Holder (Holder)"},

        {"sibling: past a sibling without it", Sibling(), &marker, false, "Kid1", {"C"}},
        {"sibling, array", Sibling(), &marker, true, "Kid2", {"E", "F"}},
        {"sibling, missing", Sibling(), &sub, false, "Kid2", {},
         "[FromSibling] Component of type SubMarker not found in Kid2 (Holder) for Kid2 (Holder)"},
        {"sibling of a root", Sibling(), &marker, false, "Root", {},
         "[FromSibling] An error ocurred when trying to get parent in Root"},
        {"sibling of an only child", Sibling(), &marker, false, "Only", {},
         "[FromSibling] No valid siblings for Only"},

        {"type: past a source without it", Type<Beacon>(), &marker, false, "Lonely", {"E"}},
        {"type, array", Type<Beacon>(), &marker, true, "Lonely", {"E", "F"}},
        {"type, derived class", Type<SubMarker>(), &marker, false, "Lonely", {"D"}},
        {"type, missing", Type<Beacon>(), &other, false, "Holder", {},
         "[FromType] Component of type Other not found in Beacon[] for Holder (Holder)"},
        {"type, no sources", Type<Other>(), &marker, true, "Holder", {},
         "[FromType] Component of type Marker[] not found in Other[] for Holder (Holder)"},

        {"any: a derived class on an inactive object only", Any(), &sub, false, "Lonely", {"D"}},
        {"any: an active one", Any(), &crest, false, "Holder", {"R"}},
        {"any, array: every one, derived included", Any(), &marker, true, "Lonely",
         {"A", "B", "C", "D", "E", "F", "H", "L"}},
        {"any, missing", Any(), &other, false, "Holder", {}, "[FromAny] No object with a Other found for Holder (Holder)"},
        {"any, missing array", Any(), &other, true, "Holder", {},
         "[FromAny] No object with a Other[] found for Holder (Holder)"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the counter and the stored ids must be cleared or a
        // result would leak into the next case.
        sets = 0;
        stored.clear();
        const engine::InjectDecl field = Field(*c.type, c.isArray, c.rule);
        Holder& target = Target(c.target);
        if (c.found.empty()) {
            try {
                c.rule->Inject(target, field);
                // Reached only when Inject returned without throwing. It records the failure
                // without ending the test, so the remaining cases still run.
                ADD_FAILURE() << "no failure; stored " << Show(stored);
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
            EXPECT_EQ(sets, 0) << "a failed lookup must not touch the field";
            continue;
        }
        ASSERT_NO_THROW(c.rule->Inject(target, field));
        // One call even for arrays: the setter receives the whole list at once, not one component
        // at a time.
        EXPECT_EQ(sets, 1);
        std::vector<std::string> got = stored;
        // Every other rule has a defined order, which is compared as found. Sorting happens on the
        // copy and suits the expected ids, which are listed alphabetically.
        if (c.rule->ToString() == "FromAny") std::sort(got.begin(), got.end());  // no fixed order
        EXPECT_EQ(Show(got), Show(c.found));
    }
}

TEST_F(RuleScene, RulesThatNeedAComponentRefusePlainObjectsAndTheOthersServeThem) {
    using namespace Quillet::Rule;
    Loose plain;
    const auto& crest = Crest::StaticType();
    // These rules start from a place in the hierarchy, which a plain object lacks. They must fail
    // with their own message before any lookup, even though the Crest they are asked for exists.
    const std::vector<std::pair<RulePtr, const char*>> refusing = {
        {Self(), "Attribute [FromSelf] is not valid for object Loose"},
        {Parent(0), "Attribute [FromParent] is not valid for object Loose"},
        {Child(1), "Attribute [FromChild] is not valid for object Loose"},
        {Sibling(), "Attribute [FromSibling] is not valid for object Loose"},
    };
    for (const auto& [rule, message] : refusing) {
        SCOPED_TRACE(message);
        try {
            rule->Inject(plain, Field(crest, false, rule));
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }

    // Both routes lead to the Crest on Root. The first finds it anywhere in the scene; the second
    // goes through the Markers and succeeds at Root, whose Marker A shares the object with it. The
    // explicit RulePtr gives the list a single element type.
    for (const RulePtr& rule : {RulePtr(Any()), RulePtr(Type<Marker>())}) {
        SCOPED_TRACE(rule->ToString());
        stored.clear();
        rule->Inject(plain, Field(crest, false, rule));
        EXPECT_EQ(Show(stored), "R");
    }
    try {
        // A plain object has no object name, so the message ends with the class alone.
        Any()->Inject(plain, Field(Other::StaticType(), false, Any()));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[FromAny] No object with a Other found for Loose");
    }
}

TEST_F(RuleScene, RulesPrintTheirClassNameAndKeepTheirArguments) {
    using namespace Quillet::Rule;
    EXPECT_EQ(Self()->ToString(), "FromSelf");
    EXPECT_EQ(Any()->ToString(), "FromAny");
    EXPECT_EQ(Sibling()->ToString(), "FromSibling");
    EXPECT_EQ(Type<Beacon>()->ToString(), "FromType");
    // Compares addresses, so the rule must refer to the class's one description and not to a copy.
    EXPECT_EQ(&Type<Beacon>()->type(), &Beacon::StaticType());
    // Built directly because the default order of 1 belongs to the constructor; the helpers below
    // pass theirs explicitly.
    EXPECT_EQ(Quillet::FromParent().order(), 1);
    EXPECT_EQ(Quillet::FromChild().order(), 1);
    EXPECT_EQ(Parent(0)->order(), 0);
    EXPECT_EQ(Parent(0)->ToString(), "FromParent");
    EXPECT_EQ(Child(2)->ToString(), "FromChild");
}

TEST_F(RuleScene, DependencyHelpersSearchOneObjectAndTakeTheFirstSourceThatHasIt) {
    // Any rule would do here. It only gives access to the search helpers, and its own lookup is
    // not run.
    Quillet::FromSelf rule;
    const auto& marker = Marker::StaticType();
    // The helpers are called directly, so the field needs no rule.
    const engine::InjectDecl single = Field(marker, false, nullptr);
    const engine::InjectDecl array = Field(marker, true, nullptr);
    // For an array field the dependency type is that of the elements.
    EXPECT_EQ(&InjectAttribute::GetDependencyType(array), &marker);

    std::vector<engine::Component*> found;
    EXPECT_TRUE(rule.FindDependency(Target("Kid3"), array, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(static_cast<Label*>(found[1])->id, "F");
    // The same vector still holds E and F from the call before. A size of one afterwards shows
    // that the result is replaced and not extended.
    EXPECT_TRUE(rule.FindDependency(Target("Mid"), single, found));  // inactive object
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(static_cast<Label*>(found[0])->id, "B");

    // Kid1 has only a Beacon and Parent2 has no label, so Kid3 is the first source to match and
    // yields E. The search stops there and does not take C from Kid2.
    std::vector<engine::Component*> sources = {&Target("Kid1"), &Target("Parent2"), &Target("Kid3"), &Target("Kid2")};
    EXPECT_TRUE(rule.TryGetDependency(sources, single, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(static_cast<Label*>(found[0])->id, "E");

    sources = {&Target("Kid1"), &Target("Parent2")};
    EXPECT_FALSE(rule.TryGetDependency(sources, single, found));
    EXPECT_TRUE(found.empty()) << "a failed search clears the result";
    // With no sources there is nothing to search, which counts as not found and is not an error.
    EXPECT_FALSE(rule.TryGetDependency(std::span<engine::Component* const>{}, single, found));
}

TEST_F(RuleScene, ChildListingGoesDownToItsLimit) {
    // Joins the names in list order, so the comparisons check the order as well as the content.
    auto names = [](const std::vector<engine::Transform*>& list) {
        std::string s;
        for (const engine::Transform* t : list) s += (s.empty() ? "" : ",") + t->name();
        return s;
    };
    const engine::Transform& holder = Object("Holder").transform();
    EXPECT_EQ(names(Quillet::FromChild::GetAllChildrenRecursive(holder, 1)), "Kid1,Kid2,Kid3");
    // A second level puts Grand directly after its parent Kid2 and before Kid3: a child's own
    // children come before its next sibling.
    EXPECT_EQ(names(Quillet::FromChild::GetAllChildrenRecursive(holder, 2)), "Kid1,Kid2,Grand,Kid3");
    EXPECT_EQ(names(Quillet::FromChild::GetAllChildrenRecursive(holder, 0)), "");
    // A negative limit lists nothing, just like zero; it does not mean unlimited depth.
    EXPECT_EQ(names(Quillet::FromChild::GetAllChildrenRecursive(holder, -1)), "");
    EXPECT_EQ(names(Quillet::FromChild::GetAllChildrenRecursive(Object("Lonely").transform(), 1)), "");
}

}  // namespace
