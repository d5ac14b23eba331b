/*
 * Passes the rewarded video calls straight to QxMoPubManager's static functions and keeps no
 * state, so ShowVideo relies on the availability check made there.
 */
#include "monetization/mediation/MoPubRewardedVideoModuleImplementor.h"

#include "runtime/Errors.h"

namespace Modules::MoPub {

bool MoPubRewardedVideoModuleImplementor::IsVideoAvailable() const {
    return QxMoPubManager::IsVideoAvailable();
}

void MoPubRewardedVideoModuleImplementor::SetIsVideoAvailable(bool /*value*/) {
    throw Runtime::NotImplementedError("");
}

void MoPubRewardedVideoModuleImplementor::ShowVideo(const std::string& /*placementName*/) {
    QxMoPubManager::ShowVideo();
}

} // namespace Modules::MoPub
