/*
 * Reads the attribution SDK's settings from the one shared asset instance and hands them out as
 * copies. The manager takes its start values from GetAppsFlyerSettings and its report addresses
 * from the two endpoint getters.
 */
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"

#include "bridge/GradleBuldSettings.h"
#include "engine/assets/DataAssetRegistry.h"

namespace Modules::AppsFlyer {

BRINDLE_DATA_ASSET(QxAppsFlyerSettings);

std::string QxAppsFlyerSettings::AppID() {
    return Instance()->appID;
}

std::string QxAppsFlyerSettings::DevKey() {
    return Instance()->devKey;
}

std::string QxAppsFlyerSettings::ImpressionEndpoint() {
    return Instance()->impressionEndpoint;
}

std::string QxAppsFlyerSettings::ClickEndpoint() {
    return Instance()->clickEndpoint;
}

std::string QxAppsFlyerSettings::MaskedDevKey() {
    std::string key = DevKey();
    const std::size_t shown = key.size() < 4 ? key.size() : 4;
    // With an eight-character key, shown is 4 and indexes 0 to 3 are overwritten: "abcdef12"
    // becomes "****ef12".
    for (std::size_t i = 0; i + shown < key.size(); ++i) {
        key[i] = '*';
    }
    return key;
}

AndroidBuildSettings QxAppsFlyerSettings::AndroidSettings() {
    return Instance()->androidSettings;
}

void QxAppsFlyerSettings::SetAndroidSettings(const AndroidBuildSettings& value) {
    // Changes the shared instance, so later AndroidSettings calls see the new value.
    Instance()->androidSettings = value;
}

std::vector<std::string> QxAppsFlyerSettings::DependenciesGradleElements() {
    return GradleBuldSettings::SplitGradleElements(DEPENDENCIES_GRADLE_ELEMENTS);
}

AppsFlyerSettings QxAppsFlyerSettings::GetAppsFlyerSettings(std::optional<bool> isDebug) {
    return AppsFlyerSettings(AppID(), DevKey(), isDebug);
}

} // namespace Modules::AppsFlyer
