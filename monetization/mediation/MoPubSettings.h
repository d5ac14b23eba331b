#pragma once
// MoPubSettings: the plain snapshot the mediation bridge starts the SDK with: the configured formats (shared
// ModuleInfo entries), the banner settings, the test-mode flag, the selected networks and the consent-dialog flag.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "monetization/mediation/MoPubBannerSettings.h"
#include "monetization/mediation/ModuleInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Modules::MoPub {

class MoPubSettings {
public:
    using ModuleInfoList = std::vector<std::shared_ptr<ModuleInfo>>;
    using AdapterList = std::vector<std::shared_ptr<MoPubAdapter>>;

    ModuleInfoList ModuleInfos;
    std::shared_ptr<MoPubBannerSettings> BannerSettings = std::make_shared<MoPubBannerSettings>();
    bool IsTestModeActive = false;
    AdapterList Adapters;
    bool IsNeedShowUserConsentDialog = false;

    MoPubSettings() = default;
    MoPubSettings(ModuleInfoList moduleInfos, std::shared_ptr<MoPubBannerSettings> bannerSettings,
                  bool isTestModeActive, AdapterList adapters);

    // The custom adapters among Adapters, in order.
    AdapterList CustomAdapters() const;
    // The entries' formats, in entry order.
    std::vector<General::Abstraction::AdModule> GetModules() const;
    // The bitwise OR of those formats (0 for no entries).
    std::int32_t GetAllSelectedModules() const;
    // The entries' ad unit ids, in entry order.
    std::vector<std::string> GetModuleIds() const;
    // The configuration class names of the custom adapters, in order.
    std::vector<std::string> GetCustomAdaptersNames() const;
};

} // namespace Modules::MoPub
