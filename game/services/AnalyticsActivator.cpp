/*
 * Splits activation in two: Register only queues Activate as a hook, and the settings and API key
 * are read when that hook runs. Both must therefore be in place by then, not when Register is
 * called.
 */
#include "game/services/AnalyticsActivator.h"

#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/AnalyticsConfig.h"
#include "engine/analytics/AnalyticsSettings.h"
#include "engine/core/StartupHooks.h"
#include "game/services/ServiceSetup.h"

void AnalyticsActivator::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::RegisterStartupHook([] { Activate(); });
}

void AnalyticsActivator::Activate() {
    const engine::AnalyticsSettings settings =
        engine::AnalyticsSettings::ForApplication(kUserFolderName, std::string(kAnalyticsKeyVariable));
    engine::AnalyticsConfig config(settings.ReadApiKey());
    config.SetFirstActivationAsUpdate(false);
    engine::Analytics::Activate(config, settings.sinkFile);
}
