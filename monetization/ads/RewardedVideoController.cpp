/*
 * Ties the shared controller logic to the rewarded-video format: a show goes through
 * ShowFullScreen with the module call to make, while a hide is refused at once.
 */
#include "monetization/ads/RewardedVideoController.h"

#include "framework/runtime/CustomDebug.h"

#include <utility>

namespace Modules::Advertising {

RewardedVideoController::RewardedVideoController() : AdvertisingController(AdModule::RewardedVideo) {}

void RewardedVideoController::ShowVideo(const std::string& placement, const Callback& callback) {
    // Captures nothing, so it does not depend on this call's locals.
    ShowFullScreen(placement, callback, [](RewardedVideoModuleImplementor& module, const std::string& shownPlacement) {
        module.ShowVideo(shownPlacement);
    });
}

void RewardedVideoController::HideRewardedVideo(const Callback& callback) {
    Answer(callback, Result::Error);
    CustomDebug::LogError("HideRewardedVideo method for IRewardedVideo not implemented");
}

} // namespace Modules::Advertising
