/*
 * Checks that a world marker and its HUD icon disappear once the player is nearer than three
 * units. Each test builds a marker at depth 10, places a player at a chosen distance along z and
 * runs frames before reading the active flags. The order matters: the player or the link to it has
 * to be there before the marker's first frame, because a player who appears later is not picked
 * up.
 */
#include "game/tutorial/HideIfPlayerIsClose.h"

#include "TutorialFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tutorial/OffscreenUIIcon.h"

using namespace engine;

namespace {

class ProximityMarker : public TutorialFixture {
protected:
    GameObject& Marker() {
        GameObject& marker = Make("Station");
        marker.transform().SetPosition({0, 0, 10});
        // Lives until the return, so all three components are added within one batch.
        Scene::ActivationBatch batch(scene());
        marker.AddComponent<SpriteRenderer>();
        marker.AddComponent<OffscreenUIIcon>();
        marker.AddComponent<HideIfPlayerIsClose>();
        return marker;
    }
    GameObject& Player(Vec3 at) {
        GameObject& p = Make("Player");
        p.SetTag("Player");
        p.transform().SetPosition(at);
        return p;
    }
};

struct DistanceCase {
    const char* name;
    float distance;
    bool stays;
};

class MarkerDistance : public ProximityMarker, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(MarkerDistance, GoesWithItsIconOnlyStrictlyInsideTheHideDistance) {
    // The marker is at z = 10, so a distance of 3 puts the player at 13. Both numbers are exact as
    // floats, and the border case does not hang on rounding.
    Player({0, 0, 10 + GetParam().distance});
    GameObject& marker = Marker();
    Frames(2);
    EXPECT_EQ(marker.activeSelf(), GetParam().stays);
    // The icon is a separate object under the HUD, so hiding the marker alone would not change its
    // flag.
    EXPECT_EQ(marker.GetComponent<OffscreenUIIcon>()->icon()->activeSelf(), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(Distances, MarkerDistance,
                         ::testing::Values(DistanceCase{"AtThreeStays", 3.0f, true},
                                           DistanceCase{"JustInsideGoes", 2.99f, false},
                                           DistanceCase{"OnTopGoes", 0, false},
                                           DistanceCase{"FarStays", 50, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(ProximityMarker, WithoutAPlayerWarnsOnceAndNeverHides) {
    LogCapture log;
    GameObject& marker = Marker();
    Frames(3);
    EXPECT_EQ(log.Count("Игрок не найден. Установи ссылку вручную или добавь тег 'Player'."), 1);
    // Right on top of the marker, at distance 0, yet it stays: the search for the tag is not
    // repeated after it has failed.
    Player({0, 0, 10});
    Frames(2);
    EXPECT_TRUE(marker.activeSelf());
}

TEST_F(ProximityMarker, APlayerSetInTheSceneNeedsNoTag) {
    GameObject& untagged = Make("Rider");
    untagged.transform().SetPosition({0, 0, 11});
    GameObject& marker = Marker();
    // Set before the first frame, so the marker starts with a player one unit away and the log
    // stays free of the warning.
    SetLink(*marker.GetComponent<HideIfPlayerIsClose>(), "player", &untagged.transform());
    LogCapture log;
    Frames(2);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(ProximityMarker, WithoutItsSpriteRendererItStays) {
    GameObject& player = Player({0, 0, 50});
    GameObject& marker = Marker();
    Frames(1);  // started with the renderer
    // The frame after this lets the removal take effect before the player comes close, so the
    // approach is tested without a renderer.
    scene().Destroy(marker.GetComponent<SpriteRenderer>());
    Frames(1);
    player.transform().SetPosition({0, 0, 10});
    Frames(2);
    EXPECT_TRUE(marker.activeSelf());
}

}  // namespace
