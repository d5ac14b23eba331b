#pragma once
// ApplovinMoPubAdapter: the Applovin network's settings for the mediation SDK (all three formats; members sent:
// "sdk_key"). The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class ApplovinMoPubAdapter final : public MoPubAdapter {
public:
    ApplovinMoPubAdapter() = default;
    explicit ApplovinMoPubAdapter(std::string sdkKeyValue) : sdkKey(std::move(sdkKeyValue)) {}

    std::string SdkKey() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::Applovin; }

private:
    std::string sdkKey;

    BRINDLE_FIELDS(ApplovinMoPubAdapter, BRINDLE_FIELD(sdkKey, Private, SerializedPrivate))
};
BRINDLE_TYPE(ApplovinMoPubAdapter, "Modules.MoPub", "ApplovinMoPubAdapter");

} // namespace Modules::MoPub
