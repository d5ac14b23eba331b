#pragma once
// TikTokMoPubAdapter: the TikTok network's settings for the mediation SDK (rewarded video and interstitial; members
// sent: "appKey"). The SDK loads it as a custom adapter. The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/CustomMoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class TikTokMoPubAdapter final : public CustomMoPubAdapter {
public:
    TikTokMoPubAdapter() = default;
    explicit TikTokMoPubAdapter(std::string appKeyValue) : appKey(std::move(appKeyValue)) {}

    std::string AppKey() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return FullScreenFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::TikTok; }

private:
    std::string appKey;

    BRINDLE_FIELDS(TikTokMoPubAdapter, BRINDLE_FIELD(appKey, Private, SerializedPrivate))
};
BRINDLE_TYPE(TikTokMoPubAdapter, "Modules.MoPub", "TikTokMoPubAdapter");

} // namespace Modules::MoPub
