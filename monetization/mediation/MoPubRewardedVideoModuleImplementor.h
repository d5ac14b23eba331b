#pragma once
// MoPubRewardedVideoModuleImplementor: the mediation provider's RewardedVideo module. Its availability is the bridge's
// native query at every read (nothing cached; setting it is refused with a not-implemented error); a show ignores the
// placement name and asks the bridge, which shows only when the SDK has an ad loaded. The bridge's reports of its
// format become its module events (MoPubModuleReports).
//
// Thread: the main thread.

#include "monetization/ads/RewardedVideoModuleImplementor.h"
#include "monetization/mediation/MoPubModuleReports.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::MoPub {

class MoPubRewardedVideoModuleImplementor final
    : public MoPubModuleReports<Advertising::RewardedVideoModuleImplementor> {
public:
    BRINDLE_OBJECT(MoPubRewardedVideoModuleImplementor)

    explicit MoPubRewardedVideoModuleImplementor(Provider& service) : MoPubModuleReports(service) {}

    bool IsVideoAvailable() const override;
    void SetIsVideoAvailable(bool value) override;
    void ShowVideo(const std::string& placementName) override;
};
BRINDLE_TYPE(MoPubRewardedVideoModuleImplementor, "Modules.MoPub", "MoPubRewardedVideoModuleImplementor",
             Bases<Advertising::RewardedVideoModuleImplementor>);

} // namespace Modules::MoPub
