/*
 * Builds the settings snapshot and derives from its two lists the arrays and the format mask that
 * QxMoPubManager::Initialize needs. GetModules and GetModuleIds walk ModuleInfos in the same
 * order, so index i of both results describes one entry.
 */
#include "monetization/mediation/MoPubSettings.h"

#include <utility>

namespace Modules::MoPub {

MoPubSettings::MoPubSettings(ModuleInfoList moduleInfos, std::shared_ptr<MoPubBannerSettings> bannerSettings,
                             bool isTestModeActive, AdapterList adapters)
    : ModuleInfos(std::move(moduleInfos)), BannerSettings(std::move(bannerSettings)),
      IsTestModeActive(isTestModeActive), Adapters(std::move(adapters)) {
    // QxMoPubManager::Initialize dereferences BannerSettings without a check, so a null argument
    // becomes the default banner here.
    if (BannerSettings == nullptr) {
        BannerSettings = std::make_shared<MoPubBannerSettings>();
    }
}

MoPubSettings::AdapterList MoPubSettings::CustomAdapters() const {
    AdapterList custom;
    for (const auto& adapter : Adapters) {
        // Null adapters are dropped here, which lets GetCustomAdaptersNames dereference each
        // element.
        if (adapter != nullptr && adapter->IsCustomAdapter()) {
            custom.push_back(adapter);
        }
    }
    return custom;
}

std::vector<General::Abstraction::AdModule> MoPubSettings::GetModules() const {
    std::vector<General::Abstraction::AdModule> modules;
    modules.reserve(ModuleInfos.size());
    for (const auto& info : ModuleInfos) {
        modules.push_back(info->module);
    }
    return modules;
}

std::int32_t MoPubSettings::GetAllSelectedModules() const {
    std::int32_t selected = 0;
    for (const auto& info : ModuleInfos) {
        // Formats combine as bits: entries valued 1 and 4 would give 5, and a repeated format
        // changes nothing.
        selected |= static_cast<std::int32_t>(info->module);
    }
    return selected;
}

std::vector<std::string> MoPubSettings::GetModuleIds() const {
    std::vector<std::string> ids;
    ids.reserve(ModuleInfos.size());
    for (const auto& info : ModuleInfos) {
        ids.push_back(info->moduleId);
    }
    return ids;
}

std::vector<std::string> MoPubSettings::GetCustomAdaptersNames() const {
    std::vector<std::string> names;
    for (const auto& adapter : CustomAdapters()) {
        names.push_back(adapter->GetAdapterConfigurationClassName());
    }
    return names;
}

} // namespace Modules::MoPub
