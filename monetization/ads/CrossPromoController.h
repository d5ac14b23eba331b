#pragma once
// CrossPromoController: the cross-promotion interstitial controller. No provider of this game offers such a
// module, so it stays empty; it reports its ads as interstitials and answers like the other full-screen
// controllers (AdvertisingController.h).
//
// It counts the cross-promotion interstitials started per day in the stored settings: "interstitialTimesShown"
// (default 0) and "interstitialFirstShown" (seconds since 1970-01-01 UTC of the day's first one, default -1); a
// count older than a day is reset before each search.
//
// Thread: the main thread.

#include "monetization/ads/AdvertisingController.h"
#include "monetization/ads/CrossPromoModuleImplementor.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Modules::Advertising {

class CrossPromoController final : public AdvertisingController<CrossPromoModuleImplementor> {
public:
    static constexpr const char* TimesShownKey = "interstitialTimesShown";
    static constexpr const char* FirstShownKey = "interstitialFirstShown";

    // `utcSeconds` answers the seconds since 1970-01-01 UTC (none: the system's).
    explicit CrossPromoController(std::function<std::int64_t()> utcSeconds);

    int CountInterstitialShownPerDay() const;
    int FirstInterstitialShownDataInSeconds() const;
    // Resets the day's count when its first show is more than a day ago.
    void UpdateInterstitialDailyData();
    // The daily update, then the first ready entry (no availability-check events).
    std::optional<Entry> IsInterstitialAvailable(const std::string& placementName);
    void ShowInterstitial(const std::string& placement, const Callback& callback);

protected:
    bool ReadAvailability(const CrossPromoModuleImplementor& module) const override {
        return module.IsInterstitialAvailable();
    }
    void AdvertisingService_OnAdShow(Provider& provider, AdModule module, Result result, int delay,
                                     const std::string& errorDescription, const std::string& adIdentifier) override;

private:
    int NowSeconds() const;

    std::function<std::int64_t()> utcSeconds;
};
BRINDLE_TYPE(CrossPromoController, "Modules.Advertising", "CrossPromoController");

} // namespace Modules::Advertising
