#pragma once
// CrossPromoModuleImplementor: the abstract cross-promotion module; it reports its ads as interstitials.
//
// The format is fixed here (AdModule answers Interstitial); a provider's module derives from this class and supplies
// the members below. Threads: as EventAdsImplementor.

#include "monetization/ads/EventAdsImplementor.h"
#include "monetization/ads/ICrossPromo.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class CrossPromoModuleImplementor : public EventAdsImplementor, public virtual ICrossPromo {
public:
    explicit CrossPromoModuleImplementor(Provider& service) : EventAdsImplementor(service) {}

    Format AdModule() const final { return Format::Interstitial; }

    bool IsInterstitialAvailable() const override = 0;
    virtual void SetIsInterstitialAvailable(bool value) = 0;
    void ShowInterstitial() override = 0;
};
BRINDLE_TYPE(CrossPromoModuleImplementor, "Modules.Advertising", "CrossPromoModuleImplementor", Abstract,
             Bases<EventAdsImplementor, ICrossPromo>);

} // namespace Modules::Advertising
