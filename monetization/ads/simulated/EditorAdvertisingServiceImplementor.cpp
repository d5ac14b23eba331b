/*
 * Builds one simulated module per configured format and plays out a provider's start for them. The
 * constructor fills the module list, sharing a single settings object with every module.
 * Initialize first tells the listeners of success, then schedules ReportLoaded, which sends each
 * module the load report that makes it available.
 */
#include "monetization/ads/simulated/EditorAdvertisingServiceImplementor.h"

#include "framework/runtime/Scheduler.h"
#include "monetization/ads/simulated/AdvertisingEditorBannerModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorInterstitialModuleImplementor.h"
#include "monetization/ads/simulated/AdvertisingEditorRewardedVideoModuleImplementor.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/StringFormat.h"

#include <utility>

namespace Modules::Advertising {

using General::Abstraction::AdActionResultType;
using General::Abstraction::AdModule;

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(AdvertisingEditorSettings settings)
    : advertisingEditorSettings_(std::make_shared<const AdvertisingEditorSettings>(std::move(settings))) {
    // Modules keep the order of the configured formats, and a format listed twice gets two
    // modules.
    for (const AdModule format : advertisingEditorSettings_->SupportedModules()) {
        switch (format) {
        case AdModule::RewardedVideo:
            supportedAdsModules_.push_back(
                std::make_shared<AdvertisingEditorRewardedVideoModuleImplementor>(*this, advertisingEditorSettings_));
            break;
        case AdModule::Banner:
            supportedAdsModules_.push_back(
                std::make_shared<AdvertisingEditorBannerModuleImplementor>(*this, advertisingEditorSettings_));
            break;
        case AdModule::Interstitial:
            supportedAdsModules_.push_back(
                std::make_shared<AdvertisingEditorInterstitialModuleImplementor>(*this, advertisingEditorSettings_));
            break;
        // Throwing here abandons the whole provider; the modules made so far are released with the
        // list.
        default:
            throw Runtime::NotImplementedError(
                Runtime::Format("Module {0} not implemented in MoPub", Runtime::EnumName(format)));
        }
    }
}

void EditorAdvertisingServiceImplementor::AddOnServiceInitialized(ServiceInitializedHandler handler) {
    onServiceInitialized_.Add(std::move(handler));
}

void EditorAdvertisingServiceImplementor::RemoveOnServiceInitialized(const ServiceInitializedHandler& handler) {
    onServiceInitialized_.Remove(handler);
}

bool EditorAdvertisingServiceImplementor::IsAsyncInitializationEnabled() const {
    return Scheduler::HasFoundInstance();
}

// Listeners run before the load reports are scheduled, so during their call this start has not yet
// made any format available. Each call schedules its own round of reports.
void EditorAdvertisingServiceImplementor::Initialize() {
    onServiceInitialized_.Invoke(*this, InitializationStatus::Success);
    const Scheduler::Callback loaded(this, &EditorAdvertisingServiceImplementor::ReportLoaded);
    // The lock succeeds only while a shared_ptr owns this object; the scheduler is then given that
    // owner. Otherwise, as with a provider on the stack, it gets the plain pointer.
    if (const auto owner = weak_from_this().lock()) {
        Scheduler::CallMethodWithDelay(owner, loaded, LoadDelaySeconds, false);
    } else {
        Scheduler::CallMethodWithDelay(this, loaded, LoadDelaySeconds, false);
    }
}

// Goes through the virtual Invoke_OnAdRespond, where a simulated module sets its availability flag
// before passing the report on, so the flag is already true when the base handles it.
void EditorAdvertisingServiceImplementor::ReportLoaded() {
    for (const auto& module : supportedAdsModules_) {
        module->Invoke_OnAdRespond(1, AdActionResultType::Success, "", "");
    }
}

} // namespace Modules::Advertising
