#pragma once
// AdColonyMoPubAdapter: the AdColony network's settings for the mediation SDK (all three formats; members sent:
// "appId", "allZoneIds"). The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class AdColonyMoPubAdapter final : public MoPubAdapter {
public:
    AdColonyMoPubAdapter() = default;
    AdColonyMoPubAdapter(std::string appIdValue, std::vector<std::string> allZoneIdsValue)
        : appId(std::move(appIdValue)), allZoneIds(std::move(allZoneIdsValue)) {}

    std::string AppId() const;
    // The remote array when the record is present and holds one (an empty one counts), else the own array.
    std::vector<std::string> AllZoneIds() const;
    // The ids as the text of a JSON array of strings, each id escaped: ["z1","z2"]; "[]" for none.
    std::string ZoneIdsText() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::AdColony; }

private:
    std::string appId;
    std::vector<std::string> allZoneIds;

    BRINDLE_FIELDS(AdColonyMoPubAdapter, BRINDLE_FIELD(appId, Private, SerializedPrivate),
                   BRINDLE_FIELD(allZoneIds, Private, SerializedPrivate))
};
BRINDLE_TYPE(AdColonyMoPubAdapter, "Modules.MoPub", "AdColonyMoPubAdapter");

} // namespace Modules::MoPub
