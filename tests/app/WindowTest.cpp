#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "AllocationCount.h"
#include "app/GameApp.h"
#include "app/WindowRun.h"
#include "engine/core/Declare.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Counts the presses a button in a test scene sends it.
class PressCounter : public Component {
    ENGINE_TYPE(PressCounter)
public:
    static inline int presses = 0;
    void Pressed() { ++presses; }
};

}  // namespace

ENGINE_DEFINE_TYPE(PressCounter, Component) { t.Operation("Pressed", &PressCounter::Pressed); }

namespace {

namespace fs = std::filesystem;
const std::string kMain = std::string(ASSETS_DIR) + "/scenes/Main.json";

struct Rgb {
    float r, g, b;
};

// A picture read back from a screenshot file; y from the top, as the file has it.
struct Picture {
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) throw std::runtime_error("cannot read " + path);
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int width() const { return surface->w; }
    int height() const { return surface->h; }
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
    // Pixels in a rectangle (engine screen coordinates: from the bottom left) that pass.
    int Count(RectTransform::ScreenRect r, const std::function<bool(Rgb)>& pass) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.min.y)); y < std::min(height(), static_cast<int>(r.min.y + r.size.y)); ++y)
            for (int x = std::max(0, static_cast<int>(r.min.x)); x < std::min(width(), static_cast<int>(r.min.x + r.size.x)); ++x)
                if (pass(At(x, height() - 1 - y))) ++n;
        return n;
    }
    SDL_Surface* surface = nullptr;
};

