#pragma once
// MoPubAbTestKeysData: the remote values of the mediation: the three ad unit ids and the networks' keys. The A/B-
// test service fills it by field name, so the field names are the keys of those remote values. Every field is
// absent until the manifest names it; an absent or empty value leaves the settings asset's value in force. The
// AdMob flag is absent too until the manifest names it, so the asset's own flag holds until then.
//
// The network keys are credentials: they go to the SDK only, never to a log.
//
// Thread: filled and read on the main thread.

#include "framework/runtime/abstraction/IAbTestData.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Modules::MoPub {

class MoPubAbTestKeysData final : public General::Abstraction::IAbTestData {
public:
    BRINDLE_OBJECT(MoPubAbTestKeysData)

    std::optional<std::string> moPubRewardedVideoModuleId;
    std::optional<std::string> moPubInterstitialModuleId;
    std::optional<std::string> moPubBannerModuleId;
    std::optional<std::string> adColonyMoPubAdapterAppId;
    std::optional<std::vector<std::string>> adColonyMoPubAdapterAllZoneIds;
    std::optional<std::string> adMobMoPubAdapterApplicationId;
    std::optional<bool> adMobMoPubAdapterNpa;
    std::optional<std::string> applovinMoPubAdapterSdkKey;
    std::optional<std::string> chartboostMoPubAdapterAppId;
    std::optional<std::string> chartboostMoPubAdapterAppSignature;
    std::optional<std::string> ironSourceMoPubAdapterApplicationKey;
    std::optional<std::string> mintegralMoPubAdapterAppId;
    std::optional<std::string> mintegralMoPubAdapterAppKey;
    std::optional<std::string> engineAdsMoPubAdapterGameId;
    std::optional<std::string> vungleMoPubAdapterAppId;
    std::optional<std::string> tikTokMoPubAdapterAppKey;

    BRINDLE_FIELDS(MoPubAbTestKeysData, BRINDLE_FIELD(moPubRewardedVideoModuleId),
                   BRINDLE_FIELD(moPubInterstitialModuleId), BRINDLE_FIELD(moPubBannerModuleId),
                   BRINDLE_FIELD(adColonyMoPubAdapterAppId), BRINDLE_FIELD(adColonyMoPubAdapterAllZoneIds),
                   BRINDLE_FIELD(adMobMoPubAdapterApplicationId), BRINDLE_FIELD(adMobMoPubAdapterNpa),
                   BRINDLE_FIELD(applovinMoPubAdapterSdkKey), BRINDLE_FIELD(chartboostMoPubAdapterAppId),
                   BRINDLE_FIELD(chartboostMoPubAdapterAppSignature),
                   BRINDLE_FIELD(ironSourceMoPubAdapterApplicationKey), BRINDLE_FIELD(mintegralMoPubAdapterAppId),
                   BRINDLE_FIELD(mintegralMoPubAdapterAppKey), BRINDLE_FIELD(engineAdsMoPubAdapterGameId),
                   BRINDLE_FIELD(vungleMoPubAdapterAppId), BRINDLE_FIELD(tikTokMoPubAdapterAppKey))
};
BRINDLE_TYPE(MoPubAbTestKeysData, "Modules.MoPub", "MoPubAbTestKeysData", Bases<General::Abstraction::IAbTestData>);

} // namespace Modules::MoPub
