#pragma once
// VungleMoPubAdapter: the Vungle network's settings for the mediation SDK (all three formats; members sent: "appId").
// The keys follow MoPubAdapter's rule and are never logged.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Modules::MoPub {

class VungleMoPubAdapter final : public MoPubAdapter {
public:
    VungleMoPubAdapter() = default;
    explicit VungleMoPubAdapter(std::string appIdValue) : appId(std::move(appIdValue)) {}

    std::string AppId() const;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::Vungle; }

private:
    std::string appId;

    BRINDLE_FIELDS(VungleMoPubAdapter, BRINDLE_FIELD(appId, Private, SerializedPrivate))
};
BRINDLE_TYPE(VungleMoPubAdapter, "Modules.MoPub", "VungleMoPubAdapter");

} // namespace Modules::MoPub
