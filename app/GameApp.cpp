/*
 * Turns the command line into a run of one scene and yields the exit code. Run has Parse fill an
 * Options value, answers bad arguments with the usage text, and hands the rest to Play. Play sets
 * up the engine, loads the scene, lets either a window or the engine itself advance the frames,
 * and prints a summary. The helpers in the unnamed namespace read an option's value and move the
 * caller's index onto it, so that the loop in Parse carries on with the next option.
 */
#include "app/GameApp.h"

#include "app/HudEcho.h"
#include "app/RunScript.h"
#include "app/SceneDigest.h"
#include "app/WindowRun.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Template.h"
#include "game/GameTypes.h"

namespace {

constexpr const char* kName = "train-game";

// 0.25, 10000000: as written, without exponents or trailing zeros.
template <class T>
std::string Show(T value) {
    std::ostringstream text;
    // Only whole values get fixed notation without decimals. With the stream's default six
    // significant digits a float of 1000000 would come out as 1e+06, while 0.25 is already printed
    // as written.
    if (static_cast<double>(value) == std::floor(static_cast<double>(value)))
        text << std::fixed << std::setprecision(0);
    text << value;
    return text.str();
}

// On entry i stands at the option, on return at its value. Both limits are inclusive, and the
// exception text names the option, so the caller can show it to the user as it is.
template <class T>
T Number(const std::vector<std::string>& args, size_t& i, T min, T max) {
    // Bound to the element, not to the index, so it still names the option after i has moved on to
    // the value.
    const std::string& option = args[i];
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    const std::string& text = args[++i];
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be compared too:
    // "12abc" gives 12 without an error code and is refused only by that test. For a float it also
    // accepts "inf" and "nan", which isfinite turns away. Leading blanks and a plus sign are not
    // skipped, so " 5" and "+5" are refused.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)) ||
        !(value >= min && value <= max))
        throw std::invalid_argument(option + " takes a number from " + Show(min) + " to " + Show(max) + ", not \"" + text + "\"");
    return value;
}

// A seed is any 32-bit unsigned number, 0 included; a larger one would be cut silently.
std::uint32_t Seed(const std::vector<std::string>& args, size_t& i) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    const std::string& text = args[++i];
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For an unsigned type a minus sign is no match at all and 4294967296 is reported as out of
    // range, so the error code covers both ends and no range test is needed.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + " takes a number from 0 to 4294967295, not \"" + text + "\"");
    return value;
}

// "1280x720": both sides positive and at most 16384.
void Size(const std::vector<std::string>& args, size_t& i, int& width, int& height) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    const std::string& text = args[++i];
    const size_t x = text.find('x');
    // Writes the caller's variable before checking the range, so width or height may hold a
    // refused number when Size throws. An empty part, as in "x720", has no digits and fails.
    const auto side = [&](std::string_view part, int& out) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out > 0 && out <= 16384;
    };
    // The search result is tested first because npos + 1 is 0: without that test "1280" would pass
    // as both width and height. Splitting at the first x leaves a later one in the second part,
    // where it cuts the number short, so "1280x720x2" is refused.
    if (x == std::string::npos || !side(std::string_view(text).substr(0, x), width) ||
        !side(std::string_view(text).substr(x + 1), height))
        throw std::invalid_argument(option + " takes WIDTHxHEIGHT in pixels, not \"" + text + "\"");
}

// Takes the next argument as it stands, whatever it begins with. The text in what completes the
// error message, as in "--font needs a file".
std::string Value(const std::vector<std::string>& args, size_t& i, const char* what) {
    if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs " + what);
    return args[++i];
}

}  // namespace

