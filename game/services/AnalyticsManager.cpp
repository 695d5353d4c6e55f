#include "game/services/AnalyticsManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"

void AnalyticsManager::ReportEvent(const std::string& eventName) {
    engine::Log::Info("[AnalyticsManager][ReportEvent] Event " + eventName + " reported");
    engine::Analytics::ReportEvent(eventName);
}
