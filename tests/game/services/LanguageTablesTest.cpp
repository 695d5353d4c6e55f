/*
 * Checks the language files that ship with the game against the keys that the code and the default
 * scene use. One suite runs for each language and loads its table as the game would, looking for
 * warnings and missing or empty texts. The other tests read the JSON directly to compare the
 * languages' keys and to collect the messages of the tutorial's tasks. A missing or malformed file
 * makes the parser throw, which fails the test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loc/LanguageTable.h"

namespace {

// Every key that the game's code looks up.
const char* const kGameKeys[] = {
    "notification_no_fuel", "notification_train_cant_move", "notification_not_enough_money",
    "Start", "Stop",
    "None", "Coal", "TrainStarter", "BridgeLever", "GoldBar", "Oil", "Cash", "Revolver", "Rifle", "RevolverAmmo",
    "RifleAmmo",
    "Fuel", "Jewel", "Ordinary", "Weapon", "Ammo",
    "BeforeInterstitial",
};

// The parameter is the language's name and serves both as the file name and as the name expected
// inside the table. The key list above is kept by hand, so a key newly used in the code is not
// covered until it is added there.
class ShippedTable : public testing::TestWithParam<const char*> {
protected:
    static std::filesystem::path File(const char* language) {
        return std::filesystem::path(ASSETS_DIR) / "lang" / (std::string(language) + ".json");
    }
};

TEST_P(ShippedTable, LoadsCleanlyWithATextForEveryKeyTheGameLooksUp) {
    // Capturing starts before the load, so a warning about the file fails the test even if every
    // key is found.
    engine::LogCapture log;
    const auto table = engine::LanguageTable::Load(File(GetParam()));
    // The table is dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(table->name(), GetParam());
    for (const char* key : kGameKeys) {
        const std::string* text = table->Find(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTable, testing::Values("English", "Russian"));

// A key in one language only would show as a bare key in the other.
TEST(ShippedTables, HaveTheSameKeys) {
    auto keys = [](const char* language) {
        std::ifstream in(std::filesystem::path(ASSETS_DIR) / "lang" / (std::string(language) + ".json"));
        std::set<std::string> found;
        // The document needs a name of its own: the loop below refers into it, and a temporary
        // would be gone before the first entry was read.
        const nlohmann::json root = nlohmann::json::parse(in);
        for (const auto& item : root.at("entries").items()) found.insert(item.key());
        return found;
    };
    const std::set<std::string> english = keys("English");
    // Sets ignore the order of the entries, so the files may be sorted differently.
    EXPECT_EQ(english, keys("Russian"));
    // The intro text and the tutorial's task messages, used by the scene.
    for (const char* key : {"main_task_text", "tutorial_pick_coal", "tutorial_burn_coal", "tutorial_start_engine",
                            "tutorial_pick_gold", "tutorial_sell_gold", "tutorial_buy_revolver",
                            "tutorial_lower_bridge"})
        EXPECT_EQ(english.count(key), 1u) << key;
}

// Every task of the default scene's tutorial shows a translated message.
TEST(ShippedTables, HoldTheMessageOfEveryTaskOfTheDefaultScene) {
    std::ifstream in(std::filesystem::path(ASSETS_DIR) / "scenes" / "Main.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> messages;
    // Objects without components count as having an empty list, and components of other types are
    // skipped.
    for (const nlohmann::json& object : scene.at("objects"))
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.at("type") == "TutorialManager")
                for (const nlohmann::json& task : component.at("fields").at("tasks"))
                    messages.push_back(task.at("message").get<std::string>());
    // With no messages collected the loop below would pass without checking anything, for example
    // after a change to the component's type name.
    ASSERT_GE(messages.size(), 5u);
    for (const char* language : {"English", "Russian"}) {
        const auto table = engine::LanguageTable::Load(std::filesystem::path(ASSETS_DIR) / "lang" / (std::string(language) + ".json"));
        ASSERT_TRUE(table);
        // The language and key are printed because many pairs share this one check.
        for (const std::string& key : messages) EXPECT_NE(table->Find(key), nullptr) << language << ": " << key;
    }
}

}  // namespace
