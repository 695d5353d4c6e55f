/*
 * Builds small scenes from the shared wiring fixtures, calls the injector by hand and checks which
 * links it set, what message a failure carried and what was left in the target afterwards. Most
 * tests share a fixture that owns the engine: they create objects, inject one target and compare
 * its pointers with the components just made. Lookups read the scene as it stands at the moment of
 * the call, so a source has to exist before the injection that needs it. The last two tests work
 * without the fixture, one on type descriptions filled in by hand and one on the list conversion
 * helper.
 */
#include "game/wiring/Injector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "game/wiring/Injection.h"
#include "game/wiring/Utils.h"
#include "tests/game/wiring/WiringFixtures.h"

namespace {

using namespace wiringtest;

// Turns a failed lookup into its message so that a test can compare it in one line. Only
// std::runtime_error is caught; std::invalid_argument, which the injector throws for a bad
// declaration, derives from std::logic_error and would pass through and fail the test.
std::string FailureOf(engine::Object& target) {
    try {
        Quillet::Injector::Inject(target);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// googletest constructs a new fixture for each test, so every test starts with its own engine and
// can reuse names such as "Hud" or "Body".
class InjectorWalk : public testing::Test {
protected:
    engine::Scene& scene() { return engine.scene(); }
    // Without a parent the new object is a root, which the test of the stray controller relies on.
    engine::GameObject& Make(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().CreateGameObject(name, parent);
    }
    // A player body with all of a unit's parts.
    PlayerUnit& Body() {
        // The object's name matters: failure messages print it before the class, as in "Body
        // (PlayerUnit)".
        engine::GameObject& body = Make("Body");
        body.AddComponent<Animator>();
        body.AddComponent<CapsuleCollider>();
        body.AddComponent<UnitSoundController>();
        return body.AddComponent<PlayerUnit>();
    }

    engine::Engine engine;
};

TEST_F(InjectorWalk, FillsTheClassOwnFieldsAndThenItsBases) {
    HudManager& hud = Make("Hud").AddComponent<HudManager>();
    GameManager& game = Make("Game").AddComponent<GameManager>();
    PlayerUnit& player = Body();

    Quillet::Injector::Inject(player);
    EXPECT_EQ(player.hudManager, &hud);
    EXPECT_EQ(player.gameManager, &game);
    // The unit's parts have to come from the player's own object, so they are compared with what
    // that same object returns.
    EXPECT_EQ(player.animator, player.gameObject().GetComponent<Animator>());
    EXPECT_EQ(player.unitCollider, player.gameObject().GetComponent<CapsuleCollider>());
    EXPECT_EQ(player.unitSoundController, player.gameObject().GetComponent<UnitSoundController>());
}

TEST_F(InjectorWalk, AFailureKeepsTheLinksBeforeItAndSetsNoneAfter) {
    // The HUD manager exists and the game manager does not, so the first link succeeds and the
    // second one fails.
    Make("Hud").AddComponent<HudManager>();
    PlayerUnit& player = Body();

    // The player unit's own links come first; the missing manager stops the walk
    // before any of the unit's.
    EXPECT_EQ(FailureOf(player), "[FromAny] No object with a GameManager found for Body (PlayerUnit)");
    // This link was stored before the exception and is not rolled back; a failed injection leaves
    // the target partly filled.
    EXPECT_NE(player.hudManager, nullptr);
    EXPECT_EQ(player.gameManager, nullptr);
    EXPECT_EQ(player.animator, nullptr);
    EXPECT_EQ(player.unitCollider, nullptr);
    EXPECT_EQ(player.unitSoundController, nullptr);
}

TEST_F(InjectorWalk, AMissingPartNamesTheComponentAsSourceAndTarget) {
    // The CapsuleCollider is left out on purpose. It is the second of the unit's three links, so
    // there is one link before the failure and one after it.
    engine::GameObject& grunt = Make("Grunt");
    grunt.AddComponent<Animator>();
    grunt.AddComponent<UnitSoundController>();
    Unit& unit = grunt.AddComponent<Unit>();

    // The first name is where the search took place and the second is the target. For a lookup on
    // the object itself the two are the same.
    EXPECT_EQ(FailureOf(unit), "[FromSelf] Component of type CapsuleCollider not found in Grunt (Unit) for Grunt (Unit)");
    EXPECT_NE(unit.animator, nullptr);
    // The sound controller is present on the object, so a null link here shows that the walk
    // stopped at the collider, not that this lookup failed.
    EXPECT_EQ(unit.unitSoundController, nullptr);
}

TEST_F(InjectorWalk, AClassWithoutFieldsOfItsOwnStillGetsItsBaseFields) {
    engine::GameObject& g = Make("Orc");
    g.AddComponent<Animator>();
    g.AddComponent<CapsuleCollider>();
    g.AddComponent<UnitSoundController>();
    // Grunt declares no links itself, so whatever is set below can only come from walking up to
    // its base class.
    Grunt& grunt = g.AddComponent<Grunt>();
    Quillet::Injector::Inject(grunt);
    EXPECT_NE(grunt.animator, nullptr);
    EXPECT_NE(grunt.unitSoundController, nullptr);
}

TEST_F(InjectorWalk, ManagersAreFoundOnInactiveObjectsAndThroughDerivedClasses) {
    // The only candidate is a FastTrainManager on a switched-off object, while the field asks for
    // a TrainManager. The lookup has to accept both the derived class and the inactive object to
    // succeed.
    engine::GameObject& trainObject = Make("Train");
    FastTrainManager& train = trainObject.AddComponent<FastTrainManager>();
    trainObject.SetActive(false);
    TrainStarter& starter = Make("Lever").AddComponent<TrainStarter>();

    Quillet::Injector::Inject(starter);
    EXPECT_EQ(starter.trainManager, &train);
}

TEST_F(InjectorWalk, AMissingManagerNamesTheLinkedClassAndTheTarget) {
    TrainStarter& starter = Make("Lever").AddComponent<TrainStarter>();
    // The message names the class the field is declared with, TrainManager, and then the object
    // and class that wanted it.
    EXPECT_EQ(FailureOf(starter), "[FromAny] No object with a TrainManager found for Lever (TrainStarter)");
    EXPECT_EQ(starter.trainManager, nullptr);
}

TEST_F(InjectorWalk, ThePlayerBodyIsTheTransformOfTheControllerParent) {
    engine::GameObject& body = Make("Player");
    body.AddComponent<PlayerUnit>();
    // The controller sits on a child of the body, and the field receives the parent's Transform,
    // not the PlayerUnit on it.
    PlayerController& controller = Make("Controller", &body.transform()).AddComponent<PlayerController>();
    Quillet::Injector::Inject(controller);
    EXPECT_EQ(controller.playerBody, &body.transform());

    // A root has no parent to search, so the message gives the target itself as the source. Its
    // own Transform is not taken as a substitute.
    PlayerController& orphan = Make("Stray").AddComponent<PlayerController>();
    EXPECT_EQ(FailureOf(orphan),
              "[FromParent] Component of type Transform not found in Stray (PlayerController) for Stray (PlayerController)");
}

TEST_F(InjectorWalk, ArrayFieldsGetEveryComponentFound) {
    engine::GameObject& squadObject = Make("Squad");
    Squad& squad = squadObject.AddComponent<Squad>();
    // The units form a chain below the squad: Leader is its child and Follower is Leader's child.
    // Both are expected in members, the parent before its child, and the PlayerUnit counts as a
    // Unit.
    engine::GameObject& leader = Make("Leader", &squadObject.transform());
    Unit& first = leader.AddComponent<Unit>();
    PlayerUnit& second = Make("Follower", &leader.transform()).AddComponent<PlayerUnit>();
    TrainManager& a = Make("TrainA").AddComponent<TrainManager>();
    FastTrainManager& b = Make("TrainB").AddComponent<FastTrainManager>();
    // Appending would leave three entries, with the leader twice; replacing leaves exactly the two
    // expected below.
    squad.members = {&first};  // replaced, not appended to

    Quillet::Injector::Inject(squad);
    EXPECT_EQ(squad.members, (std::vector<Unit*>{&first, &second}));
    ASSERT_EQ(squad.trainManagers.size(), 2u);
    // A search over the whole scene gives no fixed order, so either order passes. The size is
    // asserted first.
    EXPECT_TRUE((squad.trainManagers == std::vector<TrainManager*>{&a, &b} ||
                 squad.trainManagers == std::vector<TrainManager*>{&b, &a}));
}

TEST_F(InjectorWalk, InjectingTwiceStoresTheSameLinksAndAFailedSecondPassClearsNothing) {
    HudManager& hud = Make("Hud").AddComponent<HudManager>();
    engine::GameObject& gameObject = Make("Game");
    GameManager& game = gameObject.AddComponent<GameManager>();
    PlayerUnit& player = Body();
    Quillet::Injector::Inject(player);
    // The second pass runs the same lookups on an unchanged scene and must end with the same
    // pointers.
    Quillet::Injector::Inject(player);
    EXPECT_EQ(player.hudManager, &hud);
    EXPECT_EQ(player.gameManager, &game);
    Animator* animator = player.animator;

    engine::Scene& s = scene();
    // From here on only the address of game is compared; nothing is read through the reference,
    // because its object has been destroyed.
    s.DestroyImmediate(&gameObject);
    EXPECT_EQ(FailureOf(player), "[FromAny] No object with a GameManager found for Body (PlayerUnit)");
    EXPECT_EQ(player.hudManager, &hud);
    EXPECT_EQ(player.gameManager, &game) << "the earlier injection's link stays";
    // The animator comes after the failing link, so the second pass did not reach it and the value
    // from the first passes remains.
    EXPECT_EQ(player.animator, animator);
}

TEST_F(InjectorWalk, TargetsWithoutInjectableFieldsAreLeftAlone) {
    HudManager& hud = Make("Hud").AddComponent<HudManager>();
    Crate& crate = Make("Crate").AddComponent<Crate>();
    // The field is filled by hand and has no injection declared, so the injector must leave this
    // value as it is.
    crate.preset = &hud;
    Quillet::Injector::Inject(crate);
    EXPECT_EQ(crate.preset, &hud);
    // A Transform is an engine component without links, and injecting it has to be a quiet no-op.
    EXPECT_NO_THROW(Quillet::Injector::Inject(crate.transform()));
}

TEST_F(InjectorWalk, PlainObjectsTakeLinksFromTheCurrentScene) {
    HudManager& hud = Make("Hud").AddComponent<HudManager>();
    engine::GameObject& grunt = Make("Grunt");
    Animator& animator = grunt.AddComponent<Animator>();
    grunt.AddComponent<Unit>();

    // ScoreBoard is not on any game object, so its links can only use rules that search the scene
    // instead of a position in the hierarchy.
    ScoreBoard board;
    Quillet::Injector::Inject(board);
    EXPECT_EQ(board.hudManager, &hud);
    EXPECT_EQ(board.animator, &animator);

    ScoreBoard lonely;
    // This removes the only Unit, which is the source class for the animator link. The HUD link
    // comes earlier and is still stored.
    scene().DestroyImmediate(&grunt);
    EXPECT_EQ(FailureOf(lonely), "[FromType] Component of type Animator not found in Unit[] for ScoreBoard");
    EXPECT_EQ(lonely.hudManager, &hud);
}

// A class whose declaration was written by hand without a rule or type.
class Broken : public engine::Object {
public:
    // Dereferences the pointer below, so a description must be assigned before the object reaches
    // the injector.
    const engine::TypeInfo& GetType() const override { return *type; }
    const engine::TypeInfo* type = nullptr;
};

TEST(InjectorDeclarations, AFieldWithoutRuleOrTypeIsReportedByClassAndName) {
    engine::Engine engine;
    // Both declarations get this working but empty setter, so the missing rule or missing type is
    // the only thing that can be reported.
    auto set = [](engine::Object&, std::span<engine::Component* const>) {};
    engine::TypeInfo noRule;
    noRule.name = "Broken";
    noRule.injects.push_back(engine::InjectDecl{"link", &HudManager::StaticType, false, nullptr, set});
    engine::TypeInfo noType;
    noType.name = "Broken";
    noType.injects.push_back(engine::InjectDecl{"link", nullptr, false, Quillet::Rule::Any(), set});

    Broken broken;
    // Catches std::invalid_argument, the type used for a faulty declaration, as opposed to the
    // std::runtime_error of a lookup that found nothing.
    auto problem = [&broken] {
        try {
            Quillet::Injector::Inject(broken);
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    broken.type = &noRule;
    EXPECT_EQ(problem(), "Injectable field Broken.link carries no injection rule");
    broken.type = &noType;
    EXPECT_EQ(problem(), "Injectable field Broken.link lacks its type or setter");
}

TEST(InjectorUtils, ConvertToCopiesInOrderAndRefusesAnElementOfAnotherClass) {
    engine::Engine engine;
    engine::GameObject& g = engine.scene().CreateGameObject("Train");
    TrainManager& a = g.AddComponent<TrainManager>();
    FastTrainManager& b = g.AddComponent<FastTrainManager>();
    HudManager& hud = g.AddComponent<HudManager>();

    // Listed against the order of creation, so equality below proves that the conversion keeps the
    // input order and does not sort.
    std::vector<engine::Component*> found = {&b, &a};
    EXPECT_EQ(Quillet::Utils::ConvertTo(found, TrainManager::StaticType()), found);
    EXPECT_TRUE(Quillet::Utils::ConvertTo({}, TrainManager::StaticType()).empty());
    // One HudManager behind two valid entries is enough to make the whole conversion throw; it is
    // not skipped.
    found.push_back(&hud);
    EXPECT_THROW(Quillet::Utils::ConvertTo(found, TrainManager::StaticType()), std::invalid_argument);
}

}  // namespace
