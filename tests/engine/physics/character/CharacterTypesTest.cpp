/*
 * Loads a player from JSON through the scene loader and checks how character component fields
 * arrive. One test sets valid values and references and reads them back from the components; the
 * parameterized one gives one bad value per case and expects an error that points at it. Both
 * build their input with PlayerScene, and the shared fixture registers the component types before
 * anything is loaded.
 */
#include "engine/physics/character/CharacterTypes.h"

#include <string>

#include <gtest/gtest.h>

#include "CharacterTestScene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"

namespace charactertest {
namespace {

// Patches one fields object into each of the player's three character components. Index 0 is the
// collider, so capsule, detector and mover are components 1, 2 and 3, and the expected error
// pointers depend on that order. The second object exists so that a reference can name a capsule
// other than the player's own.
Json PlayerScene(const Json& capsuleFields, const Json& detectorFields, const Json& moverFields) {
    return Json::parse(R"({"objects": [
        {"name": "Player", "id": "player", "components": [
            {"type": "CapsuleCollider", "fields": {"center": [0, 1, 0]}},
            {"type": "CharacterCapsule"}, {"type": "GroundDetector"}, {"type": "CharacterMover"}]},
        {"name": "Other", "id": "other", "components": [{"type": "CharacterCapsule"}]}]})")
        .patch(Json::array({{{"op", "add"}, {"path", "/objects/0/components/1/fields"}, {"value", capsuleFields}},
                            {{"op", "add"}, {"path", "/objects/0/components/2/fields"}, {"value", detectorFields}},
                            {{"op", "add"}, {"path", "/objects/0/components/3/fields"}, {"value", moverFields}}}));
}

class CharacterTypesTest : public CharacterTestScene {
public:
    // The fixture is constructed anew for each test, so both registrations run repeatedly when
    // several tests share a process.
    CharacterTypesTest() {
        RegisterPhysicsTypes();
        RegisterCharacterTypes();
    }
};

TEST_F(CharacterTypesTest, SceneFilesSetEveryField) {
    SceneLoader::LoadJson(scene(),
                          PlayerScene({{"height", 1.8}, {"radius", 0.4}, {"center", {0, 0.9, 0}},
                                       {"collisionMask", 255}, {"collider", "player"}},
                                      {{"groundTolerance", 0.1}, {"maxFloorAngle", 50}, {"capsule", "other"}},
                                      {{"mode", "Slide"}, {"canClimbSteepSlopes", true}, {"stepHeight", 0.4},
                                       {"maxFloorAngle", 40}, {"skinWidth", 0.02}, {"capsule", "player"}}),
                          "player.json");
    GameObject* player = scene().FindObjectByName("Player");
    ASSERT_NE(player, nullptr);
    auto* c = player->GetComponent<CharacterCapsule>();
    auto* d = player->GetComponent<GroundDetector>();
    auto* m = player->GetComponent<CharacterMover>();
    EXPECT_FLOAT_EQ(c->height, 1.8f);
    EXPECT_FLOAT_EQ(c->radius, 0.4f);
    EXPECT_EQ(c->center, Vec3(0, 0.9f, 0));
    EXPECT_EQ(c->collisionMask, 255);
    // The file gives only an object id; the reference resolves to the component of the field's
    // type on that object.
    EXPECT_EQ(c->collider, player->GetComponent<CapsuleCollider>());
    EXPECT_FLOAT_EQ(d->groundTolerance, 0.1f);
    EXPECT_FLOAT_EQ(d->maxFloorAngle, 50);
    // Pointing at the other object shows that the id is followed, since the player has a capsule
    // of its own that could be picked up instead.
    EXPECT_EQ(d->capsule, scene().FindObjectByName("Other")->GetComponent<CharacterCapsule>());
    EXPECT_EQ(m->mode, CharacterMover::Mode::Slide);
    EXPECT_TRUE(m->canClimbSteepSlopes);
    EXPECT_FLOAT_EQ(m->stepHeight, 0.4f);
    // The detector was given 50 and the mover 40, so mixing up the two fields of the same name
    // would show.
    EXPECT_FLOAT_EQ(m->maxFloorAngle, 40);
    EXPECT_FLOAT_EQ(m->skinWidth, 0.02f);
    EXPECT_EQ(m->capsule, c);
}

// One rejected load: the fields for each component, with the fault in just one of them, and the
// JSON pointer the error must carry.
struct BadField {
    const char* name;
    Json capsule, detector, mover;
    const char* pointer;
};

// Deriving from the types fixture brings the registration along; the parameter interface is added
// separately because that fixture is already a test class.
class CharacterBadFieldTest : public CharacterTypesTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(CharacterBadFieldTest, UnusableValuesAreRejectedNamingTheFileAndTheField) {
    const BadField& b = GetParam();
    try {
        SceneLoader::LoadJson(scene(), PlayerScene(b.capsule, b.detector, b.mover), "player.json");
        // FAIL returns from the test at once, so an accepted bad value is reported here and the
        // checks below are skipped.
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file(), "player.json");
        EXPECT_EQ(e.pointer(), b.pointer) << e.what();
    }
    // The failed load must not leave the player behind, even though the object itself was well
    // formed and only a field was bad.
    EXPECT_EQ(scene().FindObjectByName("Player"), nullptr);
}

// An empty object rather than a default Json, which would be null: the component still gets a
// fields entry, with nothing set in it.
const Json kNone = Json::object();

// In the zeroRadius case the radius goes to the capsule, component 1 of object 0, hence
// /objects/0/components/1/fields/radius. The lambda turns each case's name into the test's suffix,
// so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Fields, CharacterBadFieldTest,
    ::testing::Values(
        BadField{"zeroRadius", {{"radius", 0}}, kNone, kNone, "/objects/0/components/1/fields/radius"},
        BadField{"negativeHeight", {{"height", -2}}, kNone, kNone, "/objects/0/components/1/fields/height"},
        BadField{"maskAsText", {{"collisionMask", "all"}}, kNone, kNone, "/objects/0/components/1/fields/collisionMask"},
        BadField{"floorPastUpright", kNone, {{"maxFloorAngle", 120}}, kNone,
                 "/objects/0/components/2/fields/maxFloorAngle"},
        BadField{"negativeTolerance", kNone, {{"groundTolerance", -0.1}}, kNone,
                 "/objects/0/components/2/fields/groundTolerance"},
        BadField{"unknownMode", kNone, kNone, {{"mode", "Fly"}}, "/objects/0/components/3/fields/mode"},
        BadField{"negativeStep", kNone, kNone, {{"stepHeight", -1}}, "/objects/0/components/3/fields/stepHeight"},
        BadField{"negativeSkin", kNone, kNone, {{"skinWidth", -0.01}}, "/objects/0/components/3/fields/skinWidth"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace charactertest
