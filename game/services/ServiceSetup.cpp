/*
 * Sets up localization at once but only queues analytics, so it must run before the start-up hooks
 * do.
 */
#include "game/services/ServiceSetup.h"

#include "engine/loc/LanguageSettings.h"
#include "engine/loc/Localization.h"
#include "game/services/AnalyticsActivator.h"

void InitializeServices(const std::filesystem::path& assetsFolder) {
    engine::Localization::Initialize(assetsFolder / "lang", engine::LanguageSettings::UserFile(kUserFolderName));
    AnalyticsActivator::Register();
}
