#pragma once
// ChartboostMoPubAdapter: the Chartboost network's settings for the mediation SDK (rewarded video and interstitial;
// members sent: "appId", "appSignature"). The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class ChartboostMoPubAdapter final : public MoPubAdapter {
public:
    ChartboostMoPubAdapter() = default;
    ChartboostMoPubAdapter(std::string appIdValue, std::string appSignatureValue)
        : appId(std::move(appIdValue)), appSignature(std::move(appSignatureValue)) {}

    std::string AppId() const;
    std::string AppSignature() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return FullScreenFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::Chartboost; }

private:
    std::string appId;
    std::string appSignature;

    BRINDLE_FIELDS(ChartboostMoPubAdapter, BRINDLE_FIELD(appId, Private, SerializedPrivate),
                   BRINDLE_FIELD(appSignature, Private, SerializedPrivate))
};
BRINDLE_TYPE(ChartboostMoPubAdapter, "Modules.MoPub", "ChartboostMoPubAdapter");

} // namespace Modules::MoPub
