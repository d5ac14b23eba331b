#pragma once
// InterstitialModuleImplementor: the abstract interstitial module.
//
// The format is fixed here (AdModule answers Interstitial); a provider's module derives from this class and supplies
// the members below. Threads: as EventAdsImplementor.

#include "monetization/ads/EventAdsImplementor.h"
#include "monetization/ads/IInterstitial.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class InterstitialModuleImplementor : public EventAdsImplementor, public virtual IInterstitial {
public:
    explicit InterstitialModuleImplementor(Provider& service) : EventAdsImplementor(service) {}

    Format AdModule() const final { return Format::Interstitial; }

    bool IsInterstitialAvailable() const override = 0;
    // A provider whose readiness cannot be set from outside refuses with a not-implemented error.
    virtual void SetIsInterstitialAvailable(bool value) = 0;
    void ShowInterstitial(const std::string& placementName) override = 0;
};
BRINDLE_TYPE(InterstitialModuleImplementor, "Modules.Advertising", "InterstitialModuleImplementor", Abstract,
             Bases<EventAdsImplementor, IInterstitial>);

} // namespace Modules::Advertising
