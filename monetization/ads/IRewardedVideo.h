#pragma once
// IRewardedVideo: the rewarded-video module of an ad provider.

#include "monetization/ads/IEventAds.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class IRewardedVideo : public virtual IEventAds {
public:
    // Whether the provider has a rewarded video ready to show.
    virtual bool IsVideoAvailable() const = 0;
    // Shows a rewarded video; the module reports it through OnAdShow and, when it closes, OnAdHide (Success
    // when the reward was earned, Skip when the player closed it early).
    virtual void ShowVideo(const std::string& placementName) = 0;
};
BRINDLE_TYPE(IRewardedVideo, "Modules.Advertising", "IRewardedVideo", Interface, Bases<IEventAds>);

} // namespace Modules::Advertising
