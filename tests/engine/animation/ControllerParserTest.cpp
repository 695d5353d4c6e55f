/*
 * Checks that ControllerParser resolves names and defaults in good documents and refuses bad ones
 * with an error that gives the file, a JSON pointer and the problem. Parse gets documents that are
 * already in memory, from a table of cases; ReadFile gets real files written to the test's own
 * folder. The refusal tests share one shape: the call stands in a try block, returning from it is
 * recorded as a failure, and the catch block examines the ControllerError. An exception of another
 * type escapes the catch and fails the test, ending its loop early.
 */
#include "engine/animation/ControllerParser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "AnimatorFixture.h"
#include "engine/animation/ControllerError.h"

using namespace engine;
using nlohmann::json;

namespace {

TEST(ControllerParser, ReadsParametersStatesEventsAndTransitions) {
    const Controller c = animtest::ControllerFrom(animtest::kWalker);
    // The size checks are ASSERTs because the lines after them index into the lists; going on with
    // a short list would read past its end.
    ASSERT_EQ(c->parameters.size(), 3u);
    EXPECT_EQ(c->parameters[0].kind, ParameterKind::Bool);
    EXPECT_EQ(c->parameters[1].kind, ParameterKind::Trigger);
    ASSERT_EQ(c->states.size(), 4u);
    EXPECT_EQ(c->defaultState, 0);  // the first state unless named
    const StateDecl& leap = c->states[2];
    ASSERT_EQ(leap.events.size(), 2u);
    // The text lists Land at 0.25 before Lift at 0, so finding Lift first shows that the parser
    // sorted them.
    EXPECT_EQ(leap.events[0].operation, "Lift");  // sorted by time
    // Leap gives neither "loop" nor "speed", so these are the defaults.
    EXPECT_FALSE(leap.loop);
    EXPECT_FLOAT_EQ(leap.speed, 1.0f);
    ASSERT_EQ(leap.transitions.size(), 1u);
    EXPECT_TRUE(leap.transitions[0].hasExitTime);
    // Targets are stored as indices into states, not as names: "Idle" is 0 here, and "Dead" below
    // is 3.
    EXPECT_EQ(leap.transitions[0].to, 0);
    ASSERT_EQ(c->fromAnyState.size(), 1u);
    EXPECT_EQ(c->fromAnyState[0].to, 3);

    // Covers the values kWalker leaves out: a named default state, which resolves to index 1, a
    // bool that starts as true, and a speed other than 1.
    const Controller d = animtest::ControllerFrom(R"({"defaultState": "B",
        "parameters": [{"name": "On", "type": "bool", "default": true}],
        "states": [{"name": "A", "length": 1}, {"name": "B", "length": 2, "speed": 0.5}]})");
    EXPECT_EQ(d->defaultState, 1);
    EXPECT_TRUE(d->parameters[0].defaultValue);
    EXPECT_FLOAT_EQ(d->states[1].speed, 0.5f);
}

// The pointer must match exactly, the problem only in part. A missing key is reported at the
// object that lacks it, such as "/states/0", and a bad value at the value itself, such as
// "/states/0/length"; an empty pointer means the whole document. The document must be well-formed
// JSON, since it goes through json::parse before the parser under test sees it.
struct BadCase {
    const char* name;
    const char* document;
    const char* pointer;
    const char* problem;  // a part of the message
};

