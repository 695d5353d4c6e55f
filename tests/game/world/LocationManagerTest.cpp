/*
 * Drives the endless track through its whole cycle: locations placed ahead, the world shifted back
 * when the player passes half a location, old locations removed. The World fixture builds a small
 * scene, and its tests move the player, play frames and read the manager's lists and positions.
 * The WorldScene tests go without the fixture and feed JSON to the scene loader, to check which
 * manager settings it refuses. The numbers in the tests rest on a location length of 100.
 */
#include "game/world/LocationManager.h"

#include <set>

#include "../WorldFixture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

class World : public WorldFixture {
protected:
    // Builds a world whose only active location is the start, at z 0; the others appear once
    // frames are played. The activation batch stays open until the function returns, so the
    // manager gets its prefabs and links while it is still open.
    void BuildWorld(int ahead = 2, int prefabs = 3) {
        BuildTrain(100);
        Scene::ActivationBatch batch(scene());
        GameObject& world = Make("World");
        start = &Make("Start", &world.transform());
        manager = &world.AddComponent<LocationManager>();
        for (int i = 1; i <= prefabs; ++i) manager->locationPrefabs.push_back(Resources::Load("World/Poi" + std::to_string(i)));
        manager->townPrefab = Resources::Load("World/Town");
        manager->endLocationPrefab = Resources::Load("World/End");
        manager->train = train;
        manager->player = player;
        manager->locationsAhead = ahead;
        manager->activeLocations.push_back(start);
    }
    // Moves the player just past half a location and plays one frame.
    void Advance() {
        // The threshold is 50, half of 100. The shift then leaves a player who is off the train at
        // 50.01 - 100 = -49.99, which is why the position is set anew on each call.
        player->SetPosition({0, 0, 50.01f});
        Frames(1);
    }
    // Index 0 is the start, so index i holds location number i + 1, as long as nothing has been
    // removed from the front.
    std::string NameOf(size_t i) { return manager->activeLocations[i]->name(); }

    LocationManager* manager = nullptr;
    // Becomes null when the object is destroyed, which is how the tests see that the start has
    // been removed.
    Ref<GameObject> start;
};

// The start is number 1 and the first frame places number 2, so the list of names begins with
// NameOf(1).
TEST_F(World, RunIsTwelveLocationsWithTownsEveryFourthAndTheEndAtEleven) {
    BuildWorld();
    Frames(1);
    std::vector<std::string> names{NameOf(1)};
    EXPECT_FLOAT_EQ(manager->activeLocations[1]->transform().position().z, 200);
    // Ten of these advances bring the count from 2 to 12. The other ten must add nothing, so a
    // name is recorded only when the count has changed.
    for (int i = 0; i < 20; ++i) {
        const size_t before = manager->activeLocations.size();
        const int count = manager->locationCount;
        Advance();
        if (manager->locationCount != count) names.push_back(manager->activeLocations.back()->name());
        (void)before;
    }
    ASSERT_EQ(names.size(), 11u);  // numbers 2 to 12
    EXPECT_EQ(manager->locationCount, 12);
    for (int number = 2; number <= 12; ++number) {
        const std::string& name = names[static_cast<size_t>(number - 2)];
        SCOPED_TRACE(number);
        // Eleven is not a multiple of four, so without this branch it would be expected to be an
        // ordinary location. Twelve is still a town, although it comes after the end.
        if (number == 11)
            EXPECT_EQ(name, "End");
        else if (number % 4 == 0)
            EXPECT_EQ(name, "Town");
        else
            EXPECT_EQ(name.rfind("Poi", 0), 0u) << name;
    }
}

TEST_F(World, HalfALocationIsTheThresholdAndTheShiftMovesAPlayerOffTheTrain) {
    BuildWorld();
    Frames(1);
    // Exactly half a location is not enough: the count stays at 2 until the player is beyond 50.
    player->SetPosition({0, 0, 50});
    Frames(1);
    EXPECT_EQ(manager->locationCount, 2);
    Advance();
    EXPECT_EQ(manager->locationCount, 3);
    EXPECT_NEAR(player->position().z, -49.99f, 1e-3f);
    EXPECT_FLOAT_EQ(start->transform().position().z, -100);
    EXPECT_FLOAT_EQ(manager->activeLocations.back()->transform().position().z, 200);  // placed at 300, shifted
    EXPECT_FLOAT_EQ(train->position().z, -100);
    EXPECT_TRUE(smoke->activeSelf());
}

