/*
 * Builds the log line in a fixed buffer or, for a long name, in a string, then passes the name on
 * unchanged.
 */
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"

void AnalyticsManager::ReportEvent(std::string_view eventName) {
    constexpr std::string_view kBefore = "[AnalyticsManager][ReportEvent] Event ";
    constexpr std::string_view kAfter = " reported";
    // The line is put together on the stack: an event reported in a frame allocates nothing.
    char line[128];
    // The fixed parts take 38 and 9 characters, so a name of up to 81 fits. No room is kept for a
    // terminator because the view carries its length.
    if (kBefore.size() + eventName.size() + kAfter.size() <= sizeof line) {
        char* end = std::copy(kBefore.begin(), kBefore.end(), line);
        end = std::copy(eventName.begin(), eventName.end(), end);
        end = std::copy(kAfter.begin(), kAfter.end(), end);
        engine::Log::Info(std::string_view(line, static_cast<std::size_t>(end - line)));
    } else {
        engine::Log::Info(std::string(kBefore) + std::string(eventName) + std::string(kAfter));
    }
    engine::Analytics::ReportEvent(eventName);
}
