#pragma once
// MintegralMoPubAdapter: the Mintegral network's settings for the mediation SDK (all three formats; members sent:
// "appId", "appKey"). On Android the SDK has no configuration class for it (the name is empty), so the bridge leaves it
// out of the configuration there. The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class MintegralMoPubAdapter final : public MoPubAdapter {
public:
    MintegralMoPubAdapter() = default;
    MintegralMoPubAdapter(std::string appIdValue, std::string appKeyValue)
        : appId(std::move(appIdValue)), appKey(std::move(appKeyValue)) {}

    std::string AppId() const;
    std::string AppKey() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::Mintegral; }

private:
    std::string appId;
    std::string appKey;

    BRINDLE_FIELDS(MintegralMoPubAdapter, BRINDLE_FIELD(appId, Private, SerializedPrivate),
                   BRINDLE_FIELD(appKey, Private, SerializedPrivate))
};
BRINDLE_TYPE(MintegralMoPubAdapter, "Modules.MoPub", "MintegralMoPubAdapter");

} // namespace Modules::MoPub
