/*
 * Appends named events to a local file as JSON lines, with one process-wide State shared by the
 * static methods. Activate stores the configuration and decides whether reporting is on, without
 * touching the file. ReportEvent checks for activation, reporting, a name and an open sink in that
 * order, then builds the record and flushes it. The file is opened by the first event that gets
 * that far, and a failure to open or write it stops recording until Shutdown resets the state.
 * There is no locking, so callers have to keep the calls from overlapping.
 */
#include "engine/analytics/Analytics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    std::optional<AnalyticsConfig> config;
    // Separate from config: with a missing or malformed key the analytics are activated but not
    // reporting.
    bool reporting = false;
    std::filesystem::path sinkFile;
    std::ofstream sink;
    bool sinkFailed = false;
    bool warnedEarlyEvent = false;
    // Incremented before use, so the first record carries 1. Shutdown restarts it, while the file
    // keeps its earlier records.
    unsigned long long sequence = 0;
    std::string line;  // the record being written
};

State& TheState() {
    static State state;
    return state;
}

// UTC with milliseconds, e.g. 2024-05-01T12:00:00.123Z, into `text`. The time of an
// event record only; nothing in the game reads it.
std::string_view UtcNow(char (&text)[40]) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Milliseconds since the epoch modulo 1000 leave the part below a second: 1714564800123 gives
    // 123.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    const int m = std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    // The view points into the caller's buffer and lives only as long as that does. A negative
    // snprintf result counts as no characters.
    return {text, n + static_cast<std::size_t>(std::max(m, 0))};
}

// The length of the well-formed UTF-8 sequence that starts `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
    // Plain char may be signed; without the cast a byte such as 0xC3 could compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so `text` must not be empty.
    const unsigned char lead = byte(0);
    std::size_t length;
    char32_t code;
    // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 * 64 + 0x29 = 233, which
        // is U+00E9.
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // E0 80 80 would decode to 0 in three bytes, which is overlong; ED A0 80 gives 0xD800, a
    // surrogate.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// `text` as a JSON string: quoted, escaped, and a byte that is not UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text.substr(i));
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // Skips one byte only, so what follows is judged afresh: C3 41 becomes U+FFFD and
                // then "A".
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            // A newline, 0x0A, becomes six characters ending in 000a, so a name can never split a
            // record over two lines.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

void SinkFailed(State& s, const std::string& what) {
    // The flag stays set, so OpenSink refuses later events silently and the warning is not
    // repeated.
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
    // The error code keeps a failure from throwing; a folder that could not be made shows up when
    // the file fails to open.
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
    // Stored before the key is checked, so even a rejected key uses up the activation.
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
    s.line.reserve(256);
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
    // Silent, since Activate has already logged the reason.
    if (!s.reporting) return;
    if (name.empty()) {
        Log::Warning("Analytics: an event without a name is dropped");
        return;
    }
    if (!OpenSink(s)) return;
    // One line, written into the same buffer each time: an event in a frame allocates nothing.
    std::string& line = s.line;
    line.clear();
    line += "{\"event\":";
    AppendJsonString(line, name);
    char number[24];
    // The largest 64-bit value has 20 digits, which fits with its terminator.
    std::snprintf(number, sizeof number, "%llu", ++s.sequence);
    line += ",\"sequence\":";
    line += number;
    char time[40];
    line += ",\"time\":\"";
    line += UtcNow(time);
    line += "\"}\n";
    s.sink.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Hands each record to the system at once and brings a write error into the stream state
    // tested next.
    s.sink.flush();
    if (!s.sink) SinkFailed(s, "cannot be written");
}

bool Analytics::IsActivated() { return TheState().config.has_value(); }
bool Analytics::IsReporting() { return TheState().reporting; }

const AnalyticsConfig* Analytics::ActiveConfig() {
    const State& s = TheState();
    // Points into the shared state, so the pointer must not be used after Shutdown.
    return s.config ? &*s.config : nullptr;
}

void Analytics::Shutdown() {
    State& s = TheState();
    if (s.sink.is_open()) s.sink.close();
    // Also clears the failure and warning flags, so a new activation can open its file and warn
    // again.
    s = State{};
}

}  // namespace engine
