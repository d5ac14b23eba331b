#pragma once
// RewardedVideoModuleImplementor: the abstract rewarded-video module.
//
// The format is fixed here (AdModule answers RewardedVideo); a provider's module derives from this class and supplies
// the members below. Threads: as EventAdsImplementor.

#include "monetization/ads/EventAdsImplementor.h"
#include "monetization/ads/IRewardedVideo.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class RewardedVideoModuleImplementor : public EventAdsImplementor, public virtual IRewardedVideo {
public:
    explicit RewardedVideoModuleImplementor(Provider& service) : EventAdsImplementor(service) {}

    Format AdModule() const final { return Format::RewardedVideo; }

    bool IsVideoAvailable() const override = 0;
    // A provider whose readiness cannot be set from outside refuses with a not-implemented error.
    virtual void SetIsVideoAvailable(bool value) = 0;
    void ShowVideo(const std::string& placementName) override = 0;
};
BRINDLE_TYPE(RewardedVideoModuleImplementor, "Modules.Advertising", "RewardedVideoModuleImplementor", Abstract,
             Bases<EventAdsImplementor, IRewardedVideo>);

} // namespace Modules::Advertising
