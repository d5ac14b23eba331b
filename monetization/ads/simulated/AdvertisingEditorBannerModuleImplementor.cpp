/*
 * Turns banner requests into calls on the simulated screen, handing over the editor settings and
 * the show report; a hide passes true, which the screen's OnEditorAdHide event carries as success.
 * Without a screen, neither method calls anything.
 */
#include "monetization/ads/simulated/AdvertisingEditorBannerModuleImplementor.h"

namespace Modules::Advertising {

void AdvertisingEditorBannerModuleImplementor::ShowBanner(const std::string& placementName) {
    if (AdvertisingEditorCanvas* screen = Screen()) {
        screen->ShowBanner(placementName, advertisingEditorSettings->EditorBannerSettings(),
                           advertisingEditorSettings->EditorDeviceSettings(), ShowReport());
    }
}

void AdvertisingEditorBannerModuleImplementor::HideBanner() {
    if (AdvertisingEditorCanvas* screen = AdvertisingEditorCanvas::Template().Instance()) {
        screen->HideAdView(FormatType::Banner, true);
    }
}

} // namespace Modules::Advertising
