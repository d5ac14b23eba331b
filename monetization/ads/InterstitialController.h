#pragma once
// InterstitialController: the interstitial controller (see AdvertisingController.h for how requests are answered).
//
// Thread: the main thread (start reports from any thread).

#include "monetization/ads/AdvertisingController.h"
#include "monetization/ads/InterstitialModuleImplementor.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <optional>
#include <string>

namespace Modules::Advertising {

class InterstitialController final : public AdvertisingController<InterstitialModuleImplementor> {
public:
    InterstitialController();

    // The first ready entry, sending an availability-check event for every entry asked.
    std::optional<Entry> IsInterstitialAvailable(const std::string& placementName) { return FindReady(placementName); }
    void ShowInterstitial(const std::string& placement, const Callback& callback);
    // A shown ad cannot be taken down from here: the callback gets Error and an error line is logged.
    void HideInterstitial(const Callback& callback);

protected:
    bool ReadAvailability(const InterstitialModuleImplementor& module) const override {
        return module.IsInterstitialAvailable();
    }
};
BRINDLE_TYPE(InterstitialController, "Modules.Advertising", "InterstitialController");

} // namespace Modules::Advertising