// One state "A" and parameters "On" (bool) and "Hit" (trigger) around the part under test.
const BadCase kBadCases[] = {
    {"not an object", R"([])", "", "a controller file holds an object, found a list"},
    {"unknown top key", R"({"states": [{"name": "A", "length": 1}], "state": 1})", "/state",
     "unknown key \"state\" in a controller (did you mean \"states\"?)"},
    {"no states", R"({})", "", "missing \"states\""},
    {"empty states", R"({"states": []})", "/states", "at least one state"},
    {"state without name", R"({"states": [{"length": 1}]})", "/states/0", "missing \"name\""},
    {"empty state name", R"({"states": [{"name": "", "length": 1}]})", "/states/0/name", "a name cannot be empty"},
    {"two states of one name", R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})",
     "/states/1/name", "a second state named \"A\""},
    {"state without length", R"({"states": [{"name": "A"}]})", "/states/0", "missing \"length\""},
    {"zero length", R"({"states": [{"name": "A", "length": 0}]})", "/states/0/length", "not a length in seconds above 0"},
    {"length past a float", R"({"states": [{"name": "A", "length": 1e39}]})", "/states/0/length", "not a length"},
    {"length that is 0 in single precision", R"({"states": [{"name": "A", "length": 1e-50}]})", "/states/0/length",
     "1e-50 is not a length in seconds above 0"},
    {"length as text", R"({"states": [{"name": "A", "length": "1"}]})", "/states/0/length", "found a string"},
    {"negative speed", R"({"states": [{"name": "A", "length": 1, "speed": -1}]})", "/states/0/speed", "a speed of 0 or more"},
    {"loop not a boolean", R"({"states": [{"name": "A", "length": 1, "loop": 1}]})", "/states/0/loop", "expected true or false"},
    {"misspelt state key", R"({"states": [{"name": "A", "lenght": 1}]})", "/states/0/lenght", "(did you mean \"length\"?)"},
    {"unknown behaviour", R"({"states": [{"name": "A", "length": 1, "behaviours": ["Recordr"]}]})",
     "/states/0/behaviours/0", "unknown state behaviour class \"Recordr\" (did you mean \"Recorder\"?)"},
    {"event past the clip", R"({"states": [{"name": "A", "length": 1, "events": [{"time": 1.5, "call": "X"}]}]})",
     "/states/0/events/0/time", "past the clip's end"},
    {"event before the clip", R"({"states": [{"name": "A", "length": 1, "events": [{"time": -0.1, "call": "X"}]}]})",
     "/states/0/events/0/time", "0 or more"},
    {"event without operation", R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}]})",
     "/states/0/events/0", "missing \"call\""},
    {"transition to an unknown state", R"({"states": [{"name": "Walk", "length": 1, "transitions": [{"to": "Wlak", "exitTime": 1}]}]})",
     "/states/0/transitions/0/to", "unknown state \"Wlak\" (did you mean \"Walk\"?)"},
    {"transition that always holds", R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A"}]}]})",
     "/states/0/transitions/0", "a transition needs conditions, an exit time or both"},
    {"negative exit time", R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": -1}]}]})",
     "/states/0/transitions/0/exitTime", "0 or more"},
    {"unknown parameter", R"({"parameters": [{"name": "IsMoving", "type": "bool"}],
        "states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "conditions": [{"parameter": "isMoving", "is": true}]}]}]})",
     "/states/0/transitions/0/conditions/0/parameter", "unknown parameter \"isMoving\" (did you mean \"IsMoving\"?)"},
    {"bool condition without a value", R"({"parameters": [{"name": "On", "type": "bool"}],
        "states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "conditions": [{"parameter": "On"}]}]}]})",
     "/states/0/transitions/0/conditions/0", "bool \"On\" needs \"is\": true or false"},
    {"trigger condition with a value", R"({"parameters": [{"name": "Hit", "type": "trigger"}],
        "states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "conditions": [{"parameter": "Hit", "is": false}]}]}]})",
     "/states/0/transitions/0/conditions/0/is", "takes no \"is\""},
    {"two parameters of one name", R"({"parameters": [{"name": "On", "type": "bool"}, {"name": "On", "type": "trigger"}],
        "states": [{"name": "A", "length": 1}]})", "/parameters/1/name", "a second parameter named \"On\""},
    {"unknown parameter type", R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A", "length": 1}]})",
     "/parameters/0/type", "\"bool\" or \"trigger\", not \"int\""},
    {"parameter type not a name", R"({"parameters": [{"name": "N", "type": [[["bool"]]]}], "states": [{"name": "A", "length": 1}]})",
     "/parameters/0/type", "\"bool\" or \"trigger\", not a list"},
    {"trigger with a default", R"({"parameters": [{"name": "Hit", "type": "trigger", "default": true}],
        "states": [{"name": "A", "length": 1}]})", "/parameters/0/default", "takes no default"},
    {"unknown default state", R"({"defaultState": "B", "states": [{"name": "A", "length": 1}]})", "/defaultState",
     "unknown state \"B\""},
    {"bad any-state transition", R"({"states": [{"name": "A", "length": 1}], "fromAnyState": [{"to": "Z", "exitTime": 0}]})",
     "/fromAnyState/0/to", "unknown state \"Z\""},
};

