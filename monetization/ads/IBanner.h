#pragma once
// IBanner: the banner module of an ad provider.

#include "monetization/ads/IEventAds.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class IBanner : public virtual IEventAds {
public:
    // Whether the provider has a banner ready to show.
    virtual bool IsBannerAvailable() const = 0;
    // Shows a banner; the module reports the outcome through OnAdShow.
    virtual void ShowBanner(const std::string& placementName) = 0;
    // Takes the banner down; the module reports it through OnAdHide.
    virtual void HideBanner() = 0;
};
BRINDLE_TYPE(IBanner, "Modules.Advertising", "IBanner", Interface, Bases<IEventAds>);

} // namespace Modules::Advertising
