/*
 * Gives the shared simulated-ad behaviour the rewarded-video interface: availability is read from
 * and written to the one flag held by the base template, and a show is passed on to the simulated
 * screen.
 */
#pragma once
// AdvertisingEditorRewardedVideoModuleImplementor: the simulated provider's rewarded-video module
// (AdvertisingEditorModule has the rules).
//
// Thread: the main thread.

#include "monetization/ads/RewardedVideoModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorModule.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::Advertising {

class AdvertisingEditorRewardedVideoModuleImplementor final
    : public AdvertisingEditorModule<RewardedVideoModuleImplementor> {
public:
    BRINDLE_OBJECT(AdvertisingEditorRewardedVideoModuleImplementor)

    AdvertisingEditorRewardedVideoModuleImplementor(Provider& service,
                                                    std::shared_ptr<const AdvertisingEditorSettings> settings)
        : AdvertisingEditorModule(service, std::move(settings)) {}

    bool IsVideoAvailable() const override { return Available(); }
    // Writes the same flag that a Success load report sets, so a false set here is overwritten by
    // the next such report.
    void SetIsVideoAvailable(bool value) override { SetAvailable(value); }
    // Does not consult the availability flag: a video requested before the first load report still
    // goes to the screen.
    void ShowVideo(const std::string& placementName) override;
};
BRINDLE_TYPE(AdvertisingEditorRewardedVideoModuleImplementor, "Modules.Advertising",
             "AdvertisingEditorRewardedVideoModuleImplementor", Bases<RewardedVideoModuleImplementor>);

} // namespace Modules::Advertising