TEST(ControllerParser, RefusesBadDocumentsNamingTheFileAndThePlace) {
    // The case with the misspelt "Recordr" expects "Recorder" as the suggestion, so the behaviours
    // have to be registered first.
    animtest::RegisterTestBehaviours();
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.name);
        try {
            // The lengths 1e39 and 1e-50 pass json::parse because a double holds them. As floats,
            // the first lies above the largest value, about 3.4e38, and the second becomes 0, so
            // it is Parse that has to refuse them.
            ControllerParser::Parse(json::parse(c.document), "bad.json", "bad");
            // Not fatal: the loop goes on, and one run reports every case that was wrongly
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const ControllerError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
            // With a start position of 0, rfind can match only at the beginning, so this checks
            // that the message starts with the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("bad.json", 0), 0u) << e.what();
        }
    }
}

TEST(ControllerParser, ReadsFilesWithCommentsAndRefusesBrokenOnes) {
    const auto folder = animtest::TestFolder();
    // The JSON library refuses comments by default, so this passes only if ReadFile allows them.
    // It returns the plain document; no controller is built here.
    animtest::WriteFile(folder / "good.json", "// a comment\n{\"states\": [{\"name\": \"A\", \"length\": 1}]}");
    EXPECT_EQ(ControllerParser::ReadFile((folder / "good.json").string())["states"].size(), 1u);

    struct FileCase {
        const char* name;
        const char* text;  // null: no file
        const char* pointer;
        const char* problem;
    };
    const FileCase cases[] = {
        {"missing", nullptr, "", "no such file"},
        {"missing\nwith a line break in its name", nullptr, "", "no such file"},
        {"malformed", "{\"states\": [\n  {\"name\": }]}", "", "malformed JSON at line 2"},
        {"duplicate key", R"({"states": [{"name": "A", "name": "B", "length": 1}]})", "/states/0/name", "duplicate key \"name\""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (folder / (std::string(c.name) + ".json")).string();
        if (c.text) animtest::WriteFile(file, c.text);
        try {
            ControllerParser::ReadFile(file);
            ADD_FAILURE() << "accepted";
        } catch (const ControllerError& e) {
            // The error keeps the path unchanged, even with a line break in it, while the message
            // below must still fit on one line. The name with the line break tests both.
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line: " << e.what();
        }
    }
    EXPECT_THROW(ControllerParser::ReadFile(folder.string()), ControllerError);  // a folder

    // Error messages and checks walk a document recursively: a deep one must not get that far.
    const std::string deep = (folder / "deep.json").string();
    // The 100000 brackets are never closed, so the text is malformed as well. The expected error
    // is the one about depth, which means the limit has to act while the file is being parsed, not
    // after it.
    animtest::WriteFile(deep, R"({"states": [{"name": "A", "length": )" + std::string(100000, '['));
    try {
        ControllerParser::ReadFile(deep);
        ADD_FAILURE() << "accepted";
    } catch (const ControllerError& e) {
        // Each open bracket adds another "/0" to the pointer. Only its beginning is compared, so
        // the test does not depend on the exact level at which parsing stops.
        EXPECT_EQ(e.pointer().rfind("/states/0/length/0/0/", 0), 0u) << e.pointer();
        EXPECT_NE(e.problem().find("nest deeper than 512 levels"), std::string::npos) << e.what();
    }
}

// What is not a small regular file is refused before it is read: a pipe nobody writes
// would block the game, an oversized file swamp it.
TEST(ControllerParser, RefusesPipesAndOversizedFilesWithoutReadingThem) {
    const auto folder = animtest::TestFolder();
    const std::string pipe = (folder / "pipe.json").string();
    // An ASSERT, since without the pipe the case would only test a missing file. mkfifo fails if
    // the name is taken, which is why the folder has to start out empty.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string big = (folder / "big.json").string();
    animtest::WriteFile(big, "{}");
    // One byte over the limit is the smallest size that must be refused. The "{}" at its start is
    // followed by zero bytes.
    std::filesystem::resize_file(big, ControllerParser::kMaxFileBytes + 1);  // sparse: nothing is written
    // Each pair holds a std::string and a const char*: deduction turns the literals into pointers,
    // so two texts of different lengths still give pairs of one type, as the braced list requires.
    for (const auto& [file, problem] : {std::pair{pipe, "is not a regular file"}, std::pair{big, "is larger than"}}) {
        SCOPED_TRACE(file);
        try {
            // A ReadFile that opened the pipe in the usual blocking way would wait here for a
            // writer, so a regression may show as a hanging test and not as a failed check.
            ControllerParser::ReadFile(file);
            ADD_FAILURE() << "accepted";
        } catch (const ControllerError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(e.problem().find(problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
