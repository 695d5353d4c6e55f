/*
 * Checks how a language table is read from JSON, as text through Parse or as a file through Load.
 * A fault in the table as a whole gives no table and an error that names the file. A single entry
 * that is not text is only skipped and reported, and the rest stays usable.
 */
#include "engine/loc/LanguageTable.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "tests/engine/loc/TempFolder.h"

namespace {

TEST(LanguageTable, ReadsNameAndEntriesTellingEmptyTextFromMissing) {
    engine::LogCapture log;
    auto table = engine::LanguageTable::Parse(R"({"language": "English", "entries": {"Coal": "Coal", "Blank": ""}})",
                                              "t.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name(), "English");
    // Find gives null for a missing key and a pointer to an empty string for an empty text, so the
    // pointer is asserted before it is followed.
    ASSERT_NE(table->Find("Coal"), nullptr);
    EXPECT_EQ(*table->Find("Coal"), "Coal");
    ASSERT_NE(table->Find("Blank"), nullptr);
    EXPECT_EQ(*table->Find("Blank"), "");
    EXPECT_EQ(table->Find("Oil"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// The reason is a piece of text that the logged message must contain, not the whole message.
struct BadTable {
    const char* text;
    const char* reason;
};

class LanguageTableRejects : public testing::TestWithParam<BadTable> {};

TEST_P(LanguageTableRejects, WithAnErrorNamingTheFileAndTheFault) {
    TempFolder folder;
    const auto file = folder.Write("Broken.json", GetParam().text);
    engine::LogCapture log;
    EXPECT_FALSE(engine::LanguageTable::Load(file));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(GetParam().reason)) << log.Entries()[0].message;
}

// Cut-off text and an empty file both count as invalid JSON. A language that is absent, empty or a
// number is reported by its key, as are entries that are absent or an array. The value 1e400 is
// well-formed JSON but exceeds a double, so the whole table is refused, unlike a plain number as
// an entry, which is only skipped.
INSTANTIATE_TEST_SUITE_P(
    Malformed, LanguageTableRejects,
    testing::Values(BadTable{R"({"language": "English", "entries": {"Coal": "Coal",})", "not valid JSON"},
                    BadTable{"", "not valid JSON"},
                    BadTable{R"(["English"])", "not a JSON object"},
                    BadTable{R"({"entries": {}})", "\"language\""},
                    BadTable{R"({"language": "", "entries": {}})", "\"language\""},
                    BadTable{R"({"language": 7, "entries": {}})", "\"language\""},
                    BadTable{R"({"language": "English"})", "\"entries\""},
                    BadTable{R"({"language": "English", "entries": ["Coal"]})", "\"entries\""},
                    BadTable{R"({"language": "English", "entries": {"Coal": 1e400}})", "number overflow"}));

TEST(LanguageTable, SkipsAnEntryThatIsNotTextAndKeepsTheOthers) {
    engine::LogCapture log;
    auto table = engine::LanguageTable::Parse(R"({"language": "English", "entries": {"Coal": 5, "Oil": "Oil"}})",
                                              "English.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Find("Coal"), nullptr);
    ASSERT_NE(table->Find("Oil"), nullptr);
    // The name handed to Parse appears in the log once, and the skipped key is named with it.
    EXPECT_EQ(log.Count("English.json"), 1);
    EXPECT_TRUE(log.Contains("\"Coal\""));
}

TEST(LanguageTable, APipeOrAFolderIsRefusedNamingIt) {
    TempFolder folder;
    const auto pipe = folder.path() / "Pipe.json";
    // Nobody writes to this pipe, so a blocking open would never return; that Load comes back at
    // all is part of the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directories(folder.path() / "Folder.json");
    engine::LogCapture log;
    EXPECT_FALSE(engine::LanguageTable::Load(pipe));
    // A folder is refused with a message of its own, different from the one for a pipe.
    EXPECT_FALSE(engine::LanguageTable::Load(folder.path() / "Folder.json"));
    EXPECT_TRUE(log.Contains("\"" + pipe.string() + "\" is not a regular file"));
    EXPECT_TRUE(log.Contains("Folder.json\" is a folder"));
}

TEST(LanguageTable, MissingFileIsAnErrorNamingIt) {
    TempFolder folder;
    engine::LogCapture log;
    // Unlike an absent settings file, an absent table is an error.
    EXPECT_FALSE(engine::LanguageTable::Load(folder.path() / "Absent.json"));
    EXPECT_TRUE(log.Contains((folder.path() / "Absent.json").string()));
}

}  // namespace