std::string GameApp::Usage() {
    return std::string("usage: ") + kName +
           " [--headless] [--frames N | --seconds S] [--step SECONDS] [--assets DIR] [--seed N] [--script FILE]\n"
           "       [--digest] [--size WxH] [--screenshot FILE] [--font FILE] [--mute] [--help] SCENE.json\n"
           "Loads a scene file and plays it. With a display it opens a window and plays until the\n"
           "window is closed (or the asked frames or seconds are played); without one, or with\n"
           "--headless, it plays without a window at a fixed time step, printing what the HUD shows\n"
           "as it changes, once a second at most.\n"
           "In the window: WASD or arrows walk, Space jumps, E interacts, R reloads, Tab settings;\n"
           "drag with the left mouse button on the right half to look around, click the on-screen\n"
           "buttons; F11 full screen, F3 frame time, F2 debug lines.\n"
           "  --headless        run without a window\n"
           "  --frames N        play N frames (headless default: 1; at most 10000000)\n"
           "  --seconds S       play until S seconds of unscaled time have passed (at most 10000000 frames)\n"
           "  --step SECONDS    length of one frame, from 0.001 to 0.25 (default: 1/60; a window\n"
           "                    without it runs on the clock, unless frames, seconds or a\n"
           "                    screenshot are asked)\n"
           "  --assets DIR      the assets folder, whose resources/ holds the templates\n"
           "                    (default: the folder above the scene's folder)\n"
           "  --script FILE     timed key presses, clicks and calls to play (see app/RunScript.h)\n"
           "  --seed N          seed of the random source, so that a run repeats exactly\n"
           "  --digest          at the end, print a digest of the scene's stored state: two runs\n"
           "                    with the same seed and script print the same digest\n"
           "  --size WxH        window size in pixels (default: 1280x720)\n"
           "  --screenshot FILE write a PNG of the window's last frame\n"
           "  --font FILE       TrueType font for text (default: DejaVu Sans)\n"
           "  --mute            play no sound\n"
           "  --help            show this text\n";
}

// Goes through the arguments once, so an option given twice keeps its last value, while a second
// scene name is an error. Rules that involve two options are checked after the loop, because
// options may come in any order.
GameApp::Options GameApp::Parse(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            Size(args, i, o.width, o.height);
        } else if (a == "--screenshot") {
            o.screenshot = Value(args, i, "a file");
        } else if (a == "--font") {
            o.font = Value(args, i, "a file");
        } else if (a == "--mute") {
            o.sound = false;
        } else if (a == "--frames") {
            o.frames = Number<int>(args, i, 1, kMaxFrames);
        } else if (a == "--seconds") {
            o.seconds = Number<float>(args, i, 0.001f, kMaxSeconds);
        } else if (a == "--step") {
            o.step = Number<float>(args, i, kMinStep, kMaxStep);
            o.stepGiven = true;
        } else if (a == "--digest") {
            o.digest = true;
        } else if (a == "--script") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--script needs a file");
            o.script = args[++i];
        } else if (a == "--seed") {
            o.seed = Seed(args, i);
        } else if (a == "--assets") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--assets needs a folder");
            o.assets = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            // The size test above leaves a lone "-" out of this branch, so it counts as a scene
            // name.
            throw std::invalid_argument("unknown option " + a);
        } else if (!o.scene.empty()) {
            throw std::invalid_argument("one scene file only, not also " + a);
        } else {
            o.scene = a;
        }
    }
    // Help skips the checks below, so it needs no scene. An argument that the loop itself refuses
    // still throws, even with --help beside it.
    if (o.help) return o;
    if (o.scene.empty()) throw std::invalid_argument("no scene file given");
    if (o.frames && o.seconds) throw std::invalid_argument("--frames and --seconds cannot be used together");
    // Seconds divided by step is the number of frames: 1000000 s at 0.25 is 4000000 and passes, at
    // 1/60 it is about 60000000 and is refused. The extra half frame absorbs float rounding: 0.01
    // is stored slightly too small, so 100000 s at that step comes to about 10000000.22 frames and
    // must still pass.
    if (o.seconds && static_cast<double>(*o.seconds) / static_cast<double>(o.step) > kMaxFrames + 0.5)
        throw std::invalid_argument("--seconds " + Show(*o.seconds) + " at --step " + Show(o.step) + " plays more than " +
                                    Show(kMaxFrames) + " frames");
    if (o.headless && !o.screenshot.empty()) throw std::invalid_argument("--screenshot needs a window, not --headless");
    return o;
}

int GameApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Run(args, out, err, {});
}

// Only Parse is inside the try. Its std::invalid_argument means wrong usage and gives 2, whereas
// an exception thrown while setting up or playing is caught in Play and gives 1.
int GameApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const WindowHook& onWindow) {
    Options options;
    try {
        options = Parse(args);
    } catch (const std::invalid_argument& e) {
        err << kName << ": " << e.what() << "\n" << Usage();
        return 2;
    }
    if (options.help) {
        out << Usage();
        return 0;
    }
    return Play(options, out, err, onWindow);
}

