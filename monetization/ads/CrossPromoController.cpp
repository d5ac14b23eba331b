/*
 * Keeps a stored daily tally around the base class's full-screen flow. Searching for an ad or
 * showing one first expires an old tally, starting an ad raises it, and a show report that finds
 * it at one dates it. The tally only counts: nothing here refuses an ad because of it.
 */
#include "monetization/ads/CrossPromoController.h"

#include "framework/data/CustomPrefs.h"
#include "runtime/DateTime.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Modules::Advertising {

CrossPromoController::CrossPromoController(std::function<std::int64_t()> utcSeconds)
    : AdvertisingController(AdModule::Interstitial), utcSeconds(std::move(utcSeconds)) {
    // The parameter hides the member and has already been moved from, so the test and the
    // assignment both need this->.
    if (!this->utcSeconds) {
        this->utcSeconds = [] {
            const Runtime::DateTime epoch(1970, 1, 1, 0, 0, 0);
            return static_cast<std::int64_t>((Runtime::DateTime::UtcNow() - epoch).TotalSeconds());
        };
    }
}

int CrossPromoController::NowSeconds() const {
    // The stored value is 32-bit; past 2038 it stays at its largest value.
    return static_cast<int>(std::clamp<std::int64_t>(utcSeconds(), 0, std::numeric_limits<int>::max()));
}

int CrossPromoController::CountInterstitialShownPerDay() const {
    return ::CustomPrefs::GetInt(TimesShownKey, 0);
}

int CrossPromoController::FirstInterstitialShownDataInSeconds() const {
    return ::CustomPrefs::GetInt(FirstShownKey, -1);
}

void CrossPromoController::UpdateInterstitialDailyData() {
    // Widened to 64 bits because a clock held at 2147483647 minus the default -1 would overflow an
    // int. With a first show at 1000, a clock of 87400 keeps the count and 87401 resets it.
    if (static_cast<std::int64_t>(NowSeconds()) - FirstInterstitialShownDataInSeconds() > 86400) {
        ::CustomPrefs::SetInt(TimesShownKey, 0);
    }
}

std::optional<CrossPromoController::Entry>
CrossPromoController::IsInterstitialAvailable(const std::string& placementName) {
    UpdateInterstitialDailyData();
    return FindReady(placementName, false);
}

void CrossPromoController::ShowInterstitial(const std::string& placement, const Callback& callback) {
    UpdateInterstitialDailyData();
    ShowFullScreen(
        placement, callback,
        [this](CrossPromoModuleImplementor& module, const std::string& /*placement*/) {
            ::CustomPrefs::SetInt(TimesShownKey, CountInterstitialShownPerDay() + 1);
            // Called after the count is stored, so a show report raised inside this call already
            // reads 1 for the day's first ad.
            module.ShowInterstitial();
        },
        false);
}

void CrossPromoController::AdvertisingService_OnAdShow(Provider& provider, AdModule module, Result result, int delay,
                                                       const std::string& errorDescription,
                                                       const std::string& adIdentifier) {
    AdvertisingController::AdvertisingService_OnAdShow(provider, module, result, delay, errorDescription, adIdentifier);
    // Later ads, counted 2 and up, leave the start of the day where the first one put it.
    if (CountInterstitialShownPerDay() == 1) {
        ::CustomPrefs::SetInt(FirstShownKey, NowSeconds());
    }
}

} // namespace Modules::Advertising
