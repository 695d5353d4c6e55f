/*
 * Checks that scenes built alike share a digest and that it changes with what a scene stores:
 * registered fields, poses, names, active flags and the objects themselves. Each case builds a
 * small scene in an engine of its own, changes one thing and compares its digest with that of an
 * untouched scene.
 */
#include "app/SceneDigest.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Declare.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

class Counter : public Component {
    ENGINE_TYPE(Counter)
public:
    int count = 0;
    // Not registered as a field below, which is what keeps it out of the digest.
    int unstored = 0;
};

}  // namespace

ENGINE_DEFINE_TYPE(Counter, Component) { t.Field("count", &Counter::count); }

namespace {

// Two boxes, the second under the first, each with a counter.
struct Built {
    Engine engine;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Built() {
        a = &engine.scene().CreateGameObject("A");
        b = &engine.scene().CreateGameObject("B", &a->transform());
        a->AddComponent<Counter>();
        b->AddComponent<Counter>();
    }
    std::uint64_t Digest() { return SceneDigest::Of(engine.scene()); }
};

TEST(SceneDigest, EqualScenesAgreeAndAnyStoredDifferenceShows) {
    const std::uint64_t same = Built().Digest();
    EXPECT_EQ(Built().Digest(), same);

    struct Case {
        const char* what;
        std::function<void(Built&)> change;
        bool shows;
    } cases[] = {
        {"a stored field", [](Built& s) { s.b->GetComponent<Counter>()->count = 1; }, true},
        {"a pose", [](Built& s) { s.b->transform().SetLocalPosition({0, 0, 0.001f}); }, true},
        {"a name", [](Built& s) { s.a->SetName("C"); }, true},
        {"an active flag", [](Built& s) { s.b->SetActive(false); }, true},
        {"one more object", [](Built& s) { s.engine.scene().CreateGameObject("D"); }, true},
        {"a field that is not stored", [](Built& s) { s.a->GetComponent<Counter>()->unstored = 5; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so that one case's change cannot carry over into the next.
        Built changed;
        c.change(changed);
        EXPECT_EQ(changed.Digest() != same, c.shows);
    }
}

TEST(SceneDigest, IsWrittenAsSixteenHexDigits) {
    EXPECT_EQ(SceneDigest::Text(0), "0000000000000000");
    // The leading zero is kept and the letters are lower case, so the text has a fixed width.
    EXPECT_EQ(SceneDigest::Text(0x0123456789abcdefull), "0123456789abcdef");
}

}  // namespace
