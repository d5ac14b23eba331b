#pragma once
// IronSourceMoPubAdapter: the IronSource network's settings for the mediation SDK (rewarded video and interstitial;
// members sent: "applicationKey"). The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class IronSourceMoPubAdapter final : public MoPubAdapter {
public:
    IronSourceMoPubAdapter() = default;
    explicit IronSourceMoPubAdapter(std::string applicationKeyValue) : applicationKey(std::move(applicationKeyValue)) {}

    std::string ApplicationKey() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return FullScreenFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::IronSource; }

private:
    std::string applicationKey;

    BRINDLE_FIELDS(IronSourceMoPubAdapter, BRINDLE_FIELD(applicationKey, Private, SerializedPrivate))
};
BRINDLE_TYPE(IronSourceMoPubAdapter, "Modules.MoPub", "IronSourceMoPubAdapter");

} // namespace Modules::MoPub
