/*
 * Gives the shared simulated-ad behaviour the interstitial interface: availability is read from
 * and written to the one flag held by the base template, and a show is passed on to the simulated
 * screen.
 */
#pragma once
// AdvertisingEditorInterstitialModuleImplementor: the simulated provider's interstitial module (AdvertisingEditorModule
// has the rules).
//
// Thread: the main thread.

#include "monetization/ads/InterstitialModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorModule.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::Advertising {

class AdvertisingEditorInterstitialModuleImplementor final
    : public AdvertisingEditorModule<InterstitialModuleImplementor> {
public:
    BRINDLE_OBJECT(AdvertisingEditorInterstitialModuleImplementor)

    AdvertisingEditorInterstitialModuleImplementor(Provider& service,
                                                   std::shared_ptr<const AdvertisingEditorSettings> settings)
        : AdvertisingEditorModule(service, std::move(settings)) {}

    bool IsInterstitialAvailable() const override { return Available(); }
    // Writes the same flag that a Success load report sets, so a false set here is overwritten by
    // the next such report.
    void SetIsInterstitialAvailable(bool value) override { SetAvailable(value); }
    // Does not consult the availability flag: a show requested before the first load report still
    // goes to the screen.
    void ShowInterstitial(const std::string& placementName) override;
};
BRINDLE_TYPE(AdvertisingEditorInterstitialModuleImplementor, "Modules.Advertising",
             "AdvertisingEditorInterstitialModuleImplementor", Bases<InterstitialModuleImplementor>);

} // namespace Modules::Advertising
