#pragma once
// AdvertisingController<T>: the controller of one ad format over the modules of type T of every provider. It
// lists the providers that reported a successful start (in that order), finds the first one with an ad ready,
// shows through it, relays the module events to the analytics tracker, the log and its own events (which the
// manager hears), and answers the caller of a show request.
//
// Answers. Every request is answered exactly once:
// - a full-screen ad (interstitial, rewarded video): NotAvailable at once when no provider is ready or another
//   ad of this controller is requested or showing; otherwise Error at an Error show report, else the hide
//   report's result. A show report of Success or of any result but Error waits for the hide. Hide reports with
//   no request waiting (duplicates, strays, late ones) answer nobody, so no reward is paid twice.
// - a banner: its show report's result (Success at once when one is already showing); requests made while a
//   banner show is under way wait for that show's report.
// - Lost reports: a provider that neither reports a show within ShowReportTimeout, nor a hide within
//   HideReportTimeout after its show report, is released: IsShowing goes false, the caller gets Error and, for
//   full-screen formats, OnAdHide is raised with Error, as if the provider had reported it, so the manager
//   unmutes and brings the banner back. The time-outs count only the seconds in which the game runs frames,
//   given through Advance (at most one second per call): while a full-screen ad covers the game on a device, or
//   the application is in the background, no frames run and the time-out does not move, so a slow ad or a
//   player who left for the store is never cut short; but an ad that is gone while the game runs again cannot
//   block every later ad and the banner for the rest of the run.
// - An Error show report releases IsShowing.
//
// Readiness. The walk asks each entry's module in order, sends the tracker's availability-check event for each
// one asked, and stops at the first ready one. Every walk reads the modules' availability afresh: nothing is
// kept between queries, so an ad that became ready (or expired) since the last frame is seen at once. The read
// is one static call into the plug-in, cheap beside a frame, so a rule checked every frame may ask every frame.
//
// Threads: requests, module events and Advance on the main thread; a provider's start report may come on any
// thread (the entry list is guarded by its own lock). Subscribing to the controller's events from any thread.

#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/IInitializable.h"
#include "framework/runtime/InitializationStatus.h"
#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/IAdvertisingManager.h"
#include "framework/runtime/abstraction/IAdvertisingService.h"
#include "monetization/ads/AdAnalyticsTracker.h"
#include "monetization/ads/AdvertisingServiceInfo.h"
#include "monetization/ads/IEventAds.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/EnumInfo.h"
#include "runtime/StringFormat.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Advertising {

