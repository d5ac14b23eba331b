#include "bridge/gpgs/QxGPGSSettings.h"

#include "engine/assets/DataAssetRegistry.h"

#include <sstream>

BRINDLE_DATA_ASSET(QxGPGSSettings);

std::string QxGPGSSettings::AppId() {
    return Instance()->appId;
}

std::string QxGPGSSettings::WebClientId() {
    return Instance()->webClientId;
}

AndroidBuildSettings QxGPGSSettings::AndroidSettings() {
    return Instance()->androidSettings;
}

void QxGPGSSettings::SetAndroidSettings(const AndroidBuildSettings& value) {
    Instance()->androidSettings = value;
}

std::vector<std::string> QxGPGSSettings::DependenciesGradleElements() {
    std::vector<std::string> lines;
    std::istringstream text(DEPENDENCIES_GRADLE_ELEMENTS);
    std::string line;
    while (std::getline(text, line, '\t')) {
        lines.push_back(line);
    }
    return lines;
}
