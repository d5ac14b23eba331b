#pragma once
// BannerController: the banner controller (see AdvertisingController.h for how requests are answered). A banner
// request is answered at the banner's show report; one made while a banner shows gets Success at once, and one
// made while a banner show is under way waits for that show's report. A hide asked while a show is under way
// takes the banner down as soon as it is reported shown.
//
// Thread: the main thread (start reports from any thread).

#include "monetization/ads/AdvertisingController.h"
#include "monetization/ads/BannerModuleImplementor.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <optional>
#include <string>

namespace Modules::Advertising {

class BannerController final : public AdvertisingController<BannerModuleImplementor> {
public:
    BannerController();

    std::optional<Entry> IsBannerAvailable(const std::string& placementName) { return FindReady(placementName); }
    // A non-empty placement becomes the current one; then ShowBanner(callback).
    void ShowBanner(const std::string& placement, const Callback& callback);
    // Shows a banner of the current placement through the first ready provider.
    void ShowBanner(const Callback& callback);
    // Takes the shown banner down: Success, or Error (with "No active banner showing") when a banner is marked
    // showing but no provider's banner is known.
    void HideBanner(const Callback& callback);
    void UpdateBannerPlacement(const std::string& placement) { SetCurrentPlacement(placement); }

protected:
    bool ReadAvailability(const BannerModuleImplementor& module) const override { return module.IsBannerAvailable(); }
    bool ReleaseRaisesHide() const override { return false; }
    void AdvertisingService_OnAdShow(Provider& provider, AdModule module, Result result, int delay,
                                     const std::string& errorDescription, const std::string& adIdentifier) override;

private:
    std::optional<Entry> activeBannerServiceInfo;
    bool hideAfterShow = false;
};
BRINDLE_TYPE(BannerController, "Modules.Advertising", "BannerController");

} // namespace Modules::Advertising
