/*
 * Loads controllers from real files, through scenes and straight from ControllerLibrary, to check
 * sharing, error messages and the cache. The fixture gives each test a folder with a good
 * Walker.json and a Broken.json whose state has length 0. It points the library's root there
 * before anything is loaded. That root is static state, so the destructor sets it again for the
 * tests that follow.
 */
#include "engine/animation/ControllerLibrary.h"

#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "AnimatorFixture.h"
#include "engine/animation/ControllerError.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

class ControllerFiles : public animtest::AnimatorFixture {
protected:
    ControllerFiles() : folder(animtest::TestFolder()) {
        ControllerLibrary::SetRoot(folder.string());
        RegisterAnimationTypes();
        animtest::WriteFile(folder / "Walker.json", animtest::kWalker);
        animtest::WriteFile(folder / "Broken.json", R"({"states": [{"name": "A", "length": 0}]})");
    }
    ~ControllerFiles() override { ControllerLibrary::SetRoot("assets/animators"); }

    // The text in fields is spliced in as it stands and must be a complete JSON object. It goes to
    // object A, the first, so errors in it are reported under /objects/0/components/0/fields; B
    // always uses Walker.
    void LoadScene(const std::string& fields) {
        SceneLoader::LoadJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
            {"name": "A", "components": [{"type": "Animator", "fields": )" + fields + R"(}]},
            {"name": "B", "components": [{"type": "Animator", "fields": {"controller": "Walker"}}]}]})"),
                              "scene.json");
    }

    std::filesystem::path folder;
};

TEST_F(ControllerFiles, AreReadOnceAndSharedByTheirAnimators) {
    LoadScene(R"({"controller": "Walker", "speed": 2})");
    auto* a = engine.scene().FindObjectByName("A")->GetComponent<Animator>();
    auto* b = engine.scene().FindObjectByName("B")->GetComponent<Animator>();
    ASSERT_TRUE(a->controller());
    // Compares the handles, not the contents: both animators must hold the same loaded controller.
    // Its path is the name the scene gave, without root or ".json".
    EXPECT_EQ(a->controller(), b->controller());
    EXPECT_EQ(a->controller()->path, "Walker");
    EXPECT_FLOAT_EQ(a->speed(), 2.0f);
    // Each animator plays on its own.
    a->SetBool("Go", true);
    // The first frame enters Idle and the second takes the transition to Walk. "Go" was set on A
    // alone, so B stays in Idle although the controller is shared.
    engine.RunFrames(2);
    EXPECT_TRUE(a->IsInState("Walk"));
    EXPECT_TRUE(b->IsInState("Idle"));
}

// Made with its play state and behaviours: parameters set before its object is first
// switched on are kept, and switching it on makes nothing.
TEST_F(ControllerFiles, AnAnimatorLoadedInactiveIsReadyBeforeItsObjectIsSwitchedOn) {
    SceneLoader::LoadJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
        {"name": "A", "active": false, "components": [{"type": "Animator", "fields": {"controller": "Walker"}}]}]})"),
                          "scene.json");
    GameObject& a = *engine.scene().FindObjectByName("A", true);
    auto* animator = a.GetComponent<Animator>();
    animator->SetBool("Go", true);
    EXPECT_TRUE(animator->GetBool("Go"));
    engine.RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle")) << "an inactive animator stands still";

    // Only the difference counts, which leaves out what loading allocated. Keep everything but the
    // switch itself out from between the two readings.
    const long before = alloccount::Allocations();
    a.SetActive(true);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    // One frame enters Idle and the next follows "Go" to Walk, which shows that the value set
    // while inactive still drives the machine.
    engine.RunFrames(2);
    EXPECT_TRUE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->IsInState("Walk"));
}

TEST_F(ControllerFiles, BadOnesStopTheSceneNamingBothFiles) {
    struct Case {
        const char* fields;
        std::vector<std::string> parts;
    };
    // Each part is searched for on its own, so their order in the message is not checked. The
    // "Broken" case wants two places at once: where the scene names the controller, and where the
    // controller's own file is wrong.
    const Case cases[] = {
        {R"({"controller": "Broken"})",
         {"scene.json at /objects/0/components/0/fields/controller", "Broken.json at /states/0/length", "above 0"}},
        {R"({"controller": "Missing"})", {"/fields/controller", "Missing.json: no such file"}},
        {R"({"controller": "../Walker"})", {"/fields/controller", "does not name a file below"}},
        {R"({"controller": 3})", {"/fields/controller", "expected the path of an animator controller"}},
        {R"({"controller": "Walker", "speed": -1})", {"/fields/speed", "speed must be a finite number of 0 or more"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            LoadScene(c.fields);
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            for (const std::string& part : c.parts) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    // The cases share one scene, so this covers all their failed loads, including object B, whose
    // own fields are valid.
    EXPECT_TRUE(engine.scene().roots().empty());  // a failed load leaves nothing behind
}

TEST_F(ControllerFiles, AreReadAgainAfterTheCacheIsCleared) {
    // Keeping this handle across ClearCache gives both comparisons their reference: a repeated
    // load equals it, a load after the clear does not.
    const Controller first = ControllerLibrary::Load("Walker");
    EXPECT_EQ(ControllerLibrary::Load("Walker"), first);
    ControllerLibrary::ClearCache();
    EXPECT_NE(ControllerLibrary::Load("Walker"), first);
    // Called directly, the library throws ControllerError; the same file named in a scene surfaces
    // as SceneError.
    EXPECT_THROW(ControllerLibrary::Load("Broken"), ControllerError);
}

}  // namespace
