/*
 * Gives fuzz harnesses a scratch folder, a game set up inside it and a way to report broken
 * properties. Folder and SetUpGame do their work once, through function-local statics, so a
 * harness can call them for every input. Write and SetUpGame both reach the disk through Folder,
 * which redirects the environment first.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "game/GameTypes.h"

namespace fuzz {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps harnesses running side by side out of each other's files.
        const std::filesystem::path f = std::filesystem::temp_directory_path() / ("steam-train-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        setenv("XDG_CONFIG_HOME", (f / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (f / "state").c_str(), 1);
        unsetenv("STEAM_TRAIN_ANALYTICS_KEY");
        return f;
    }();
    return folder;
}

std::filesystem::path Write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncating means a shorter input leaves no tail of the previous one. The stream closes on
    // return, so the caller finds the whole file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

void SetUpGame() {
    static const bool done = [] {
        engine::Log::SetEchoToStderr(false);
        RegisterGameTypes();
        const std::filesystem::path resources = Folder() / "resources";
        std::filesystem::create_directories(resources / "Fuzz");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ASSETS_DIR) / "resources")) {
            const std::filesystem::path link = resources / entry.path().filename();
            // Skips names already present, so the real "Fuzz" folder made above wins over an asset
            // entry of that name.
            if (!std::filesystem::exists(link)) std::filesystem::create_directory_symlink(entry.path(), link);
        }
        engine::Resources::SetRoot(resources.string());
        // Gone when the run ends (the links inside point at the project's files, which stay).
        // Registered once the folder is made, so that it runs while the folder's name lives.
        std::atexit([] {
            std::error_code ec;
            // The error_code form does not throw on a failed removal; an exception leaving an exit
            // handler would terminate the process.
            std::filesystem::remove_all(Folder(), ec);
        });
        return true;
    }();
    (void)done;
}

void StartGame(engine::Engine& game) {
    game.SetFrameDelta(1.0f / 30.0f);
    StartGameServices(game, ASSETS_DIR);
}

// Aborts instead of throwing, so no catch block in a harness can swallow the failure.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
