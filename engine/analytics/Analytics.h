#pragma once
#include <filesystem>
#include <string_view>

#include "engine/analytics/AnalyticsConfig.h"

namespace engine {

// Stand-in for a mobile analytics SDK. Activation happens once per process;
// reported events are appended to a local file, one JSON object per line
// ({"event": name, "sequence": n, "time": UTC}). The API key is checked and kept
// in memory only: it never reaches the log or the file.
class Analytics {
public:
    // Activates with `config`, sending events to `sinkFile`. Only the first call
    // of a process counts; later ones are ignored with a warning. A missing or
    // malformed key leaves reporting off, with one warning.
    static void Activate(const AnalyticsConfig& config, const std::filesystem::path& sinkFile);

    // Reports an event without parameters. Dropped while reporting is off; an
    // event reported before activation is dropped with a warning (once).
    static void ReportEvent(std::string_view name);

    static bool IsActivated();
    static bool IsReporting();
    // The configuration of the activation, or null before it.
    static const AnalyticsConfig* ActiveConfig();

    // Closes the event file and forgets the activation, so that a new one can
    // start (process exit, tests).
    static void Shutdown();
};

}  // namespace engine
