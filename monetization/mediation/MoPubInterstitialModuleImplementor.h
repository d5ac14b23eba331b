#pragma once
// MoPubInterstitialModuleImplementor: the mediation provider's Interstitial module. Its availability is the bridge's
// native query at every read (nothing cached; setting it is refused with a not-implemented error); a show ignores the
// placement name and asks the bridge, which shows only when the SDK has an ad loaded. The bridge's reports of its
// format become its module events (MoPubModuleReports).
//
// Thread: the main thread.

#include "monetization/ads/InterstitialModuleImplementor.h"
#include "monetization/mediation/MoPubModuleReports.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::MoPub {

class MoPubInterstitialModuleImplementor final : public MoPubModuleReports<Advertising::InterstitialModuleImplementor> {
public:
    BRINDLE_OBJECT(MoPubInterstitialModuleImplementor)

    explicit MoPubInterstitialModuleImplementor(Provider& service) : MoPubModuleReports(service) {}

    bool IsInterstitialAvailable() const override;
    void SetIsInterstitialAvailable(bool value) override;
    void ShowInterstitial(const std::string& placementName) override;
};
BRINDLE_TYPE(MoPubInterstitialModuleImplementor, "Modules.MoPub", "MoPubInterstitialModuleImplementor",
             Bases<Advertising::InterstitialModuleImplementor>);

} // namespace Modules::MoPub
