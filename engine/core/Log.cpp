/*
 * Writes each line to stderr while echo is on, then hands it to the listeners in id order; one
 * function-local static holds the state for every caller. LogCapture is a listener that registers
 * when constructed and leaves when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // A string_view need not end in a null byte, so its length goes in as the precision of %.*s.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    // Without listeners the message is not copied into a string.
    if (s.listeners.empty()) return;
    LogEntry entry{level, std::string(message)};
    for (auto& [id, listener] : s.listeners) listener(entry);
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}
void Log::RemoveListener(int id) { State().listeners.erase(id); }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

// The listener captures this, so a capture must stay at one address and unregister before entries_
// is gone.
LogCapture::LogCapture() : id_(Log::AddListener([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
