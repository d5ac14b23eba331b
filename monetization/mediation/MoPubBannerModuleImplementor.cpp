/*
 * Forwards banner queries, shows and hides to the static bridge and keeps no banner state of its
 * own, so callers see the bridge's current answer at each read.
 */
#include "monetization/mediation/MoPubBannerModuleImplementor.h"

#include "runtime/Errors.h"

namespace Modules::MoPub {

bool MoPubBannerModuleImplementor::IsBannerAvailable() const {
    return QxMoPubManager::IsBannerAvailable();
}

void MoPubBannerModuleImplementor::SetIsBannerAvailable(bool /*value*/) {
    throw Runtime::NotImplementedError("");
}

void MoPubBannerModuleImplementor::ShowBanner(const std::string& /*placementName*/) {
    QxMoPubManager::ShowBanner();
}

void MoPubBannerModuleImplementor::HideBanner() {
    QxMoPubManager::HideBanner();
}

} // namespace Modules::MoPub