WindowRun::Settings GameApp::WindowSettings(const Options& options, const std::filesystem::path& assets) {
    WindowRun::Settings w;
    w.width = options.width;
    w.height = options.height;
    w.font = options.font;
    w.sprites = (assets / "sprites").string();
    w.frames = options.frames;
    // A screenshot shows the last frame, so a run without a given length needs one: it is cut to a
    // single frame. With --frames or --seconds that length stands.
    if (!options.screenshot.empty() && !options.frames && !options.seconds) w.frames = 1;
    w.seconds = options.seconds;
    w.screenshot = options.screenshot;
    w.sound = options.sound;
    // A run of given length repeats exactly: it keeps the fixed step.
    if (options.stepGiven || options.frames || options.seconds || !options.screenshot.empty()) w.fixedStep = options.step;
    return w;
}

int GameApp::Play(const Options& options, std::ostream& out, std::ostream& err, const WindowHook& onWindow) {
    const std::filesystem::path scene(options.scene);
    // Two levels up from the scene file: "assets/scenes/level.json" gives "assets".
    const std::filesystem::path assets = options.assets.empty() ? scene.parent_path().parent_path() : std::filesystem::path(options.assets);
    // Lives outside the try, as does the seed, because the summary and the digest after it still
    // read the clock, the scene and the seed.
    engine::Engine game;
    std::uint32_t seed = 0;
    // Whatever fails, from setting up to the last frame, ends the run with its message and 1.
    try {
        // Read first, so that a scene that cannot be read is the only line, not whatever a
        // guessed assets folder lacks.
        engine::SceneLoader::ParseFile(options.scene);
        RegisterGameTypes();
        engine::Resources::SetRoot((assets / "resources").string());
        game.SetFrameDelta(options.step);
        // Tests whether a seed was given, not its value, as 0 is a seed too. A drawn seed is kept
        // for the summary, so that the run can be repeated with --seed.
        seed = options.seed ? *options.seed : std::random_device{}();
        // Comes before the services and the startup hooks, so that whatever they draw from this
        // source already follows the seed.
        engine::Random::InitState(seed);
        StartGameServices(game, assets);
        engine::RunStartupHooks();
        // Registered by the file's name, so that a reload by name reads the file again.
        const std::string name = scene.stem().string();
        const std::string path = options.scene;
        game.RegisterScene(name, [path](engine::Scene& s) { engine::SceneLoader::LoadFile(s, path); });
        // Read throws on a faulty script, which ends the run here with 1, before a window is
        // opened or the scene is loaded.
        if (!options.script.empty()) game.Service<RunScript>().SetSteps(RunScript::Read(options.script));
        // Declared after the engine and inside the try, so the window is destroyed while the
        // engine it was opened on still exists, also when an exception leaves the block.
        std::unique_ptr<WindowRun> window;
        if (!options.headless) {
            std::string why;
            window = WindowRun::Open(game, WindowSettings(options, assets), why);
            // A missing display is no error: the run goes on along the same path as --headless,
            // and only this line tells the difference.
            if (!window) out << kName << ": no display (" << why << "), playing without a window\n";
        }
        // HudEcho prints nothing until it has an output, so a run with a window never echoes. It
        // is set before the scene loads, ahead of the first frame.
        if (!window) game.Service<HudEcho>().SetOutput(&out);
        game.LoadScene(name);
        if (window) {
            // The shorter Run passes an empty hook, and calling an empty std::function would
            // throw.
            if (onWindow) onWindow(*window);
            window->Play();
            if (window->framesPlayed() > 0)
                out << kName << ": frame time " << std::fixed << std::setprecision(2) << window->averageFrameMs()
                    << " ms on average, " << window->worstFrameMs() << " ms at most, at " << window->window().width()
                    << "x" << window->window().height() << "\n";
        } else if (options.seconds) {
            // Parse lets at most one of seconds and frames through, so testing seconds first never
            // hides a frame count.
            game.RunFor(*options.seconds);
        } else {
            game.RunFrames(options.frames.value_or(1));
        }
    } catch (const std::exception& e) {
        err << kName << ": " << e.what() << "\n";
        return 1;
    }
    const engine::Clock& clock = game.clock();
    out << kName << ": played " << clock.frameCount << " frames, " << std::fixed << std::setprecision(2) << clock.time
        << " s of game time, seed " << seed << "\n";
    if (options.digest) out << kName << ": scene digest " << SceneDigest::Text(SceneDigest::Of(game.scene())) << "\n";
    return 0;
}