template <class T> class AdvertisingController {
public:
    using AdModule = General::Abstraction::AdModule;
    using Result = General::Abstraction::AdActionResultType;
    using Provider = General::Abstraction::IAdvertisingService;
    using Callback = General::Abstraction::IAdvertisingManager::AdResultCallback;
    using Entry = AdvertisingServiceInfo<T>;
    using InitializationStatus = General::InitializationQueue::InitializationStatus;
    using IInitializable = General::ServicesInitialization::IInitializable;

    using RespondHandler =
        Runtime::Delegate<void(AdModule module, int delay, Result result, const std::string& errorDescription,
                               const std::string& adIdentifier)>;
    using ShowHandler =
        Runtime::Delegate<void(AdModule module, Result result, int delay, const std::string& errorDescription,
                               const std::string& adIdentifier, const std::string& placement)>;
    using HideHandler = Runtime::Delegate<void(AdModule module, Result result, const std::string& errorDescription,
                                               const std::string& adIdentifier)>;
    using ClickHandler =
        Runtime::Delegate<void(AdModule module, const std::string& adIdentifier, const std::string& placement)>;

    static constexpr const char* EmptyPlacement = "EMPTY_PLACEMENT";
    // Seconds of running frames after a show request within which the provider must report the show.
    static constexpr double ShowReportTimeout = 15.0;
    // Seconds of running frames after a show report within which the provider must report the hide.
    static constexpr double HideReportTimeout = 180.0;

    AdvertisingController(const AdvertisingController&) = delete;
    AdvertisingController& operator=(const AdvertisingController&) = delete;
    AdvertisingController(AdvertisingController&&) = delete;
    AdvertisingController& operator=(AdvertisingController&&) = delete;
    virtual ~AdvertisingController() { Unsubscribe(); }

    // Takes the providers that offer a module of type T, subscribes to their start reports and to the events of
    // their first such module.
    void Initialize(const std::vector<std::shared_ptr<Provider>>& providers,
                    std::shared_ptr<AdAnalyticsTracker> tracker) {
        analyticsTracker = std::move(tracker);
        for (const std::shared_ptr<Provider>& provider : providers) {
            if (provider == nullptr) {
                continue;
            }
            std::shared_ptr<T> module = FirstModule(*provider);
            if (module == nullptr) {
                continue;
            }
            {
                const std::lock_guard lock(mutex);
                known.emplace_back(provider, module);
            }
            provider->AddOnServiceInitialized(StartHandler());
            SubscribeOnServiceEvents(*module);
        }
    }

    bool IsShowing() const noexcept { return isShowing; }
    void SetIsShowing(bool value) noexcept { isShowing = value; }
    // Whether a show was asked and its show (or, for full-screen formats, its hide) report is still awaited.
    bool IsRequestInFlight() const noexcept { return phase != Phase::Idle; }
    const std::string& CurrentPlacement() const noexcept { return advertisingPlacement; }
    void SetCurrentPlacement(const std::string& placement) { advertisingPlacement = placement; }

    // The entries as they are now.
    std::vector<Entry> Entries() const {
        const std::lock_guard lock(mutex);
        return advertisingServiceInfos;
    }

    // Counts `seconds` of running frames (at most one per call) against the time-outs and releases a show whose
    // report is overdue.
    void Advance(double seconds) {
        if (phase == Phase::Idle) {
            return;
        }
        remaining -= std::clamp(seconds, 0.0, 1.0);
        if (remaining > 0.0) {
            return;
        }
        const bool wasShown = phase == Phase::AwaitingHide;
        phase = Phase::Idle;
        isShowing = false;
        std::vector<Callback> answered = std::exchange(waiting, {});
        const std::string reason = wasShown ? Runtime::Format("No hide report within {0} s", HideReportTimeout)
                                            : Runtime::Format("No show report within {0} s", ShowReportTimeout);
        CustomDebug::LogWarning("On " + Runtime::EnumName(format) + " time-out: " + reason + "; the ad is released");
        if (ReleaseRaisesHide()) {
            onAdHide.Invoke(format, Result::Error, reason, std::string());
        }
        Answer(answered, Result::Error);
    }

    void AddOnAdRespond(RespondHandler handler) { onAdRespond.Add(std::move(handler)); }
    void RemoveOnAdRespond(const RespondHandler& handler) { onAdRespond.Remove(handler); }
    void AddOnAdShow(ShowHandler handler) { onAdShow.Add(std::move(handler)); }
    void RemoveOnAdShow(const ShowHandler& handler) { onAdShow.Remove(handler); }
    void AddOnAdHide(HideHandler handler) { onAdHide.Add(std::move(handler)); }
    void RemoveOnAdHide(const HideHandler& handler) { onAdHide.Remove(handler); }
    void AddOnAdClick(ClickHandler handler) { onAdClick.Add(std::move(handler)); }
    void RemoveOnAdClick(const ClickHandler& handler) { onAdClick.Remove(handler); }

protected:
    enum class Phase { Idle, AwaitingShow, AwaitingHide };

    // `format` is what the controller's events report (cross-promotion reports Interstitial).
    explicit AdvertisingController(AdModule format) : format(format) {}

    // The module's readiness (its availability property).
    virtual bool ReadAvailability(const T& module) const = 0;
    // Whether releasing an overdue show raises OnAdHide (full-screen formats).
    virtual bool ReleaseRaisesHide() const { return true; }

    void SubscribeOnServiceEvents(T& module) {
        module.AddOnAdClick(IEventAds::AdClickHandler(this, &AdvertisingController::AdvertisingService_OnAdClick));
        module.AddOnAdShow(IEventAds::AdShowHandler(this, &AdvertisingController::AdvertisingService_OnAdShow));
        module.AddOnAdHide(IEventAds::AdHideHandler(this, &AdvertisingController::AdvertisingService_OnAdHide));
        module.AddOnAdExpire(IEventAds::AdExpireHandler(this, &AdvertisingController::AdvertisingService_OnAdExpire));
        module.AddOnAdRequested(
            IEventAds::AdRequestedHandler(this, &AdvertisingController::AdvertisingService_OnAdRequested));
        module.AddOnAdRespond(
            IEventAds::AdRespondHandler(this, &AdvertisingController::AdvertisingService_OnAdRespond));
        module.AddOnImpressionDataReceive(IEventAds::ImpressionDataReceiveHandler(
            this, &AdvertisingController::AdvertisingService_OnImpressionDataReceive));
    }

    // The walk over the entries (see the header). `sendEvents` false skips the availability-check events.
    std::optional<Entry> FindReady(const std::string& placementName, bool sendEvents = true) {
        for (const Entry& entry : Entries()) {
            const T* module = entry.controlledElement.get();
            const bool ready = ReadAvailability(*module);
            if (sendEvents && analyticsTracker != nullptr) {
                analyticsTracker->SendAdAvailabilityCheck(*entry.advertisingService, module->AdModule(), ready,
                                                          placementName);
            }
            if (ready) {
                return entry;
            }
        }
        return std::nullopt;
    }

    // A full-screen show: NotAvailable when nothing is ready or this controller is busy; otherwise `show` is
    // called on the ready module and the caller waits for its reports. `sendEvents` as for FindReady.
    void ShowFullScreen(const std::string& placement, const Callback& callback,
                        const std::function<void(T& module, const std::string& placement)>& show,
                        bool sendEvents = true) {
        if (Entries().empty()) {
            Answer(callback, Result::NotAvailable);
            return;
        }
        if (phase != Phase::Idle || isShowing) {
            Answer(callback, Result::NotAvailable);
            return;
        }
        advertisingPlacement = placement;
        const std::optional<Entry> ready = FindReady(placement, sendEvents);
        if (!ready) {
            Answer(callback, Result::NotAvailable);
            return;
        }
        Await(callback);
        try {
            show(*ready->controlledElement, placement);
        } catch (...) {
            // The module's failure goes to the caller, who then gets no answer: nothing waits any more.
            phase = Phase::Idle;
            waiting.clear();
            throw;
        }
    }

    // The request now waits for its show report.
    void Await(const Callback& callback) {
        if (callback) {
            waiting.push_back(callback);
        }
        if (phase == Phase::Idle) {
            phase = Phase::AwaitingShow;
            remaining = ShowReportTimeout;
        }
    }
    std::vector<Callback> TakeWaiting() {
        phase = Phase::Idle;
        return std::exchange(waiting, {});
    }
    static void Answer(const Callback& callback, Result result) {
        if (callback) {
            callback(result);
        }
    }
    static void Answer(const std::vector<Callback>& callbacks, Result result) {
        for (const Callback& callback : callbacks) {
            callback(result);
        }
    }

    bool TracksAnalytics(const Provider& provider) const {
        return analyticsTracker != nullptr && provider.ServiceName() != "crosspromo";
    }

    // The show report: the full-screen form (see the header); the banner controller overrides it.
    virtual void AdvertisingService_OnAdShow(Provider& provider, AdModule module, Result result, int delay,
                                             const std::string& errorDescription, const std::string& adIdentifier) {
        if (TracksAnalytics(provider)) {
            analyticsTracker->SendAdShow(provider, module, result, delay, errorDescription, adIdentifier,
                                         advertisingPlacement);
        }
        std::vector<Callback> answered;
        if (result == Result::Success) {
            isShowing = true;
            phase = Phase::AwaitingHide;
            remaining = HideReportTimeout;
        } else if (result == Result::Error) {
            isShowing = false;
            answered = TakeWaiting();
        } else if (phase == Phase::AwaitingShow) {
            phase = Phase::AwaitingHide;
            remaining = HideReportTimeout;
        }
        LogShow(provider, module, result, delay, errorDescription, adIdentifier);
        onAdShow.Invoke(module, result, delay, errorDescription, adIdentifier, advertisingPlacement);
        Answer(answered, Result::Error);
    }

    void LogShow(const Provider& provider, AdModule module, Result result, int delay,
                 const std::string& errorDescription, const std::string& adIdentifier) const {
        CustomDebug::Log(
            Runtime::Format("On {0} AdShow: AdType = {1}; ", provider.ServiceName(), Runtime::EnumName(module)) +
            Runtime::Format("AdId = {0}; Result = {1}; ", adIdentifier, Runtime::EnumName(result)) +
            Runtime::Format("Error: {0}; Delay = {1}", errorDescription, delay));
    }

    Runtime::ConcurrentEvent<AdModule, Result, int, const std::string&, const std::string&, const std::string&>
        onAdShow;
    std::shared_ptr<AdAnalyticsTracker> analyticsTracker;
    std::string advertisingPlacement = EmptyPlacement;
    bool isShowing = false;
    Phase phase = Phase::Idle;

private:
    static std::shared_ptr<T> FirstModule(const Provider& provider) {
        for (const std::shared_ptr<IEventAds>& module : provider.SupportedAdsModules()) {
            if (auto typed = std::dynamic_pointer_cast<T>(module)) {
                return typed;
            }
        }
        return nullptr;
    }

    typename IInitializable::ServiceInitializedHandler StartHandler() {
        return typename IInitializable::ServiceInitializedHandler(this, &AdvertisingController::OnServiceInitialized);
    }

    void OnServiceInitialized(IInitializable& service, InitializationStatus status) {
        if (status != InitializationStatus::Success) {
            return;
        }
        service.RemoveOnServiceInitialized(StartHandler());
        const std::lock_guard lock(mutex);
        for (const auto& [provider, module] : known) {
            if (static_cast<const IInitializable*>(provider.get()) != &service) {
                continue;
            }
            // The provider's first module of this format now (the contract says it is the one subscribed to).
            std::shared_ptr<T> current = FirstModule(*provider);
            advertisingServiceInfos.emplace_back(provider, current != nullptr ? current : module, std::string());
            return;
        }
    }

    void Unsubscribe() {
        std::vector<std::pair<std::shared_ptr<Provider>, std::shared_ptr<T>>> subscribed;
        {
            const std::lock_guard lock(mutex);
            subscribed = known;
        }
        for (const auto& [provider, module] : subscribed) {
            provider->RemoveOnServiceInitialized(StartHandler());
            module->RemoveOnAdClick(
                IEventAds::AdClickHandler(this, &AdvertisingController::AdvertisingService_OnAdClick));
            module->RemoveOnAdShow(IEventAds::AdShowHandler(this, &AdvertisingController::AdvertisingService_OnAdShow));
            module->RemoveOnAdHide(IEventAds::AdHideHandler(this, &AdvertisingController::AdvertisingService_OnAdHide));
            module->RemoveOnAdExpire(
                IEventAds::AdExpireHandler(this, &AdvertisingController::AdvertisingService_OnAdExpire));
            module->RemoveOnAdRequested(
                IEventAds::AdRequestedHandler(this, &AdvertisingController::AdvertisingService_OnAdRequested));
            module->RemoveOnAdRespond(
                IEventAds::AdRespondHandler(this, &AdvertisingController::AdvertisingService_OnAdRespond));
            module->RemoveOnImpressionDataReceive(IEventAds::ImpressionDataReceiveHandler(
                this, &AdvertisingController::AdvertisingService_OnImpressionDataReceive));
        }
    }

    void AdvertisingService_OnAdRespond(Provider& provider, AdModule module, int delay, Result result,
                                        const std::string& errorDescription, const std::string& adIdentifier) {
        if (result == Result::Success) {
            const std::lock_guard lock(mutex);
            for (Entry& entry : advertisingServiceInfos) {
                if (entry.advertisingService.get() == &provider) {
                    entry.unitId = adIdentifier;
                    break;
                }
            }
        }
        if (TracksAnalytics(provider)) {
            analyticsTracker->SendAdRespond(provider, module, delay, result, errorDescription, adIdentifier);
        }
        CustomDebug::Log(
            Runtime::Format("On {0} AdRespond: AdType = {1}; ", provider.ServiceName(), Runtime::EnumName(module)) +
            Runtime::Format("AdId = {0}; Result = {1}; ", adIdentifier, Runtime::EnumName(result)) +
            Runtime::Format("Error: {0}; Delay = {1}", errorDescription, delay));
        onAdRespond.Invoke(module, delay, result, errorDescription, adIdentifier);
    }

    void AdvertisingService_OnAdHide(Provider& provider, AdModule module, Result result,
                                     const std::string& errorDescription, const std::string& adIdentifier) {
        isShowing = false;
        std::vector<Callback> answered = TakeWaiting();
        CustomDebug::Log(
            Runtime::Format("On {0} AdHide: AdType = {1}; ", provider.ServiceName(), Runtime::EnumName(module)) +
            Runtime::Format("AdId = {0}; Result = {1}; Error: {2};", adIdentifier, Runtime::EnumName(result),
                            errorDescription));
        onAdHide.Invoke(module, result, errorDescription, adIdentifier);
        Answer(answered, result);
    }

    void AdvertisingService_OnAdClick(Provider& provider, AdModule module, const std::string& adIdentifier) {
        if (TracksAnalytics(provider)) {
            analyticsTracker->SendAdClick(provider, module, adIdentifier, advertisingPlacement);
        }
        CustomDebug::Log(
            Runtime::Format("On {0} AdClick: AdType = {1}; ", provider.ServiceName(), Runtime::EnumName(module)) +
            "AdId = " + adIdentifier + ";");
        onAdClick.Invoke(module, adIdentifier, advertisingPlacement);
    }

    void AdvertisingService_OnAdRequested(Provider& provider, AdModule module, const std::string& adIdentifier) {
        if (analyticsTracker != nullptr) {
            analyticsTracker->SendAdRequested(provider, module, adIdentifier);
        }
        CustomDebug::Log("On " + provider.ServiceName() + " AdRequested: " +
                         Runtime::Format("AdType = {0}; AdId = {1}", Runtime::EnumName(module), adIdentifier));
    }

    void AdvertisingService_OnAdExpire(Provider& provider, AdModule module, int delay,
                                       const std::string& adIdentifier) {
        if (analyticsTracker != nullptr) {
            analyticsTracker->SendAdExpire(provider, module, delay, adIdentifier);
        }
        CustomDebug::Log(
            "On " + provider.ServiceName() + " AdExpire: " +
            Runtime::Format("AdType = {0}; AdId = {1}; Delay = {2}", Runtime::EnumName(module), adIdentifier, delay));
    }

    void AdvertisingService_OnImpressionDataReceive(Provider& provider, AdModule module,
                                                    const std::string& impressionJsonData,
                                                    const std::string& adIdentifier, float revenue) {
        if (analyticsTracker != nullptr) {
            analyticsTracker->SendImpressionDataReceive(provider, module, impressionJsonData, adIdentifier, revenue);
        }
        CustomDebug::Log("On " + provider.ServiceName() + " ImpressionDataReceive: " +
                         Runtime::Format("AdType = {0}; AdId = {1};", Runtime::EnumName(module), adIdentifier));
    }

    AdModule format;
    mutable std::mutex mutex;
    // Every provider subscribed to, with its module: guarded by `mutex`.
    std::vector<std::pair<std::shared_ptr<Provider>, std::shared_ptr<T>>> known;
    // Guarded by `mutex`.
    std::vector<Entry> advertisingServiceInfos;
    std::vector<Callback> waiting;
    double remaining = 0.0;
    Runtime::ConcurrentEvent<AdModule, int, Result, const std::string&, const std::string&> onAdRespond;
    Runtime::ConcurrentEvent<AdModule, Result, const std::string&, const std::string&> onAdHide;
    Runtime::ConcurrentEvent<AdModule, const std::string&, const std::string&> onAdClick;
};

} // namespace Modules::Advertising