// The first frame places one location fewer than locationsAhead, so a value of 1 leaves just the
// start and a count of 1.
TEST_F(World, StartUpDependsOnHowFarAheadLocationsArePlaced) {
    BuildWorld(1);
    Frames(1);
    EXPECT_EQ(manager->activeLocations.size(), 1u);
    EXPECT_EQ(manager->locationCount, 1);
}

// With three ahead, the first frame adds 3 - 1 = 2 locations, at 200 and 300. A later one is
// placed at (3 + 1) * 100 = 400, and the shift in the same frame brings it to 300.
TEST_F(World, ThreeAheadPlacesTwoAtStartUpAndTheNextFourLengthsOut) {
    BuildWorld(3);
    Frames(1);
    ASSERT_EQ(manager->activeLocations.size(), 3u);
    EXPECT_FLOAT_EQ(manager->activeLocations[1]->transform().position().z, 200);
    EXPECT_FLOAT_EQ(manager->activeLocations[2]->transform().position().z, 300);
    Advance();
    EXPECT_FLOAT_EQ(manager->activeLocations.back()->transform().position().z, 300);  // 400 before the shift
}

// Only numbers 2, 3 and 5 draw from the bag here, because number 4 is a town and uses up no
// template. With three templates these draws make one full cycle.
TEST_F(World, TheBagGivesEachTemplateOncePerCycle) {
    BuildWorld();
    Frames(1);
    std::set<std::string> firstCycle{NameOf(1)};
    Advance();  // 3
    firstCycle.insert(NameOf(2));
    Advance();  // 4: town
    Advance();  // 5
    firstCycle.insert(NameOf(4));
    EXPECT_EQ(firstCycle, (std::set<std::string>{"Poi1", "Poi2", "Poi3"}));
    // A full bag is not emptied at once. The used list still holds three here and starts again at
    // one with the next draw, for number 6.
    EXPECT_EQ(manager->usedLocations.size(), 3u);
    Advance();  // 6: a new cycle
    EXPECT_EQ(manager->usedLocations.size(), 1u);
}

TEST_F(World, OldLocationsGoOnlyWhenFarBehindAndMoreThanFiveAreKept) {
    BuildWorld();
    Frames(1);
    // Train and start go back together on each shift, so the gap between them does not grow. That
    // is why the start survives even as the sixth chunk.
    for (int i = 0; i < 4; ++i) Advance();
    // Six chunks: start, 2, 3, 4, 5, 6; the oldest went back four times.
    EXPECT_EQ(manager->activeLocations.size(), 6u);
    EXPECT_FLOAT_EQ(start->transform().position().z, -400);
    // Moving the train forward opens the gap. The next advance adds a seventh chunk and removes
    // the start, which makes six again.
    train->SetPosition({0, 0, -40});
    Advance();
    // The start chunk was at -500 after this shift: 460 from the train, more than 200.
    EXPECT_EQ(manager->activeLocations.size(), 6u);
    EXPECT_EQ(start, nullptr);
}