bool Whitish(Rgb c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string home = ::testing::TempDir() + "train-game-window-test";
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
        unsetenv("STEAM_TRAIN_ANALYTICS_KEY");
    }
    void SetUp() override {
        std::string why;
        if (!Window::DisplayAvailable(why)) GTEST_SKIP() << "no display: " << why;
        Log::SetEchoToStderr(false);
        TypeRegistry::Register(PressCounter::StaticType());
        PressCounter::presses = 0;
        folder = fs::path(::testing::TempDir()) / ("window-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        fs::create_directories(folder / "resources");
        fs::create_directories(folder / "sprites");
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    int Run(std::vector<std::string> args, const GameApp::WindowHook& hook = {}) {
        out.str("");
        err.str("");
        args.insert(args.begin(), "--mute");
        return GameApp::Run(args, out, err, hook);
    }
    std::string Scene(const std::string& name, const std::string& json) {
        const fs::path path = folder / "scenes" / (name + ".json");
        std::ofstream(path) << json;
        return path.string();
    }
    static int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
    std::string Shot(const std::string& name) { return (folder / (name + ".png")).string(); }

    // Pushes a window event as the desktop would send it.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    // Screen points here are the engine's: from the bottom left. A button goes down or up
    // where the pointer is: it is moved there first, by motion that also moves it while the
    // cursor is locked (when only motion counts).
    static void Mouse(WindowRun& w, Uint32 type, Vec2 at) {
        const Vec2 moved = at - w.pointer();
        if (type != SDL_MOUSEMOTION && moved == Vec2(0, 0)) return Button(w, type, at);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = w.window().height() - static_cast<int>(at.y);
        e.motion.xrel = static_cast<int>(moved.x);
        e.motion.yrel = -static_cast<int>(moved.y);
        Push(e);
        if (type != SDL_MOUSEMOTION) Button(w, type, at);
    }
    static void Button(WindowRun& w, Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = w.window().height() - static_cast<int>(at.y);
        Push(e);
    }
    static RectTransform& Rect(WindowRun& w, const std::string& object) {
        GameObject* g = w.engine().scene().FindObjectByName(object, true);
        if (!g || !g->GetComponent<RectTransform>()) throw std::runtime_error("no widget " + object);
        return *g->GetComponent<RectTransform>();
    }

    fs::path folder;
    std::ostringstream out, err;
};

TEST_F(WindowTest, TheDefaultSceneShowsTheTrainTheGroundAndTheHudsText) {
    RectTransform::ScreenRect distance{};
    ASSERT_EQ(Run({"--frames", "10", "--screenshot", Shot("main"), kMain},
                  [&](WindowRun& w) {
                      w.beforeFrame = [&](int) { distance = Rect(w, "Distance").screenRect(); };
                  }),
              0)
        << err.str();
    EXPECT_NE(out.str().find("frame time"), std::string::npos);
    Picture shot(Shot("main"));
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    // The player stands on the deck, looking along the train: the deck's brown below, the
    // ground's green either side, the sky's light blue above, each over a good part of the
    // bottom and top strips of the view (which the intro panel leaves clear).
    const auto brown = [](Rgb c) { return c.r > c.g + 0.05f && c.g > c.b + 0.03f && c.r < 0.5f; };
    const auto green = [](Rgb c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; };
    const auto sky = [](Rgb c) { return c.b > 0.75f && c.b > c.r && c.g > c.r; };
    const RectTransform::ScreenRect bottom{{0, 0}, {1280, 120}}, top{{0, 620}, {1280, 100}};
    EXPECT_GT(shot.Count(bottom, brown), 5000);
    EXPECT_GT(shot.Count(bottom, green), 10000);
    EXPECT_GT(shot.Count(top, sky), 60000);
    // The distance label shows its text (white) in its place at the top right.
    EXPECT_GT(distance.min.x, 1000);
    EXPECT_GT(shot.Count(distance, Whitish), 20);
}

TEST_F(WindowTest, AResizedWindowLaysTheHudOutAgain) {
    RectTransform::ScreenRect distance{}, joystick{};
    ASSERT_EQ(Run({"--frames", "12", "--screenshot", Shot("narrow"), kMain},
                  [&](WindowRun& w) {
                      w.beforeFrame = [&](int frame) {
                          if (frame == 4) w.window().SetSize(720, 720);  // square: narrower than authored
                          distance = Rect(w, "Distance").screenRect();
                          joystick = Rect(w, "Joystick").screenRect();
                      };
                  }),
              0)
        << err.str();
    Picture shot(Shot("narrow"));
    ASSERT_EQ(shot.width(), 720);
    // Anchored at the top right, the label keeps its distance from the right edge: it is
    // still on the screen, and its text with it; the joystick keeps to the bottom left.
    EXPECT_LT(distance.min.x + distance.size.x, 720);
    EXPECT_GT(distance.min.x, 450);
    EXPECT_GT(shot.Count(distance, Whitish), 20);
    EXPECT_LT(joystick.min.x, 150);
}

TEST_F(WindowTest, KeysAndTheMouseContinueJumpWalkAndDragAcrossTheView) {
    float startY = 0, highest = 0;
    bool introShownBefore = false, introGoneAfter = false, stickShownAfter = false;
    Vec3 beforeWalk{}, afterWalk{};
    bool sawLookDrag = false;
    float yawBefore = 0, yawAfter = 0;
    ASSERT_EQ(Run({"--frames", "300", kMain},
                  [&](WindowRun& w) {
                      w.beforeFrame = [&](int frame) {
                          engine::Scene& scene = w.engine().scene();
                          Transform& player = scene.FindObjectByName("Player")->transform();
                          GameObject& intro = *scene.FindObjectByName("MainTask", true);
                          GameObject& stick = *scene.FindObjectByName("Joystick", true);
                          if (frame == 20) startY = player.position().y;
                          if (frame == 22) Key(SDL_SCANCODE_SPACE, true);
                          if (frame == 23) Key(SDL_SCANCODE_SPACE, false);
                          if (frame > 22 && frame < 50) highest = std::max(highest, player.position().y);
                          // Continue: the intro panel takes clicks after 3 seconds.
                          if (frame == 200) {
                              introShownBefore = intro.activeInHierarchy();
                              Mouse(w, SDL_MOUSEBUTTONDOWN, Rect(w, "MainTask").ScreenCenter());
                          }
                          if (frame == 201) Mouse(w, SDL_MOUSEBUTTONUP, Rect(w, "MainTask").ScreenCenter());
                          // Walk: press the on-screen stick and push it forward.
                          const Vec2 centre = Rect(w, "Joystick").ScreenCenter();
                          if (frame == 205) {
                              introGoneAfter = !intro.activeInHierarchy();
                              stickShownAfter = stick.activeInHierarchy();
                              beforeWalk = player.localPosition();
                              Mouse(w, SDL_MOUSEBUTTONDOWN, centre);
                          }
                          if (frame == 206) Mouse(w, SDL_MOUSEMOTION, centre + Vec2(0, 200));
                          if (frame == 240) {
                              afterWalk = player.localPosition();
                              Mouse(w, SDL_MOUSEBUTTONUP, centre + Vec2(0, 200));
                          }
                          // Look: a drag on the right half is a finger moving there.
                          if (frame == 250) {
                              yawBefore = player.eulerAngles().y;
                              Mouse(w, SDL_MOUSEBUTTONDOWN, {1000, 500});
                          }
                          if (frame == 262) yawAfter = player.eulerAngles().y;
                          if (frame > 250 && frame < 260) Mouse(w, SDL_MOUSEMOTION, {1000.0f + static_cast<float>(frame - 250) * 10.0f, 500});
                          if (frame == 260) Mouse(w, SDL_MOUSEBUTTONUP, {1090, 500});
                          const InputState& input = w.engine().Service<InputSystem>().state();
                          for (int i = 0; i < input.touchCount(); ++i) {
                              const Touch& t = input.GetTouch(i);
                              if (t.phase == TouchPhase::Moved && t.position.x > 640 && t.deltaPosition.x > 0) sawLookDrag = true;
                          }
                      };
                  }),
              0)
        << err.str();
    EXPECT_GT(highest, startY + 0.2f);  // Space jumped
    EXPECT_TRUE(introShownBefore);
    EXPECT_TRUE(introGoneAfter);        // the click went to the continue button
    EXPECT_TRUE(stickShownAfter);
    EXPECT_GT(afterWalk.z - beforeWalk.z, 0.5f);  // the stick walked the player forward
    EXPECT_NEAR(afterWalk.x, beforeWalk.x, 0.05f);
    EXPECT_TRUE(sawLookDrag);
    EXPECT_GT(yawAfter - yawBefore, 2);  // 90 pixels to the right turn the view right
}

TEST_F(WindowTest, AClickPressesTheButtonUnderThePointerOnly) {
    const std::string scene = Scene("Button", R"({"objects": [
      {"name": "Counter", "id": "counter", "components": [{"type": "PressCounter"}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Continue", "position": [960, 300, 0], "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [400, 120], "anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}},
          {"type": "Image", "fields": {"color": [0.2, 0.5, 0.9, 1]}},
          {"type": "Button", "fields": {"onClickCalls": [{"target": "counter", "component": "PressCounter", "operation": "Pressed"}]}}]},
        {"name": "Label", "position": [960, 300, 0], "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [400, 120], "anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}},
          {"type": "TextLabel", "fields": {"text": "Continue", "color": [1, 1, 1, 1]}}]}]}]})");
    ASSERT_EQ(Run({"--frames", "20", "--size", "800x600", "--screenshot", Shot("button"), scene},
                  [&](WindowRun& w) {
                      w.beforeFrame = [&](int frame) {
                          const Vec2 button = Rect(w, "Continue").ScreenCenter();
                          if (frame == 3) Mouse(w, SDL_MOUSEBUTTONDOWN, button + Vec2(300, 0));  // beside it
                          if (frame == 4) Mouse(w, SDL_MOUSEBUTTONUP, button + Vec2(300, 0));
                          if (frame == 6) Mouse(w, SDL_MOUSEBUTTONDOWN, button);
                          if (frame == 7) Mouse(w, SDL_MOUSEBUTTONUP, button);
                      };
                  }),
              0)
        << err.str();
    EXPECT_EQ(PressCounter::presses, 1);
    Picture shot(Shot("button"));
    const Rgb face = shot.At(400, 600 - 130);
    EXPECT_GT(face.b, 0.8f) << face.r << " " << face.g << " " << face.b;
}

