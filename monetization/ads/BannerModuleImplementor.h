#pragma once
// BannerModuleImplementor: the abstract banner module.
//
// The format is fixed here (AdModule answers Banner); a provider's module derives from this class and supplies
// the members below. Threads: as EventAdsImplementor.

#include "monetization/ads/EventAdsImplementor.h"
#include "monetization/ads/IBanner.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::Advertising {

class BannerModuleImplementor : public EventAdsImplementor, public virtual IBanner {
public:
    explicit BannerModuleImplementor(Provider& service) : EventAdsImplementor(service) {}

    Format AdModule() const final { return Format::Banner; }

    bool IsBannerAvailable() const override = 0;
    // A provider whose readiness cannot be set from outside refuses with a not-implemented error.
    virtual void SetIsBannerAvailable(bool value) = 0;
    void ShowBanner(const std::string& placementName) override = 0;
    void HideBanner() override = 0;
};
BRINDLE_TYPE(BannerModuleImplementor, "Modules.Advertising", "BannerModuleImplementor", Abstract,
             Bases<EventAdsImplementor, IBanner>);

} // namespace Modules::Advertising
