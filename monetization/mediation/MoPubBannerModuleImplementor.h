#pragma once
// MoPubBannerModuleImplementor: the mediation provider's Banner module. Its availability is the bridge's native query
// at every read (nothing cached; setting it is refused with a not-implemented error); a show ignores the placement name
// and asks the bridge, which shows only when the SDK has an ad loaded. The bridge's reports of its format become its
// module events (MoPubModuleReports).
//
// Thread: the main thread.

#include "monetization/ads/BannerModuleImplementor.h"
#include "monetization/mediation/MoPubModuleReports.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::MoPub {

class MoPubBannerModuleImplementor final : public MoPubModuleReports<Advertising::BannerModuleImplementor> {
public:
    BRINDLE_OBJECT(MoPubBannerModuleImplementor)

    explicit MoPubBannerModuleImplementor(Provider& service) : MoPubModuleReports(service) {}

    bool IsBannerAvailable() const override;
    void SetIsBannerAvailable(bool value) override;
    void ShowBanner(const std::string& placementName) override;
    // Always asks the SDK to take the banner down.
    void HideBanner() override;
};
BRINDLE_TYPE(MoPubBannerModuleImplementor, "Modules.MoPub", "MoPubBannerModuleImplementor",
             Bases<Advertising::BannerModuleImplementor>);

} // namespace Modules::MoPub