TEST_F(WindowTest, DrawingAFrameAllocatesNothing) {
    long allocations = -1;
    ASSERT_EQ(Run({"--frames", "30", kMain},
                  [&](WindowRun& w) {
                      w.beforeFrame = [&](int frame) {
                          if (frame != 29) return;
                          w.Redraw();  // warm: lists grown, text drawn
                          const long before = alloccount::Allocations();
                          for (int i = 0; i < 10; ++i) w.Redraw();
                          allocations = alloccount::Allocations() - before;
                      };
                  }),
              0)
        << err.str();
    EXPECT_EQ(allocations, 0);
}

TEST_F(WindowTest, AMissingFontSpriteOrSoundGivesOneClearError) {
    // Font: the window cannot show text without it, so the run stops.
    EXPECT_EQ(Run({"--frames", "1", "--font", (folder / "NoSuch.ttf").string(), kMain}), 1);
    EXPECT_EQ(err.str().rfind("train-game: cannot read the font " + (folder / "NoSuch.ttf").string() + ": ", 0), 0u) << err.str();
    EXPECT_EQ(Lines(err.str()), 1);

    // Sound: the scene names a clip that is not there, so it does not load.
    const std::string noisy = Scene("Noisy", R"({"objects": [{"name": "Horn", "components": [
      {"type": "AudioSource", "fields": {"clip": "Horns/Missing"}}]}]})");
    EXPECT_EQ(Run({"--frames", "1", noisy}), 1);
    EXPECT_NE(err.str().find("no audio clip \"Horns/Missing\""), std::string::npos) << err.str();
    EXPECT_EQ(Lines(err.str()), 1);

    // Sprite: one error, however many frames draw it; the image shows its plain colour.
    const std::string pictured = Scene("Pictured", R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}],
      "children": [{"name": "Icon", "position": [960, 540, 0], "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"sprite": "Icons/Missing"}}]}]}]})");
    LogCapture log;
    EXPECT_EQ(Run({"--frames", "5", "--assets", folder.string(), pictured}), 0) << err.str();
    const std::string expected = "sprite \"Icons/Missing\": no file " + (folder / "sprites" / "Icons" / "Missing.png").string();
    EXPECT_EQ(log.Count(expected), 1);
}