// Removal needs both conditions, so each pair of cases keeps one fulfilled and takes the other
// across its limit. The first pair has three chunks against one kept and varies the distance
// around 200. The second is far enough away and has seven chunks, counted with the one just added:
// 7 is not more than 7, but it is more than 6.
TEST_F(World, TheOldestGoesOnlyWhenMoreThanTwoLengthsBehindAndMoreThanTheKeptNumberRemain) {
    struct Case {
        const char* name;
        int keep;
        int advances;     // before the shift that decides
        float trainZ;     // just before that shift
        bool startStays;
    } cases[] = {
        // After one shift the start is at -100; the train goes back by 100 too.
        {"more than kept, 160 behind", 1, 0, -160, true},
        {"more than kept, 210 behind", 1, 0, -210, false},
        // After five shifts the start is at -500 with seven chunks.
        {"exactly as many as kept, 460 behind", 7, 4, -40, true},
        {"one more than kept, 460 behind", 6, 4, -40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty scene replaces the world of the case before, and the fixed seed starts each
        // case from the same random sequence.
        engine.RegisterScene("Case", [](Scene&) {});
        engine.LoadScene("Case");
        Random::InitState(7);
        BuildWorld();
        manager->locationsToKeep = c.keep;
        Frames(1);
        for (int i = 0; i < c.advances; ++i) Advance();
        train->SetPosition({0, 0, c.trainZ});
        Advance();
        EXPECT_EQ(start != nullptr, c.startStays);
    }
}

TEST_F(World, NothingIsRemovedWhileTheOldestIsNear) {
    BuildWorld();
    // Three chunks against one kept means that the number alone would allow removal, so only the
    // short distance can save the start.
    manager->locationsToKeep = 1;
    Frames(1);
    train->SetPosition({0, 0, 60});
    Advance();  // after the shift the start is at -100 and the train at -40: 60 apart
    EXPECT_NE(start, nullptr);
}

TEST_F(World, APlayerOnTheTrainMovesOnlyWithTheTrain) {
    BuildWorld();
    Frames(1);
    // As a child of the train, the player is carried along by the train's own shift. Moving it
    // separately as well would end at -149.99 instead of -49.99.
    player->SetParent(train);
    player->SetPosition({0, 1, 50.01f});
    Frames(1);
    EXPECT_NEAR(player->position().z, -49.99f, 1e-3f);
}

TEST_F(World, ActiveEnemiesAreSwitchedOffAndOnAroundTheShiftInactiveOnesLeftAlone) {
    BuildWorld();
    GameObject& awake = Make("Awake", &start->transform());
    awake.SetTag("Enemy");
    auto& seen = awake.AddComponent<ItemHolder>();  // any component: its disable counts the switch
    // This one would wake up if the manager switched on every tagged enemy after the shift instead
    // of just those it had switched off.
    GameObject& sleeping = Make("Sleeping", &start->transform());
    sleeping.SetTag("Enemy");
    sleeping.SetActive(false);
    Frames(1);
    Advance();
    EXPECT_TRUE(awake.activeSelf());
    EXPECT_TRUE(seen.isActiveAndEnabled());
    EXPECT_FALSE(sleeping.activeSelf());
    EXPECT_FLOAT_EQ(awake.transform().position().z, -100);
}

// No frame is played after the player moves, so no shift disturbs the positions. At 50 both
// locations are 50 away and the earlier one in the list wins; at 51 the distances are 51 and 49,
// so the second does. An empty list gives null.
TEST_F(World, CurrentLocationIsTheNearestAndTiesGoToTheEarlier) {
    BuildWorld(1);
    Frames(1);
    EXPECT_EQ(manager->GetCurrentLocation(), &start->transform());
    GameObject& second = Make("Second", &start->transform().parent()->gameObject().transform());
    second.transform().SetPosition({0, 0, 100});
    manager->activeLocations.push_back(&second);
    player->SetPosition({0, 0, 50});
    EXPECT_EQ(manager->GetCurrentLocation(), &start->transform());
    player->SetPosition({0, 0, 51});
    EXPECT_EQ(manager->GetCurrentLocation(), &second.transform());
    manager->activeLocations.clear();
    EXPECT_EQ(manager->GetCurrentLocation(), nullptr);
}

TEST_F(World, ALocationOnAPhoneSwitchesItsListsAndBothEndsActive) {
    BuildTrain();
    // The chunk is instantiated directly, without BuildWorld and its manager, so the switching has
    // to come from the chunk itself within one frame.
    GameObject* chunk = scene().Instantiate(Resources::Load("World/MobileLists"));
    ASSERT_NE(chunk, nullptr);
    Frames(1);
    // Children are picked by index, so these checks depend on their order in the World/MobileLists
    // resource.
    auto child = [&](int i) { return &chunk->transform().GetChild(i)->gameObject(); };
    EXPECT_FALSE(child(0)->activeSelf());
    EXPECT_TRUE(child(1)->activeSelf());
    EXPECT_TRUE(child(2)->activeSelf());
}

// There is no fixture here, so the test registers the types and sets the resource root itself, and
// each case gets its own engine. The reported pointer must lead to the exact entry: for a repeated
// name that is the later one, index 2.
TEST(WorldScene, EmptyOrRepeatedPrefabListsAreRejectedWhenTheSceneLoads) {
    RegisterGameTypes();
    Resources::SetRoot(std::string(TEST_DATA_DIR) + "/resources");
    struct Case {
        const char* prefabs;
        const char* problem;
        const char* where;
    };
    for (const Case& c : {Case{"[]", "locationPrefabs must hold at least one template", "/locationPrefabs"},
                          Case{R"(["World/Poi1", "World/Poi2", "World/Poi1"])", "names \"World/Poi1\" twice",
                               "/locationPrefabs/2"}}) {
        SCOPED_TRACE(c.prefabs);
        Engine engine;
        const Json scene = Json::parse(std::string(R"({"objects": [{"name": "World", "components": [
            {"type": "LocationManager", "fields": {"locationPrefabs": )") + c.prefabs + "}}]}]}");
        try {
            SceneLoader::LoadJson(engine.scene(), scene, "bad.json");
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
            EXPECT_EQ(e.pointer(), std::string("/objects/0/components/0/fields") + c.where) << e.what();
        }
        // A refused scene must leave nothing behind, not even the object whose component was at
        // fault.
        EXPECT_TRUE(engine.scene().roots().empty());
    }
}

