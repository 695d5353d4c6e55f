#pragma once
#include <filesystem>
#include <string_view>

// The game's folder under the user's configuration and state folders.
inline constexpr std::string_view kUserFolderName = "steam-train";
// The environment variable that may hold the analytics API key (the other
// place is "apiKey" in analytics.json in the game's configuration folder).
inline constexpr std::string_view kAnalyticsKeyVariable = "STEAM_TRAIN_ANALYTICS_KEY";

// Start-up of the game's services, for the app before its first scene: loads
// the language tables of <assetsFolder>/lang with the remembered language and
// registers the analytics activation.
void InitializeServices(const std::filesystem::path& assetsFolder);
