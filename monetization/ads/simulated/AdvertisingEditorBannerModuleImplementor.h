#pragma once
// AdvertisingEditorBannerModuleImplementor: the simulated provider's banner module (AdvertisingEditorModule has the
// rules).
//
// Thread: the main thread.

#include "monetization/ads/BannerModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorModule.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::Advertising {

class AdvertisingEditorBannerModuleImplementor final : public AdvertisingEditorModule<BannerModuleImplementor> {
public:
    BRINDLE_OBJECT(AdvertisingEditorBannerModuleImplementor)

    AdvertisingEditorBannerModuleImplementor(Provider& service,
                                             std::shared_ptr<const AdvertisingEditorSettings> settings)
        : AdvertisingEditorModule(service, std::move(settings)) {}

    bool IsBannerAvailable() const override { return Available(); }
    void SetIsBannerAvailable(bool value) override { SetAvailable(value); }
    void ShowBanner(const std::string& placementName) override;
    // Always reported hidden with Success, whether or not a banner was shown.
    void HideBanner() override;
};
BRINDLE_TYPE(AdvertisingEditorBannerModuleImplementor, "Modules.Advertising",
             "AdvertisingEditorBannerModuleImplementor", Bases<BannerModuleImplementor>);

} // namespace Modules::Advertising
