#pragma once
// FacebookMoPubAdapter: the Facebook network's settings for the mediation SDK (all three formats; members sent:
// "native_banner" ("1" when it serves banners)). It has no keys of its own: it tells the SDK whether its native banner
// is used.
//
// Thread: the main thread.

#include "monetization/mediation/MoPubAdapter.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::MoPub {

class FacebookMoPubAdapter final : public MoPubAdapter {
public:
    FacebookMoPubAdapter() = default;

    AdapterDictionary AdapterDictionaryInfo() const override;
    std::int32_t AdapterModule() const override { return AllFormats; }
    std::string GetAdapterConfigurationClassName() const override;
    MoPubAdapterType GetAdapterType() const override { return MoPubAdapterType::Facebook; }

    BRINDLE_FIELDS(FacebookMoPubAdapter)
};
BRINDLE_TYPE(FacebookMoPubAdapter, "Modules.MoPub", "FacebookMoPubAdapter");

} // namespace Modules::MoPub
