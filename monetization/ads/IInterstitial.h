#pragma once
// IInterstitial: the interstitial module of an ad provider.

#include "monetization/ads/IEventAds.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class IInterstitial : public virtual IEventAds {
public:
    // Whether the provider has an interstitial ready to show.
    virtual bool IsInterstitialAvailable() const = 0;
    // Shows an interstitial; the module reports it through OnAdShow and, when it closes, OnAdHide.
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};
BRINDLE_TYPE(IInterstitial, "Modules.Advertising", "IInterstitial", Interface, Bases<IEventAds>);

} // namespace Modules::Advertising
