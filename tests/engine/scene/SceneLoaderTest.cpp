/*
 * Checks the scene loader from end to end: building objects from JSON, linking them, starting
 * their components, loading templates, cloning, and storing back to JSON. Three small component
 * types defined here stand for real ones; Probe writes its life-cycle calls to a shared list,
 * which shows what ran and in what order. The fixture resets the static tables of layers, tags and
 * templates around each test, since a failed or finished load must not influence the next. Most
 * tests load a text and compare the objects, or catch a SceneError and compare its file, pointer
 * and problem.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Tags.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// The journal the Probe hooks append to. It lives as long as the program, so the fixture empties
// it before each test, and a test may clear it again to drop entries from its own setup.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

enum class Mode { Idle, Run, Stop };

// Declared ahead because ProbeSet holds pointers to Probe while Probe holds a ProbeSet by value.
class Probe;

// A hash set stored through its list of values, with counted hooks.
struct ProbeSet {
    // `values` is what gets written and read; `set` is what is used in play. The two are brought
    // into line only by the hooks below.
    std::vector<Probe*> values;
    std::unordered_set<Probe*> set;
    // Shared by all instances, so a test can count hook runs over a whole tree of objects.
    static inline int stores = 0;
    static inline int loads = 0;
    // Appends those members of the set that the list lacks, and leaves the existing entries in
    // their order. With `values` = {a} and `set` = {a, b} the list becomes {a, b}. Their order
    // among themselves follows the hash set, so it should not be relied on.
    void OnBeforeStore() {
        ++stores;
        for (Probe* p : set)
            if (std::find(values.begin(), values.end(), p) == values.end()) values.push_back(p);
    }
    // Needs the links in `values` to be resolved already, because it copies the pointers.
    // Duplicates collapse here: a list of a, b, a gives a set of two.
    void OnAfterLoad() {
        ++loads;
        set = std::unordered_set<Probe*>(values.begin(), values.end());
    }
};

// One field of every kind the codecs read; notes its calls.
class Probe : public Component {
    ENGINE_TYPE(Probe)
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label = "probe";
    Vec3 offset{0, 0, 0};
    Quat turn = IdentityQuat();
    Color tint{};
    Mode mode = Mode::Idle;
    GameObject* target = nullptr;
    Probe* partner = nullptr;
    Transform* anchor = nullptr;
    Template spawn;
    std::vector<int> numbers;
    std::vector<GameObject*> targets;
    ProbeSet set;
    int order = 0;

protected:
    // The order is itself a loaded field, so the loader has to fill in the fields before it sorts
    // components for creation.
    int CreationOrder() const override { return order; }
    // Adds the target's name when there is one. An Awake that ran before links were resolved would
    // leave out the "target=" part, and the comparisons of the journal would fail.
    void Awake() override { Calls().push_back(label + ".Awake" + (target ? " target=" + target->name() : "")); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};

// Has no fields. It serves to push a Probe to index 1 on an object, and to make an object that has
// components but no Probe.
class Marker : public Component {
    ENGINE_TYPE(Marker)
};

// Fields that only work together.
class Gauge : public Component {
    ENGINE_TYPE(Gauge)
public:
    int min = 0;
    int max = 10;
    // Equal bounds pass. The pointer "/min" is relative to the component's fields; the loader puts
    // the component's own place in front, giving for example /objects/0/components/0/fields/min.
    void Check() const {
        if (min > max) throw FieldError("min is above max", "/min");
    }
};

}  // namespace

namespace engine {
// A specialisation has to be declared in the template's own namespace and before its first use, so
// the unnamed namespace is closed for it and it stands ahead of Probe's field list. The names are
// in the order of the enumerators, so the number 2 and the name "Stop" mean the same value.
template <>
struct EnumNames<Mode> {
    static constexpr const char* names[] = {"Idle", "Run", "Stop"};
};
}  // namespace engine

// The quoted names are the keys a scene file uses under "fields". A key that is not listed here is
// a load error, so a new member that scenes should set needs a line of its own.
ENGINE_DEFINE_TYPE(Probe, Component) {
    t.Field("flag", &Probe::flag);
    t.Field("count", &Probe::count);
    t.Field("speed", &Probe::speed);
    t.Field("label", &Probe::label);
    t.Field("offset", &Probe::offset);
    t.Field("turn", &Probe::turn);
    t.Field("tint", &Probe::tint);
    t.Field("mode", &Probe::mode);
    t.Field("target", &Probe::target);
    t.Field("partner", &Probe::partner);
    t.Field("anchor", &Probe::anchor);
    t.Field("spawn", &Probe::spawn);
    t.Field("numbers", &Probe::numbers);
    t.Field("targets", &Probe::targets);
    t.Field("set", &Probe::set);
    t.Field("order", &Probe::order);
}
ENGINE_DEFINE_TYPE(Marker, Component) {}
ENGINE_DEFINE_TYPE(Gauge, Component) {
    t.Field("min", &Gauge::min);
    t.Field("max", &Gauge::max);
    // Minimum and maximum can arrive in either order, so they are compared by a check on the whole
    // object instead of by a check on each field.
    t.Validate(&Gauge::Check);
}

namespace {

const std::string kData = TEST_DATA_DIR;

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped. For unit quaternions the absolute value is 1 exactly when the rotations match.
void ExpectSameRotation(Quat actual, Quat expected) { EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f); }

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        // Layer names and tags are kept in static tables. Without the reset, a name defined by an
        // earlier test could make a load succeed, or clash, here.
        Layers::Reset();
        Tags::Reset();
        Resources::SetRoot(kData + "/resources");
        // Registration makes the names "Probe", "Marker" and "Gauge" usable as a component's
        // "type" in the texts below.
        TypeRegistry::Register(Probe::StaticType());
        TypeRegistry::Register(Marker::StaticType());
        TypeRegistry::Register(Gauge::StaticType());
        Calls().clear();
        ProbeSet::stores = ProbeSet::loads = 0;
    }
    void TearDown() override {
        Layers::Reset();
        Tags::Reset();
        // Drops the templates loaded during the test, so the next test reads its own from the
        // files.
        Resources::ClearCache();
        Log::SetEchoToStderr(true);
    }

    // No file is opened: "test.json" is just the name that errors report.
    void Load(const std::string& text) { SceneLoader::LoadJson(scene(), Json::parse(text), "test.json"); }
    // Finds inactive objects as well, which tests of "active": false rely on. A missing name
    // throws, so the test fails with that name instead of using a null pointer.
    GameObject& Find(const std::string& name) {
        GameObject* g = scene().FindObjectByName(name, true);
        if (!g) throw std::runtime_error("no object " + name);
        return *g;
    }
    // The object must carry a Probe, as the result is dereferenced unchecked. With several Probes
    // on one object this gives one of them, so such objects are compared through the journal
    // instead.
    Probe& ProbeOn(const std::string& name) { return *Find(name).GetComponent<Probe>(); }
    // Filters out the OnEnable and OnDestroy entries, so a test can compare the creation order
    // alone.
    std::vector<std::string> Awakes() const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.find(".Awake") != std::string::npos) out.push_back(c);
        return out;
    }

    Engine engine;
    Scene& scene() { return engine.scene(); }
};

TEST_F(SceneLoaderTest, FileBuildsTreeWithNamesTagsLayersActiveFlagsAndPoses) {
    SceneLoader::LoadFile(scene(), kData + "/scenes/Good.json");

    // A fatal check, because the lines after it index into the roots.
    ASSERT_EQ(scene().roots().size(), 2u);
    GameObject& engineObject = scene().roots()[0]->gameObject();
    EXPECT_EQ(engineObject.name(), "Engine");
    EXPECT_EQ(scene().roots()[1]->gameObject().name(), "Ground");
    EXPECT_EQ(engineObject.tag(), "Train");
    EXPECT_EQ(engineObject.layer(), 8);
    EXPECT_EQ(Layers::NameToLayer("Interactable Object"), 9);
    EXPECT_TRUE(Tags::IsDefined("Coal"));

    const Transform& t = engineObject.transform();
    ExpectNear(t.localPosition(), {1, 2, 3});
    ExpectSameRotation(t.localRotation(), FromEuler({0, 90, 0}));
    ExpectNear(t.localScale(), {2, 2, 2});

    ASSERT_EQ(t.childCount(), 2);
    GameObject& cab = t.GetChild(0)->gameObject();
    GameObject& lamp = t.GetChild(1)->gameObject();
    EXPECT_EQ(cab.name(), "Cab");
    // The parent stands at y = 2 with a scale of 2, so a local height of 1 ends at 2 + 2 * 1 = 4.
    ExpectNear(cab.transform().position(), {1, 4, 3});  // scaled by the parent
    EXPECT_TRUE(cab.activeSelf());
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_EQ(lamp.layer(), 9);
    EXPECT_EQ(lamp.tag(), "Coal");
    EXPECT_EQ(cab.tag(), "Untagged");
}

TEST_F(SceneLoaderTest, FieldsOfEveryKindAndLinksAcrossTheFile) {
    // A plain id in a component field picks a component of the field's class on that object, while
    // the form with "index" counts all listed components: in B the Marker is 0 and the Probe is 1.
    // Object A refers to B before B has been read, so links can be resolved only once every object
    // exists. The enumeration is given once by name and once by number.
    Load(R"({"objects": [
      {"name": "A", "id": "a", "components": [{"type": "Probe", "fields": {
        "flag": true, "count": -4, "speed": 2.5, "label": "first", "offset": [1, 2, 3], "turn": [0, 90, 0],
        "tint": [1, 0.5, 0], "mode": "Run", "target": "b", "partner": {"id": "b", "index": 1}, "anchor": "b",
        "spawn": "Items/Crate", "numbers": [3, 1, 2], "targets": ["b", null, "a"],
        "set": {"values": ["a", "b", "a"]}}}]},
      {"name": "B", "id": "b", "components": [
        {"type": "Marker"},
        {"type": "Probe", "enabled": false, "fields": {"label": "second", "mode": 2, "partner": "a"}}]}
    ]})");

    Probe& a = ProbeOn("A");
    GameObject& b = Find("B");
    Probe& second = *b.GetComponent<Probe>();
    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.count, -4);
    EXPECT_FLOAT_EQ(a.speed, 2.5f);
    EXPECT_EQ(a.label, "first");
    ExpectNear(a.offset, {1, 2, 3});
    ExpectSameRotation(a.turn, FromEuler({0, 90, 0}));
    // The file gives three channels; alpha is filled in as 1.
    EXPECT_EQ(a.tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(a.mode, Mode::Run);
    EXPECT_EQ(a.target, &b);
    EXPECT_EQ(a.partner, &second);
    EXPECT_EQ(a.anchor, &b.transform());
    EXPECT_EQ(a.spawn, Resources::Load("Items/Crate"));
    EXPECT_EQ(a.numbers, (std::vector<int>{3, 1, 2}));
    // A null in a list of links keeps its place as a null pointer and is not dropped.
    EXPECT_EQ(a.targets, (std::vector<GameObject*>{&b, nullptr, &Find("A")}));
    EXPECT_EQ(a.set.values, (std::vector<Probe*>{&a, &second, &a}));
    EXPECT_EQ(a.set.set, (std::unordered_set<Probe*>{&a, &second}));  // the after-load hook ran

    EXPECT_EQ(second.partner, &a);  // a link back to an earlier object
    EXPECT_EQ(second.mode, Mode::Stop);
    EXPECT_FALSE(second.enabled());
    EXPECT_TRUE(a.enabled());
}

TEST_F(SceneLoaderTest, CreationRunsAfterTheWholeTreeInCreationOrder) {
    Load(R"({"objects": [
      {"name": "First", "components": [{"type": "Probe", "fields": {"label": "first", "target": "last"}}]},
      {"name": "Mid", "components": [{"type": "Probe", "fields": {"label": "early", "order": -5}}]},
      {"name": "Last", "id": "last", "components": [
        {"type": "Probe", "fields": {"label": "last"}},
        {"type": "Probe", "fields": {"label": "earliest", "order": -10}}]}
    ]})");

    // Sorted by order: -10, -5, then the two with 0, which keep the order of the file. The first
    // object's Awake already sees "Last" as its target, although that object comes later in the
    // file and its own Awake has not yet run.
    EXPECT_EQ(Awakes(), (std::vector<std::string>{"earliest.Awake", "early.Awake", "first.Awake target=Last", "last.Awake"}));
}

// A file name longer than the system can look up.
const std::string kLongTemplate = R"({"objects": [{"template": "Items/)" + std::string(300, 'x') + R"("}]})";

// One broken document and the error it must give. The pointer is compared in full, the problem by
// a part of its text.
struct ErrorCase {
    const char* what;
    const char* document;
    const char* pointer;
    const char* problem;  // a part of the message
};

// The long template text must be defined above this table, since its pointer is taken while the
// table is initialised. Several numbers are picked to expose a silent narrowing to 32 bits:
// 4294967297 would wrap to 1, a valid mode, and 4294967304 to 8, a valid layer. 1e39 fits a double
// but not a float, whose largest value is about 3.4e38. In a JSON pointer a slash inside a key is
// written ~1, so the key "a/b" appears as a~1b.
const ErrorCase kErrors[] = {
    {"not an object", R"([])", "", "a scene file holds an object"},
    {"unknown top-level key", R"({"object": []})", "/object", "unknown key \"object\""},
    {"unknown key of an object", R"({"objects": [{"name": "A", "colour": [1, 1, 1]}]})", "/objects/0/colour",
     "unknown key \"colour\""},
    {"unknown component type", R"({"objects": [{"components": [{"type": "Probee"}]}]})", "/objects/0/components/0/type",
     "unknown component type \"Probee\""},
    {"type in the wrong case", R"({"objects": [{"components": [{"type": "probe"}]}]})", "/objects/0/components/0/type",
     "did you mean \"Probe\"?"},
    {"transform listed", R"({"objects": [{"components": [{"type": "Transform"}]}]})", "/objects/0/components/0/type",
     "every object has its Transform"},
    {"unknown field", R"({"objects": [{"components": [{"type": "Probe", "fields": {"speeed": 1}}]}]})",
     "/objects/0/components/0/fields/speeed", "class Probe has no field \"speeed\""},
    {"field name escaped in the pointer", R"({"objects": [{"components": [{"type": "Probe", "fields": {"a/b": 1}}]}]})",
     "/objects/0/components/0/fields/a~1b", "no field \"a/b\""},
    {"wrong value type", R"({"objects": [{"components": [{"type": "Probe", "fields": {"flag": 1}}]}]})",
     "/objects/0/components/0/fields/flag", "expected a boolean, found an integer"},
    {"wrong element of a vector", R"({"objects": [{"components": [{"type": "Probe", "fields": {"offset": [1, "x", 3]}}]}]})",
     "/objects/0/components/0/fields/offset/1", "expected a number, found a string"},
    {"wrong element of a list", R"({"objects": [{"components": [{"type": "Probe", "fields": {"numbers": [1, 2, "3"]}}]}]})",
     "/objects/0/components/0/fields/numbers/2", "expected an integer"},
    {"wrong stored value", R"({"objects": [{"components": [{"type": "Probe", "fields": {"set": {"values": [5]}}}]}]})",
     "/objects/0/components/0/fields/set/values/0", "expected an object id"},
    {"integer too large", R"({"objects": [{"components": [{"type": "Probe", "fields": {"count": 3000000000}}]}]})",
     "/objects/0/components/0/fields/count", "3000000000 is out of range"},
    {"integer too small", R"({"objects": [{"components": [{"type": "Probe", "fields": {"numbers": [1, -3000000000]}}]}]})",
     "/objects/0/components/0/fields/numbers/1", "-3000000000 is out of range"},
    {"number too large for the field", R"({"objects": [{"components": [{"type": "Probe", "fields": {"speed": 1e39}}]}]})",
     "/objects/0/components/0/fields/speed", "is out of range"},
    {"number too large for a vector", R"({"objects": [{"position": [0, -1e39, 0]}]})", "/objects/0/position/1",
     "is out of range"},
    {"enumeration value too large", R"({"objects": [{"components": [{"type": "Probe", "fields": {"mode": 4294967297}}]}]})",
     "/objects/0/components/0/fields/mode", "enumeration value 4294967297 out of range"},
    {"unknown enumeration name", R"({"objects": [{"components": [{"type": "Probe", "fields": {"mode": "Fly"}}]}]})",
     "/objects/0/components/0/fields/mode", "unknown enumeration name \"Fly\""},
    {"dangling id", R"({"objects": [{"components": [{"type": "Probe", "fields": {"target": "ghost"}}]}]})",
     "/objects/0/components/0/fields/target", "no object with id \"ghost\""},
    {"duplicate id", R"({"objects": [{"id": "x"}, {"children": [{"id": "x"}]}]})", "/objects/1/children/0/id",
     "duplicate id \"x\" (first at /objects/0)"},
    {"link to an object without the class",
     R"({"objects": [{"id": "m", "components": [{"type": "Marker"}]},
                     {"components": [{"type": "Probe", "fields": {"partner": "m"}}]}]})",
     "/objects/1/components/0/fields/partner", "object \"m\" has no component of class Probe"},
    {"link by index to another class",
     R"({"objects": [{"id": "m", "components": [{"type": "Marker"}, {"type": "Probe"}]},
                     {"components": [{"type": "Probe", "fields": {"partner": {"id": "m", "index": 0}}}]}]})",
     "/objects/1/components/0/fields/partner", "component 0 of object \"m\" is a Marker, not a Probe"},
    {"missing template instance", R"({"objects": [{"template": "Items/Nothing"}]})", "/objects/0/template",
     "no template \"Items/Nothing\""},
    {"template name the system cannot look up", kLongTemplate.c_str(),
     "/objects/0/template", "no template \"Items/"},
    {"missing template in a field", R"({"objects": [{"components": [{"type": "Probe", "fields": {"spawn": "Items/Nothing"}}]}]})",
     "/objects/0/components/0/fields/spawn", "no template \"Items/Nothing\""},
    {"broken template", R"({"objects": [{"template": "Broken/BadField"}]})", "/objects/0/template",
     "BadField.json at /components/0/fields/count: expected an integer"},
    {"key of an object in a template instance", R"({"objects": [{"template": "Items/Crate", "tag": "Player"}]})",
     "/objects/0/tag", "unknown key \"tag\" in a template instance"},
    {"unknown layer", R"({"objects": [{"layer": "Water2"}]})", "/objects/0/layer", "unknown layer \"Water2\""},
    {"unknown tag", R"({"objects": [{"tag": "Coal"}]})", "/objects/0/tag", "unknown tag \"Coal\""},
    {"layer number too large", R"({"objects": [{"layer": 4294967304}]})", "/objects/0/layer",
     "layer 4294967304 is not between 0 and 31"},
    {"layer number one past the last", R"({"objects": [{"layer": 32}]})", "/objects/0/layer",
     "layer 32 is not between 0 and 31"},
    {"link by index one past the last component",
     R"({"objects": [{"id": "m", "components": [{"type": "Marker"}, {"type": "Probe"}]},
                     {"components": [{"type": "Probe", "fields": {"partner": {"id": "m", "index": 2}}}]}]})",
     "/objects/1/components/0/fields/partner", "object \"m\" has no component at index 2"},
    {"layer index out of range", R"({"layers": {"40": "Far"}})", "/layers/40", "a layer index is a number from 0 to 31"},
    {"layer renamed", R"({"layers": {"0": "Floor"}})", "/layers/0", "layer 0 is already named \"Default\""},
    {"layer name taken", R"({"layers": {"8": "Default"}})", "/layers/8", "layer name \"Default\" is already layer 0"},
    {"bad tag entry", R"({"tags": ["Coal", 3]})", "/tags/1", "expected a tag name"},
    {"class check", R"({"objects": [{"components": [{"type": "Gauge", "fields": {"min": 5, "max": 1}}]}]})",
     "/objects/0/components/0/fields/min", "min is above max"},
    {"deep in the tree",
     R"({"objects": [{"children": [{}, {"components": [{"type": "Marker"}, {"type": "Probe", "fields": {"tint": [1]}}]}]}]})",
     "/objects/0/children/1/components/1/fields/tint", "expected a colour"},
};

TEST_F(SceneLoaderTest, EveryProblemNamesTheFileThePlaceAndWhatIsWrong) {
    for (const ErrorCase& c : kErrors) {
        SCOPED_TRACE(c.what);
        try {
            Load(c.document);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), "test.json");
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos);
        }
        // All cases share one scene, so a case that left objects behind would disturb those after
        // it.
        EXPECT_TRUE(scene().roots().empty());
    }
}

// Covers each stage at which reading can fail: finding the path, its kind, the syntax, and the
// content. Errors about the file itself and syntax errors have an empty pointer, as there is no
// place in a document to name. A duplicate key or a number too large for a double is found while
// parsing, yet still names its place.
TEST_F(SceneLoaderTest, UnreadableFilesNameTheFileAndTheProblem) {
    struct Case {
        std::string file, pointer, problem;
    } cases[] = {
        {kData + "/scenes/Nowhere.json", "", "no such file"},
        {kData + "/scenes", "", "is a folder"},
        {"/dev/null", "", "is not a regular file"},
        {kData + "/scenes/Malformed.json", "", "malformed JSON at line 3, column 18: syntax error"},
        {kData + "/scenes/DuplicateKey.json", "/objects/1/name", "duplicate key \"name\""},
        {kData + "/scenes/HugeNumber.json", "/objects/0/position/1", "number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            SceneLoader::LoadFile(scene(), c.file);
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
        }
    }
}

TEST_F(SceneLoaderTest, APipeInPlaceOfASceneIsRefusedWithoutWaitingForAWriter) {
    // The process id in the folder name keeps test runs that overlap from sharing a pipe.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("scene-pipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string pipe = (folder / "Main.json").string();
    // A fatal check: without the pipe, the load below would fail for a different reason.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        SceneLoader::LoadFile(scene(), pipe);  // would block for ever if opened for a plain read
        // Does not return from the test, unlike FAIL(), so the folder is still removed below.
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), pipe);
        EXPECT_EQ(e.problem(), "is not a regular file");
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SceneLoaderTest, ControlCharactersInNamesAndPathsAreEscapedSoTheMessageStaysOneLine) {
    struct Case {
        const char* what;
        std::string document;
        std::string pointer;  // as it is, unescaped
        std::string shown;    // a part of the message
    };
    // The documents hold JSON escapes, which parsing turns into real control characters. The
    // expected pointer is an ordinary literal with a real tab, because pointer() gives the key
    // unchanged. The expected message is a raw literal with a backslash and a letter, because
    // what() shows the escaped form; an escape character, which has no short form, becomes \x1b.
    const Case cases[] = {
        {"class name", R"({"objects": [{"components": [{"type": "Pro\nbe"}]}]})", "/objects/0/components/0/type",
         R"(unknown component type "Pro\nbe")"},
        {"key", R"({"objects": [{"na\tme": "A"}]})", "/objects/0/na\tme", R"(at /objects/0/na\tme: unknown key "na\tme")"},
        {"id", R"({"objects": [{"id": "a\u001b[2J"}, {"id": "a\u001b[2J"}]})", "/objects/1/id",
         R"(duplicate id "a\x1b[2J")"},
        {"template path", R"({"objects": [{"template": "Items/\rCrate"}]})", "/objects/0/template",
         R"(no template "Items/\rCrate")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Load(c.document);
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.pointer(), c.pointer);
            const std::string message = e.what();
            EXPECT_NE(message.find(c.shown), std::string::npos) << message;
            // Covers every character below a space, line breaks and tabs included. Without the
            // cast, bytes of 0x80 and above would be negative where char is signed and would
            // wrongly count as control characters.
            EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }))
                << message;
        }
    }
    // The file's own name, too.
    try {
        SceneLoader::LoadFile(scene(), kData + "/scenes/No\nwhere.json");
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("No\\nwhere.json: no such file"), std::string::npos) << e.what();
    }
}

TEST_F(SceneLoaderTest, FailedLoadLeavesNothingAndCallsNothing) {
    // Good objects first; the problem is found only when the last one is read or linked.
    const char* tail[] = {
        R"({"components": [{"type": "Nope"}]})",
        R"({"components": [{"type": "Probe", "fields": {"target": "ghost"}}]})",
        R"({"components": [{"type": "Gauge", "fields": {"min": 9, "max": 0}}]})",
    };
    for (const char* last : tail) {
        SCOPED_TRACE(last);
        const std::string document = std::string(R"({"tags": ["Coal"], "objects": [
            {"name": "First", "id": "first", "components": [{"type": "Probe", "fields": {"label": "first"}}]},
            {"name": "Crate", "template": "Items/Crate"},
            )") + last + "]}";
        EXPECT_THROW(Load(document), SceneError);
        EXPECT_TRUE(scene().roots().empty());
        EXPECT_EQ(scene().FindObjectByName("First", true), nullptr);
        EXPECT_EQ(scene().FindAnyObjectByType<Probe>(true), nullptr);
        // Runs a frame so that a component left waiting for its start, or an object waiting for
        // destruction, would show up in the journal. Not even OnDestroy may be called, as no
        // component was ever started.
        engine.Step();
        EXPECT_TRUE(Calls().empty()) << Calls().front();
    }
}

TEST_F(SceneLoaderTest, ALoadReadsEachFieldOnce) {
    // Reading a field may have effects (a load hook, a setter): the file is built once.
    Load(R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"set": {"values": ["a"]}}}]}]})");
    EXPECT_EQ(ProbeSet::loads, 1);
    // An object without a "name" is called "GameObject".
    EXPECT_EQ(ProbeOn("GameObject").set.set.size(), 1u);
}

TEST_F(SceneLoaderTest, FailedLoadLeavesTheLayerAndTagTablesAsTheyWere) {
    // The layer and tag are not only declared but already used by the object when the bad field is
    // met, so the tables have to be rolled back from the middle of a load.
    const std::string bad = R"({"layers": {"8": "Train"}, "tags": ["Coal"], "objects": [{"tag": "Coal", "layer": "Train",
        "components": [{"type": "Probe", "fields": {"count": "many"}}]}]})";
    EXPECT_THROW(Load(bad), SceneError);
    // -1 means that no layer has this name.
    EXPECT_EQ(Layers::NameToLayer("Train"), -1);
    EXPECT_FALSE(Tags::IsDefined("Coal"));
    // So a file that names layer 8 otherwise still loads.
    Load(R"({"layers": {"8": "Wagon"}, "objects": [{"name": "W", "layer": "Wagon"}]})");
    EXPECT_EQ(Find("W").layer(), 8);
}

TEST_F(SceneLoaderTest, TemplateInstanceGoesUnderItsParentAtTheGivenWorldPose) {
    GameObject& holder = scene().CreateGameObject("Holder");
    holder.transform().SetLocalPosition({10, 0, 0});
    holder.transform().SetLocalEulerAngles({0, 30, 0});
    const Template crate = Resources::Load("Items/Crate");
    ASSERT_TRUE(crate);

    // The pose is in world space although the parent is moved and turned. For the result to face
    // 45 degrees under a parent at 30, the local turn has to come out as 15.
    GameObject* placed = scene().Instantiate(crate, Vec3{1, 1, 1}, FromEuler({0, 45, 0}), &holder.transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(Awakes(), (std::vector<std::string>{"crate.Awake target=Lid", "lid.Awake target=Crate"}));  // before it returns
    EXPECT_EQ(placed->transform().parent(), &holder.transform());
    ExpectNear(placed->transform().position(), {1, 1, 1});
    ExpectSameRotation(placed->transform().rotation(), FromEuler({0, 45, 0}));

    // Without a pose, the values in the template are taken as local to the parent, so the parent's
    // offset and turn do apply to this one.
    GameObject* plain = scene().Instantiate(crate, &holder.transform());  // the template's own local pose
    ASSERT_NE(plain, nullptr);
    ExpectNear(plain->transform().localPosition(), {1, 2, 3});
    ExpectSameRotation(plain->transform().localRotation(), FromEuler({0, 90, 0}));

    // Links inside each instance point into that instance.
    for (GameObject* instance : {placed, plain}) {
        GameObject& lid = instance->transform().GetChild(0)->gameObject();
        ExpectNear(lid.transform().localPosition(), {0, 1, 0});
        Probe& probe = *instance->GetComponent<Probe>();
        EXPECT_EQ(probe.count, 7);
        EXPECT_EQ(probe.target, &lid);
        EXPECT_EQ(probe.partner, lid.GetComponent<Probe>());
        EXPECT_EQ(probe.anchor, &instance->transform());
        EXPECT_EQ(lid.GetComponent<Probe>()->target, instance);
    }
}

TEST_F(SceneLoaderTest, TemplateInstanceInASceneTakesOverridesAndCanBeLinked) {
    // Keys given beside "template" replace the values of the instance's root, and those left out
    // stay as they are in the template. The id belongs to this scene and stands for that root, so
    // "partner" resolves to the Probe on it.
    Load(R"({"objects": [
      {"template": "Items/Crate", "id": "c", "name": "First", "position": [5, 0, 0], "active": false},
      {"name": "User", "components": [{"type": "Probe", "fields": {"label": "user", "target": "c", "partner": "c"}}]}
    ]})");

    GameObject& first = Find("First");
    EXPECT_FALSE(first.activeSelf());
    ExpectNear(first.transform().localPosition(), {5, 0, 0});
    ExpectSameRotation(first.transform().localRotation(), FromEuler({0, 90, 0}));  // kept from the template
    EXPECT_EQ(ProbeOn("User").target, &first);
    EXPECT_EQ(ProbeOn("User").partner, first.GetComponent<Probe>());
    EXPECT_EQ(Awakes(), (std::vector<std::string>{"user.Awake target=First"}));  // the inactive crate waits
}

TEST_F(SceneLoaderTest, TemplatesAreCheckedWhenFirstLoaded) {
    struct Case {
        const char* path;
        const char* pointer;
        const char* problem;
    } cases[] = {
        {"Broken/BadField", "/components/0/fields/count", "expected an integer, found a string"},
        {"Loop/Self", "/children/0/children/0/template", "a template cannot place itself"},
        {"Loop/A", "/children/0/template", "places \"Loop/B\" again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The second attempt must give the same error as the first. If the failed template had
        // been cached, it would load or fail differently.
        for (int attempt = 0; attempt < 2; ++attempt) {  // a broken template is not kept
            try {
                Resources::Load(c.path);
                ADD_FAILURE() << "loaded";
            } catch (const SceneError& e) {
                // The error names the template's own file with a pointer inside it. When a scene
                // places a broken template, the error names the scene instead and carries the
                // template's file and place in its message.
                EXPECT_EQ(e.file(), kData + "/resources/" + c.path + ".json");
                EXPECT_EQ(e.pointer(), c.pointer);
                EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
            }
        }
    }
    // Loading a template, even one that fails, creates nothing in the scene and starts no
    // component.
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(SceneLoaderTest, CloneCopiesFieldsKeepsOutsideLinksAndRunsTheStoreHook) {
    // Stands outside the tree to be cloned, so links to it and to its Probe must stay as they are,
    // while links within the tree must move to the copy.
    GameObject& outside = scene().CreateGameObject("Outside");
    Probe& outsideProbe = outside.AddComponent<Probe>();
    Tags::Define("Coal");
    GameObject& root = scene().CreateGameObject("Root");
    root.SetTag("Coal");
    root.SetLayer(4);
    root.transform().SetLocalPosition({1, 2, 3});
    GameObject& child = scene().CreateGameObject("Child", &root.transform());
    child.AddComponent<Marker>();
    Probe& childProbe = child.AddComponent<Probe>();
    childProbe.label = "child";
    childProbe.SetEnabled(false);
    child.SetActive(false);
    Probe& probe = root.AddComponent<Probe>();
    probe.label = "root";
    probe.count = 5;
    probe.target = &child;
    probe.partner = &childProbe;
    probe.anchor = &outside.transform();
    probe.targets = {&child, &outside};
    probe.set.values = {&childProbe};
    probe.set.set = {&childProbe, &outsideProbe};  // joined during play, not yet in `values`
    // Discards what the setup recorded, so that the journal compared at the end holds only calls
    // made for the clone.
    Calls().clear();

    GameObject* copy = scene().Instantiate(root);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &root);
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(copy->tag(), "Coal");
    EXPECT_EQ(copy->layer(), 4);
    ExpectNear(copy->transform().position(), {1, 2, 3});
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& copiedChild = copy->transform().GetChild(0)->gameObject();
    Probe* copiedChildProbe = copiedChild.GetComponent<Probe>();
    // Fatal, because the pointer is dereferenced a few lines below.
    ASSERT_NE(copiedChildProbe, nullptr);
    ASSERT_NE(copiedChildProbe, &childProbe);
    EXPECT_FALSE(copiedChild.activeSelf());
    EXPECT_FALSE(copiedChildProbe->enabled());
    EXPECT_NE(copiedChild.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copiedChildProbe->label, "child");

    Probe& copied = *copy->GetComponent<Probe>();
    EXPECT_EQ(copied.count, 5);
    EXPECT_EQ(copied.target, &copiedChild);          // inside: into the copy
    EXPECT_EQ(copied.partner, copiedChildProbe);
    EXPECT_EQ(copied.anchor, &outside.transform());  // outside: unchanged
    EXPECT_EQ(copied.targets, (std::vector<GameObject*>{&copiedChild, &outside}));
    // The Probe outside the tree is linked to but not stored, so it does not add to the count.
    EXPECT_EQ(ProbeSet::stores, 2);  // the root's set and the child's
    EXPECT_EQ(probe.set.values.size(), 2u);  // the hook brought the original's list up to date
    // The copy's set is rebuilt from the copied list. The member that was only in the set arrives
    // because the store hook ran before the fields were copied; the child's Probe is replaced by
    // its copy, and the outside one is kept.
    EXPECT_EQ(copied.set.set, (std::unordered_set<Probe*>{copiedChildProbe, &outsideProbe}));
    EXPECT_EQ(Awakes(), (std::vector<std::string>{"root.Awake target=Child"}));  // the inactive child waits
}

TEST_F(SceneLoaderTest, StoreWritesTheTreeWithIdsAndLinks) {
    GameObject& outside = scene().CreateGameObject("Outside");
    GameObject& root = scene().CreateGameObject("Root");
    GameObject& child = scene().CreateGameObject("Child", &root.transform());
    child.AddComponent<Marker>();
    Probe& childProbe = child.AddComponent<Probe>();
    Probe& probe = root.AddComponent<Probe>();
    probe.target = &outside;
    probe.partner = &childProbe;
    probe.anchor = &child.transform();
    // Only the set is filled and the list stays empty, so the stored list can have an entry only
    // if the hook ran first.
    probe.set.set = {&childProbe};

    const Json stored = SceneLoader::Store(root);
    EXPECT_EQ(stored["id"], "#0");
    EXPECT_EQ(stored["name"], "Root");
    EXPECT_EQ(stored["children"][0]["id"], "#1");
    const Json& fields = stored["components"][0]["fields"];
    EXPECT_EQ(stored["components"][0]["type"], "Probe");
    // A link to a component carries an index because the Marker comes before the Probe on the
    // child, which puts the Probe at 1. A link to the Transform below needs just the id, as each
    // object has one.
    EXPECT_EQ(fields["partner"], (Json{{"id", "#1"}, {"index", 1}}));
    EXPECT_EQ(fields["anchor"], "#1");
    // The target is not in the stored tree and has no id there, so it is written as an object with
    // its name instead of an id.
    EXPECT_EQ(fields["target"]["name"], "Outside");
    EXPECT_EQ(fields["set"]["values"], (Json{{{"id", "#1"}, {"index", 1}}}));
    EXPECT_EQ(ProbeSet::stores, 2);  // the root's set and the child's
}

}  // namespace
