/*
 * Static accessors over the one shared settings asset, plus its Gradle dependency lines as a list.
 */
#include "bridge/gpgs/QxGPGSSettings.h"

#include "bridge/AndroidSettingUtils.h"
#include "engine/assets/DataAssetRegistry.h"

BRINDLE_DATA_ASSET(QxGPGSSettings);

std::string QxGPGSSettings::AppId() {
    return Instance()->appId;
}

std::string QxGPGSSettings::WebClientId() {
    return Instance()->webClientId;
}

// Returns a copy, so edits to it reach the shared instance only through SetAndroidSettings.
AndroidBuildSettings QxGPGSSettings::AndroidSettings() {
    return Instance()->androidSettings;
}

void QxGPGSSettings::SetAndroidSettings(const AndroidBuildSettings& value) {
    Instance()->androidSettings = value;
}

std::vector<std::string> QxGPGSSettings::DependenciesGradleElements() {
    return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
}
