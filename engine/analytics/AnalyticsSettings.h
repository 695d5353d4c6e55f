#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where an application's analytics setup comes from: the API key from an
// environment variable or a key file, and the local file that receives the
// reported events. The key is never part of the code.
class AnalyticsSettings {
public:
    // Key: the variable `keyVariable`, else "apiKey" in
    // $XDG_CONFIG_HOME/<appFolder>/analytics.json (~/.config when unset).
    // Events: $XDG_STATE_HOME/<appFolder>/analytics-events.jsonl (~/.local/state when unset).
    static AnalyticsSettings ForApplication(std::string_view appFolder, std::string keyVariable);

    // The configured key without surrounding blanks; empty when none is set.
    // A bad key file is logged as an error naming the file, never showing its content.
    std::string ReadApiKey() const;

    std::string keyVariable;
    std::filesystem::path keyFile;
    std::filesystem::path sinkFile;
};

}  // namespace engine
