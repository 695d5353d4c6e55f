#include "engine/analytics/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    std::optional<AnalyticsConfig> config;
    bool reporting = false;
    std::filesystem::path sinkFile;
    std::ofstream sink;
    bool sinkFailed = false;
    bool warnedEarlyEvent = false;
    unsigned long long sequence = 0;
};

State& TheState() {
    static State state;
    return state;
}

// UTC with milliseconds, e.g. 2024-05-01T12:00:00.123Z. The time of an event
// record only; nothing in the game reads it.
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

void SinkFailed(State& s, const std::string& what) {
    s.sinkFailed = true;
    if (s.sink.is_open()) s.sink.close();
    Log::Warning("Analytics: event file \"" + s.sinkFile.string() + "\" " + what + "; events are not recorded");
}

bool OpenSink(State& s) {
    if (s.sinkFailed) return false;
    if (s.sink.is_open()) return true;
    if (s.sinkFile.empty()) {
        s.sinkFailed = true;
        Log::Warning("Analytics: no event file is set; events are not recorded");
        return false;
    }
    std::error_code ec;
    if (s.sinkFile.has_parent_path()) std::filesystem::create_directories(s.sinkFile.parent_path(), ec);
    s.sink.open(s.sinkFile, std::ios::binary | std::ios::app);
    if (!s.sink) {
        SinkFailed(s, "cannot be opened");
        return false;
    }
    return true;
}
}  // namespace

void Analytics::Activate(const AnalyticsConfig& config, const std::filesystem::path& sinkFile) {
    State& s = TheState();
    if (s.config) {
        Log::Warning("Analytics: already activated; a second activation is ignored");
        return;
    }
    s.config = config;
    s.sinkFile = sinkFile;
    if (config.apiKey().empty()) {
        Log::Warning("Analytics: no API key is configured; events are not reported");
        return;
    }
    if (!AnalyticsConfig::IsWellFormedKey(config.apiKey())) {
        Log::Warning("Analytics: the configured API key is not a 36-character lowercase UUID; events are not reported");
        return;
    }
    s.reporting = true;
    const std::optional<bool> asUpdate = config.firstActivationAsUpdate();
    Log::Info(std::string("Analytics: activated (first activation as update: ") +
              (asUpdate ? (*asUpdate ? "true" : "false") : "default") + ")");
}

void Analytics::ReportEvent(std::string_view name) {
    State& s = TheState();
    if (!s.config) {
        if (!s.warnedEarlyEvent)
            Log::Warning("Analytics: events reported before activation are dropped (first: \"" + std::string(name) +
                         "\")");
        s.warnedEarlyEvent = true;
        return;
    }
    if (!s.reporting) return;
    if (name.empty()) {
        Log::Warning("Analytics: an event without a name is dropped");
        return;
    }
    if (!OpenSink(s)) return;
    nlohmann::json record = {{"event", std::string(name)}, {"sequence", ++s.sequence}, {"time", UtcNow()}};
    s.sink << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    s.sink.flush();
    if (!s.sink) SinkFailed(s, "cannot be written");
}

bool Analytics::IsActivated() { return TheState().config.has_value(); }
bool Analytics::IsReporting() { return TheState().reporting; }

const AnalyticsConfig* Analytics::ActiveConfig() {
    const State& s = TheState();
    return s.config ? &*s.config : nullptr;
}

void Analytics::Shutdown() {
    State& s = TheState();
    if (s.sink.is_open()) s.sink.close();
    s = State{};
}

}  // namespace engine
