/*
 * Ties the shared controller logic to the interstitial format: a show goes through ShowFullScreen
 * with the module call to make, while a hide is refused at once.
 */
#include "monetization/ads/InterstitialController.h"

#include "framework/runtime/CustomDebug.h"

#include <utility>

namespace Modules::Advertising {

InterstitialController::InterstitialController() : AdvertisingController(AdModule::Interstitial) {}

void InterstitialController::ShowInterstitial(const std::string& placement, const Callback& callback) {
    // Captures nothing, so it does not depend on this call's locals.
    ShowFullScreen(placement, callback, [](InterstitialModuleImplementor& module, const std::string& shownPlacement) {
        module.ShowInterstitial(shownPlacement);
    });
}

void InterstitialController::HideInterstitial(const Callback& callback) {
    Answer(callback, Result::Error);
    CustomDebug::LogError("HideInterstitial method for IInterstitial not implemented");
}

} // namespace Modules::Advertising
