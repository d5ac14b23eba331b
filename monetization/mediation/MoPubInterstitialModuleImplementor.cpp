/*
 * Passes the interstitial calls straight to QxMoPubManager's static functions and keeps no state,
 * so two reads of the availability can differ from one moment to the next.
 */
#include "monetization/mediation/MoPubInterstitialModuleImplementor.h"

#include "runtime/Errors.h"

namespace Modules::MoPub {

bool MoPubInterstitialModuleImplementor::IsInterstitialAvailable() const {
    return QxMoPubManager::IsInterstitialAvailable();
}

void MoPubInterstitialModuleImplementor::SetIsInterstitialAvailable(bool /*value*/) {
    throw Runtime::NotImplementedError("");
}

void MoPubInterstitialModuleImplementor::ShowInterstitial(const std::string& /*placementName*/) {
    QxMoPubManager::ShowInterstitial();
}

} // namespace Modules::MoPub
