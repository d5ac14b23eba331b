#pragma once
// RewardedVideoController: the rewarded-video controller (see AdvertisingController.h for how requests are answered).
//
// Thread: the main thread (start reports from any thread).

#include "monetization/ads/AdvertisingController.h"
#include "monetization/ads/RewardedVideoModuleImplementor.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <optional>
#include <string>

namespace Modules::Advertising {

class RewardedVideoController final : public AdvertisingController<RewardedVideoModuleImplementor> {
public:
    RewardedVideoController();

    // The first ready entry, sending an availability-check event for every entry asked.
    std::optional<Entry> IsRewardedVideoAvailable(const std::string& placementName) { return FindReady(placementName); }
    void ShowVideo(const std::string& placement, const Callback& callback);
    // A shown ad cannot be taken down from here: the callback gets Error and an error line is logged.
    void HideRewardedVideo(const Callback& callback);

protected:
    bool ReadAvailability(const RewardedVideoModuleImplementor& module) const override {
        return module.IsVideoAvailable();
    }
};
BRINDLE_TYPE(RewardedVideoController, "Modules.Advertising", "RewardedVideoController");

} // namespace Modules::Advertising
