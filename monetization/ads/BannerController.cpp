/*
 * Shows and hides the banner through one ready provider and answers the callers. ShowBanner either
 * answers at once or parks the callback with Await until AdvertisingService_OnAdShow collects it
 * with TakeWaiting. The chosen entry is remembered so that HideBanner reaches the provider that
 * was asked to show.
 */
#include "monetization/ads/BannerController.h"

#include "framework/runtime/CustomDebug.h"

#include <utility>

namespace Modules::Advertising {

BannerController::BannerController() : AdvertisingController(AdModule::Banner) {}

void BannerController::ShowBanner(const std::string& placement, const Callback& callback) {
    if (!placement.empty()) {
        SetCurrentPlacement(placement);
    }
    ShowBanner(callback);
}

void BannerController::ShowBanner(const Callback& callback) {
    const bool wasShowing = isShowing;
    // Joining the show under way also cancels a hide asked for earlier, so the latest request
    // wins.
    if (!wasShowing && phase == Phase::AwaitingShow) {
        hideAfterShow = false;
        Await(callback);
        return;
    }
    if (!wasShowing && !Entries().empty()) {
        if (std::optional<Entry> ready = FindReady(advertisingPlacement)) {
            activeBannerServiceInfo = ready;
            hideAfterShow = false;
            // The callback is parked before the provider is called, so a show report raised inside
            // that call still finds it.
            Await(callback);
            try {
                ready->controlledElement->ShowBanner(advertisingPlacement);
            } catch (...) {
                // The parked callbacks are dropped unanswered; the caller learns of the failure
                // from the exception.
                TakeWaiting();
                throw;
            }
            return;
        }
    }
    Answer(callback, wasShowing ? Result::Success : Result::NotAvailable);
}

void BannerController::HideBanner(const Callback& callback) {
    if (!isShowing && phase == Phase::AwaitingShow) {
        hideAfterShow = true;
    }
    if (isShowing) {
        if (!activeBannerServiceInfo) {
            Answer(callback, Result::Error);
            CustomDebug::Log("No active banner showing");
            return;
        }
        const std::shared_ptr<BannerModuleImplementor> module = activeBannerServiceInfo->controlledElement;
        // The entry is cleared before the provider call, so a second hide made while isShowing is
        // still true gets Error instead of reaching the provider twice.
        activeBannerServiceInfo.reset();
        module->HideBanner();
    }
    Answer(callback, Result::Success);
}

void BannerController::AdvertisingService_OnAdShow(Provider& provider, AdModule module, Result result, int delay,
                                                   const std::string& errorDescription,
                                                   const std::string& adIdentifier) {
    if (TracksAnalytics(provider)) {
        analyticsTracker->SendAdShow(provider, module, result, delay, errorDescription, adIdentifier,
                                     advertisingPlacement);
    }
    if (result == Result::Success) {
        isShowing = true;
    } else if (result == Result::Error) {
        isShowing = false;
    }
    // Callbacks are taken out before any handler runs, so a request made by a handler is not
    // answered with this older result.
    const std::vector<Callback> answered = TakeWaiting();
    LogShow(provider, module, result, delay, errorDescription, adIdentifier);
    onAdShow.Invoke(module, result, delay, errorDescription, adIdentifier, advertisingPlacement);
    Answer(answered, result);
    if (result == Result::Success && std::exchange(hideAfterShow, false)) {
        HideBanner(nullptr);
    }
}

} // namespace Modules::Advertising