// Numbers that size the work of the start, and entries that every shift moves, are
// checked when the scene loads.
TEST(WorldScene, SizesOutOfRangeAndEmptyChunkEntriesAreRejectedWhenTheSceneLoads) {
    RegisterGameTypes();
    Resources::SetRoot(std::string(TEST_DATA_DIR) + "/resources");
    struct Case {
        const char* fields;
        const char* where;  // empty: loads
        const char* problem;
    } cases[] = {
        {"", "", ""},
        {R"(, "locationsAhead": 10, "locationsToKeep": 100, "locationLength": 10000, "activeLocations": ["start"])", "", ""},
        {R"(, "locationsAhead": 0)", "/locationsAhead", "locationsAhead must be from 1 to 10, not 0"},
        {R"(, "locationsAhead": 11)", "/locationsAhead", "locationsAhead must be from 1 to 10, not 11"},
        {R"(, "locationsAhead": 2147483647)", "/locationsAhead", "locationsAhead must be from 1 to 10, not 2147483647"},
        {R"(, "locationsToKeep": 0)", "/locationsToKeep", "locationsToKeep must be from 1 to 100, not 0"},
        {R"(, "locationsToKeep": 101)", "/locationsToKeep", "locationsToKeep must be from 1 to 100, not 101"},
        {R"(, "locationLength": 0)", "/locationLength", "locationLength must be from 1 to 10000"},
        {R"(, "locationLength": 1e9)", "/locationLength", "locationLength must be from 1 to 10000"},
        {R"(, "activeLocations": ["start", null])", "/activeLocations/1", "activeLocations may not hold an empty entry"},
    };
    // The rest of the scene has its prefabs and links filled in, so the appended text decides the
    // result. It begins with a comma because it continues the manager's fields object. That
    // manager must stay in the first object, since the expected pointer starts at /objects/0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Engine engine;
        const Json scene = Json::parse(std::string(R"({"objects": [
            {"name": "World", "components": [{"type": "LocationManager", "fields": {
              "locationPrefabs": ["World/Poi1"], "townPrefab": "World/Town", "endLocationPrefab": "World/End",
              "train": "train", "player": "player")") + c.fields + R"(}}]},
            {"name": "Start", "id": "start"},
            {"name": "Player", "id": "player"},
            {"name": "Fuel", "id": "fuel", "components": [{"type": "Slider"}]},
            {"name": "Distance", "id": "distance", "components": [{"type": "TextLabel"}]},
            {"name": "Train", "id": "train", "components": [{"type": "TrainManager", "fields": {
              "fuelBar": "fuel", "totalDistanceTravaledText": "distance"}}]}]})");
        try {
            SceneLoader::LoadJson(engine.scene(), scene, "world.json");
            // Reached only when the load succeeded, so a case that names a place for its error
            // fails here.
            EXPECT_STREQ(c.where, "") << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.pointer(), std::string("/objects/0/components/0/fields") + c.where) << e.what();
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
}

}  // namespace