TEST_F(WindowTest, ASpriteIsReadFromTheSpriteFolderAndTinted) {
    // A 2 x 2 picture made here: white, so the tint shows.
    fs::create_directories(folder / "sprites" / "Icons");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (folder / "sprites" / "Icons" / "Square.png").c_str()), 0);
    SDL_FreeSurface(s);
    const std::string scene = Scene("Icon", R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}],
      "children": [{"name": "Icon", "position": [960, 540, 0], "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
        {"type": "Image", "fields": {"sprite": "Icons/Square", "color": [1, 0, 0, 1], "fillAmount": 0.5}}]}]}]})");
    LogCapture log;
    ASSERT_EQ(Run({"--frames", "2", "--size", "960x540", "--assets", folder.string(), "--screenshot", Shot("icon"), scene}), 0)
        << err.str();
    EXPECT_EQ(log.Count("sprite"), 0);
    Picture shot(Shot("icon"));
    const Rgb left = shot.At(430, 270), right = shot.At(530, 270);  // filled halfway from the left
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.1f);
    EXPECT_LT(right.r, 0.5f);

    // The same picture in the world, in front of the camera.
    const std::string world = Scene("Sign", R"({"objects": [
      {"name": "Camera", "tag": "MainView", "components": [{"type": "Camera", "fields": {"clearColor": [0, 0, 0, 1]}}]},
      {"name": "Sign", "position": [0, 0, 3], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Icons/Square", "color": [0, 1, 0, 1]}}]}]})");
    ASSERT_EQ(Run({"--frames", "2", "--size", "400x400", "--assets", folder.string(), "--screenshot", Shot("sign"), world}), 0)
        << err.str();
    Picture sign(Shot("sign"));
    EXPECT_GT(sign.At(200, 200).g, 0.9f);
    EXPECT_LT(sign.At(10, 10).g, 0.1f);
}

}  // namespace

namespace {

TEST_F(WindowTest, AnOutlineRingsItsObjectAndHiddenPartsShowOnlyWhereAsked) {
    // A white cube in front of a grey wall; the cube's outline is red and 8 pixels wide.
    const auto scene = [&](const char* mode) {
        return Scene(std::string("Outlined") + mode, std::string(R"({"objects": [
      {"name": "Camera", "tag": "MainView", "components": [{"type": "Camera", "fields": {"clearColor": [0, 0, 0, 1]}}]},
      {"name": "Lighting", "components": [{"type": "SceneLighting", "fields": {"ambientColor": [1, 1, 1], "lightColor": [0, 0, 0]}}]},
      {"name": "Box", "position": [0, 0, 5], "components": [
        {"type": "MeshRenderer", "fields": {"color": [1, 1, 1]}},
        {"type": "Outline", "fields": {"outlineColor": [1, 0, 0, 1], "outlineWidth": 8, "outlineMode": ")") +
                                                   mode + R"("}}]},
      {"name": "Wall", "position": [0, -0.25, 4], "components": [
        {"type": "MeshRenderer", "fields": {"size": [3, 0.5, 0.1], "color": [0.5, 0.5, 0.5]}}]}]})");
    };
    struct Case {
        const char* mode;
        bool ringAbove, ringBehindWall;
    } cases[] = {{"OutlineAll", true, true}, {"OutlineVisible", true, false}, {"OutlineHidden", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(Run({"--frames", "2", "--size", "400x400", "--screenshot", Shot(c.mode), scene(c.mode)}), 0) << err.str();
        Picture shot(Shot(c.mode));
        // The cube is 1 m at 5 m with a 60 degree view: about 70 pixels across, centred.
        const auto red = [](Rgb p) { return p.r > 0.9f && p.g < 0.2f && p.b < 0.2f; };
        EXPECT_FALSE(red(shot.At(200, 200)));  // the cube itself
        EXPECT_EQ(red(shot.At(200, 200 - 43)), c.ringAbove);  // just above its top edge, in the open
        EXPECT_EQ(red(shot.At(200, 200 + 43)), c.ringBehindWall);  // just below it, behind the wall
        EXPECT_FALSE(red(shot.At(200, 200 - 60)));  // beyond the ring
    }
}

}  // namespace
