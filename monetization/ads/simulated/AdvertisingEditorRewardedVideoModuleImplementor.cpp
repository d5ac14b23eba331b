/*
 * Hands a rewarded video to the simulated screen, whose outcome returns through ShowReport; with
 * no screen, Screen has already reported Error.
 */
#include "monetization/ads/simulated/AdvertisingEditorRewardedVideoModuleImplementor.h"

namespace Modules::Advertising {

void AdvertisingEditorRewardedVideoModuleImplementor::ShowVideo(const std::string& placementName) {
    if (AdvertisingEditorCanvas* screen = Screen()) {
        screen->ShowRewardedVideo(placementName, advertisingEditorSettings->EditorVideoSettings(), ShowReport());
    }
}

} // namespace Modules::Advertising
