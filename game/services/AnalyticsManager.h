#pragma once
#include <string_view>

// The game's one road to the analytics service.
class AnalyticsManager {
public:
    // Logs the event, then reports it once, without parameters.
    static void ReportEvent(std::string_view eventName);
};
