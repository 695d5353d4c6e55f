// The analytics key file: read; no message may quote any of its text that could be the
// key (a run of eight or more hexadecimal digits and hyphens).
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsSettings.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {
bool KeyCharacter(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-'; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    engine::AnalyticsSettings settings;
    settings.keyFile = fuzz::Write("config/analytics.json", data, size);
    engine::LogCapture log;
    settings.ReadApiKey();

    std::vector<std::string> secrets;
    for (std::size_t i = 0; i < size;) {
        std::size_t j = i;
        while (j < size && KeyCharacter(data[j])) ++j;
        if (j - i >= 8) secrets.emplace_back(reinterpret_cast<const char*>(data + i), j - i);
        i = j == i ? i + 1 : j;
    }
    const std::string path = settings.keyFile.string();
    for (const engine::LogEntry& entry : log.Entries()) {
        std::string message = entry.message;
        if (const std::size_t at = message.find(path); at != std::string::npos) message.erase(at, path.size());
        for (const std::string& secret : secrets) fuzz::Require(message.find(secret) == std::string::npos, "no message quotes the key file");
    }
    return 0;
}
