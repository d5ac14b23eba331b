#pragma once
// AdMobMoPubAdapter: the AdMob network's settings for the mediation SDK (all three formats; members sent: "appid",
// "npa" ("1" or "0")). The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class AdMobMoPubAdapter final : public MoPubAdapter {
public:
    AdMobMoPubAdapter() = default;
    AdMobMoPubAdapter(std::string applicationIdValue, bool npaValue)
        : applicationId(std::move(applicationIdValue)), npa(npaValue) {}

    std::string ApplicationId() const;
    // The remote flag when the manifest named it, else the own flag.
    bool Npa() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::AdMob; }

private:
    std::string applicationId;
    bool npa = false;

    BRINDLE_FIELDS(AdMobMoPubAdapter, BRINDLE_FIELD(applicationId, Private, SerializedPrivate),
                   BRINDLE_FIELD(npa, Private, SerializedPrivate))
};
BRINDLE_TYPE(AdMobMoPubAdapter, "Modules.MoPub", "AdMobMoPubAdapter");

} // namespace Modules::MoPub
