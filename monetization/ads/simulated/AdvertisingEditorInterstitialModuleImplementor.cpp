/*
 * Hands an interstitial to the simulated screen, whose outcome returns through ShowReport; with no
 * screen, Screen has already reported Error.
 */
#include "monetization/ads/simulated/AdvertisingEditorInterstitialModuleImplementor.h"

namespace Modules::Advertising {

void AdvertisingEditorInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    if (AdvertisingEditorCanvas* screen = Screen()) {
        screen->ShowInterstitial(placementName, advertisingEditorSettings->EditorVideoSettings(), ShowReport());
    }
}

} // namespace Modules::Advertising
