#pragma once
// QxMoPubSettings: the mediation SDK's settings asset (resource "QxMoPubSettings", one shared instance through
// AssetSingleton): the configured formats with their ad unit ids, the banner settings, the test-mode flag, the
// build-settings block, the selected networks and one settings object per network, in this order: AdColony,
// AdMob, Applovin, Chartboost, Facebook, IronSource, Mintegral, EngineAds, Vungle, TikTok. That order is the order
// of every list made from them and of the members of the adapters configuration.
//
// The networks' keys are settings of the content (and of the remote values): nothing in the code holds one, and
// nothing logs one.
//
// Remote keys (SetAbTestKeysData): the selected networks take the record, so their keys prefer the remote values
// from then on, and a run-time list of the same format entries takes the remote ad unit ids where those are not
// empty. The entries are shared, so the changed ids are seen through the asset and every snapshot made earlier.
//
// The network maps are built on first use for the loaded asset and kept; a new asset instance (after
// ResetInstance) gets new maps.
//
// Thread: the main thread.

#include "bridge/AndroidBuildSettings.h"
#include "framework/runtime/AssetSingleton.h"
#include "monetization/mediation/AdColonyMoPubAdapter.h"
#include "monetization/mediation/AdMobMoPubAdapter.h"
#include "monetization/mediation/ApplovinMoPubAdapter.h"
#include "monetization/mediation/ChartboostMoPubAdapter.h"
#include "monetization/mediation/EngineAdsMoPubAdapter.h"
#include "monetization/mediation/FacebookMoPubAdapter.h"
#include "monetization/mediation/IronSourceMoPubAdapter.h"
#include "monetization/mediation/MintegralMoPubAdapter.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"
#include "monetization/mediation/MoPubBannerSettings.h"
#include "monetization/mediation/MoPubSettings.h"
#include "monetization/mediation/ModuleInfo.h"
#include "monetization/mediation/TikTokMoPubAdapter.h"
#include "monetization/mediation/VungleMoPubAdapter.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Modules::MoPub {

class QxMoPubSettings final : public AssetSingleton<QxMoPubSettings> {
public:
    BRINDLE_OBJECT(QxMoPubSettings)

    using ModuleInfo = MoPub::ModuleInfo;
    using AdapterMap = Runtime::OrderedMap<std::string, std::shared_ptr<MoPubAdapter>>;

    static AndroidBuildSettings AndroidSettings();
    static void SetAndroidSettings(const AndroidBuildSettings& value);
    // The asset's flag, and only in development builds.
    static bool IsTestModeActive();
    static bool IsNeedShowUserConsentDialog() { return false; }
    // The run-time list once SetAbTestKeysData ran, else the asset's own list.
    static MoPubSettings::ModuleInfoList ModuleInfos();
    static std::vector<General::Abstraction::AdModule> Modules();
    static std::int32_t AllSelectedModules();
    static std::vector<std::string> ModuleIds();
    static std::shared_ptr<MoPubBannerSettings> BannerSettings();
    // Every network object, keyed by its field name ("adColonyMoPubAdapter", ...).
    static const AdapterMap& Adapters();
    // The networks selected by moPubAdapterTypes, in order.
    static AdapterMap SelectedAdapters();
    static const AdapterMap& CustomAdapters();
    static AdapterMap SelectedCustomAdapters();
    static std::vector<std::string> CustomAdaptersName();
    static void SetAbTestKeysData(const std::shared_ptr<MoPubAbTestKeysData>& moPubAbTestKeysData);
    static MoPubSettings GetMoPubSettings();

    // Forgets the shared instance, the network maps and the run-time list (tests).
    static void ResetForTests();

    // The editor's side: the asset's own values.
    std::vector<std::shared_ptr<ModuleInfo>>& OwnModuleInfos() { return moduleInfos; }
    void SetTestModeActive(bool value) { isTestModeActive = value; }
    void SetAdapterTypes(MoPubAdapterType value) { moPubAdapterTypes = value; }

private:
    std::vector<std::shared_ptr<ModuleInfo>> moduleInfos;
    std::shared_ptr<MoPubBannerSettings> bannerSettings = std::make_shared<MoPubBannerSettings>();
    bool isTestModeActive = false;
    AndroidBuildSettings androidSettings;
    MoPubAdapterType moPubAdapterTypes = MoPubAdapterType::All;

public:
    std::shared_ptr<AdColonyMoPubAdapter> adColonyMoPubAdapter = std::make_shared<AdColonyMoPubAdapter>();
    std::shared_ptr<AdMobMoPubAdapter> adMobMoPubAdapter = std::make_shared<AdMobMoPubAdapter>();
    std::shared_ptr<ApplovinMoPubAdapter> applovinMoPubAdapter = std::make_shared<ApplovinMoPubAdapter>();
    std::shared_ptr<ChartboostMoPubAdapter> chartboostMoPubAdapter = std::make_shared<ChartboostMoPubAdapter>();
    std::shared_ptr<FacebookMoPubAdapter> facebookMoPubAdapter = std::make_shared<FacebookMoPubAdapter>();
    std::shared_ptr<IronSourceMoPubAdapter> ironSourceMoPubAdapter = std::make_shared<IronSourceMoPubAdapter>();
    std::shared_ptr<MintegralMoPubAdapter> mintegralMoPubAdapter = std::make_shared<MintegralMoPubAdapter>();
    std::shared_ptr<EngineAdsMoPubAdapter> engineAdsMoPubAdapter = std::make_shared<EngineAdsMoPubAdapter>();
    std::shared_ptr<VungleMoPubAdapter> vungleMoPubAdapter = std::make_shared<VungleMoPubAdapter>();
    std::shared_ptr<TikTokMoPubAdapter> tikTokMoPubAdapter = std::make_shared<TikTokMoPubAdapter>();

private:
    BRINDLE_FIELDS(QxMoPubSettings, BRINDLE_FIELD(moduleInfos, Private, SerializedPrivate),
                   BRINDLE_FIELD(bannerSettings, Private, SerializedPrivate),
                   BRINDLE_FIELD(isTestModeActive, Private, SerializedPrivate),
                   BRINDLE_FIELD(androidSettings, Private, SerializedPrivate),
                   BRINDLE_FIELD(moPubAdapterTypes, Private, SerializedPrivate), BRINDLE_FIELD(adColonyMoPubAdapter),
                   BRINDLE_FIELD(adMobMoPubAdapter), BRINDLE_FIELD(applovinMoPubAdapter),
                   BRINDLE_FIELD(chartboostMoPubAdapter), BRINDLE_FIELD(facebookMoPubAdapter),
                   BRINDLE_FIELD(ironSourceMoPubAdapter), BRINDLE_FIELD(mintegralMoPubAdapter),
                   BRINDLE_FIELD(engineAdsMoPubAdapter), BRINDLE_FIELD(vungleMoPubAdapter),
                   BRINDLE_FIELD(tikTokMoPubAdapter))
};
BRINDLE_TYPE(QxMoPubSettings, "Modules.MoPub", "QxMoPubSettings");

} // namespace Modules::MoPub
