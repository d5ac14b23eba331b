/*
 * Chooses which ad may be on screen and routes requests to the interstitial, rewarded, banner and
 * cross-promotion controllers. TryShowAdByModule checks the network and the placement rule, then
 * ShowAdByModule passes the request to the format's controller. Controller reports come back
 * through the Controller_On handlers, which restore the banner where needed and pass the event on.
 * The banner gives way to full-screen ads: isNeedShowBanner records that the game wants it, and
 * UpdateBannerVisibility compares that wish with the screen state. InitializeProviders must run
 * before requests can succeed, since it fills the controllers and the placements.
 */
#include "monetization/ads/BaseAdvertisingManager.h"

#include "bridge/ReachabilityHandler.h"
#include "engine/core/Time.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/EnumInfo.h"

#include <algorithm>

namespace Modules::Advertising {

using General::ServicesInitialization::NotifyCollectionChangedAction;

// The tracker and the cross-promotion controller receive lambdas that read the clock at each call,
// not a copy of it. That is why utcSeconds may be assigned in the body, and why a later SetClocks
// reaches them without rebuilding either.
BaseAdvertisingManager::BaseAdvertisingManager()
    : monotonicSeconds([] { return Engine::Time::realtimeSinceStartupAsDouble(); }),
      localNow([] { return Runtime::DateTime::Now(); }),
      analyticsTracker(std::make_shared<AdAnalyticsTracker>([this] { return LocalNow(); })),
      crossPromoController([this] { return utcSeconds(); }) {
    // The cross-promotion controller's own UTC clock stands until SetClocks replaces it.
    const Runtime::DateTime epoch(1970, 1, 1, 0, 0, 0);
    // The cast drops the fraction: 1.9 seconds after the epoch gives 1.
    utcSeconds = [epoch] { return static_cast<std::int64_t>((Runtime::DateTime::UtcNow() - epoch).TotalSeconds()); };
    SubscribeController(interstitialController);
    SubscribeController(rewardedVideoController);
    SubscribeController(bannerController);
    SubscribeController(crossPromoController);
}

// The subscribed handlers hold a plain pointer to this manager, so they are removed before its
// members go away.
BaseAdvertisingManager::~BaseAdvertisingManager() {
    UnsubscribeController(interstitialController);
    UnsubscribeController(rewardedVideoController);
    UnsubscribeController(bannerController);
    UnsubscribeController(crossPromoController);
}

template <class C> void BaseAdvertisingManager::SubscribeController(C& controller) {
    controller.AddOnAdRespond(typename C::RespondHandler(this, &BaseAdvertisingManager::Controller_OnAdRespond));
    controller.AddOnAdShow(typename C::ShowHandler(this, &BaseAdvertisingManager::Controller_OnAdShow));
    controller.AddOnAdHide(typename C::HideHandler(this, &BaseAdvertisingManager::Controller_OnAdHide));
    controller.AddOnAdClick(typename C::ClickHandler(this, &BaseAdvertisingManager::Controller_OnAdClick));
}

// Each handler is built again from the same object and method as in SubscribeController, which is
// what identifies the one to remove. A handler added there needs its counterpart here.
template <class C> void BaseAdvertisingManager::UnsubscribeController(C& controller) {
    controller.RemoveOnAdRespond(typename C::RespondHandler(this, &BaseAdvertisingManager::Controller_OnAdRespond));
    controller.RemoveOnAdShow(typename C::ShowHandler(this, &BaseAdvertisingManager::Controller_OnAdShow));
    controller.RemoveOnAdHide(typename C::HideHandler(this, &BaseAdvertisingManager::Controller_OnAdHide));
    controller.RemoveOnAdClick(typename C::ClickHandler(this, &BaseAdvertisingManager::Controller_OnAdClick));
}

// An empty function leaves the matching clock as it was, so one clock can be replaced alone.
void BaseAdvertisingManager::SetClocks(std::function<double()> monotonic, std::function<Runtime::DateTime()> local,
                                       std::function<std::int64_t()> utc) {
    if (monotonic) {
        monotonicSeconds = std::move(monotonic);
        // Readings of two different clocks can't be subtracted: an old tick of 500 and a new
        // reading of 3 would give -497 seconds. After the reset the next advance counts 0.
        lastTimeoutTick.reset();
    }
    if (local) {
        localNow = std::move(local);
    }
    if (utc) {
        utcSeconds = std::move(utc);
    }
}

void BaseAdvertisingManager::AddOnInitialized(InitializedHandler handler) {
    ServicesInitializer::AddOnInitialized(std::move(handler));
}

void BaseAdvertisingManager::RemoveOnInitialized(const InitializedHandler& handler) {
    ServicesInitializer::RemoveOnInitialized(handler);
}

// The order matters: controllers and placements are ready before the providers start, so a
// provider that reports during its start finds them set up.
void BaseAdvertisingManager::InitializeProviders(
    const std::vector<std::shared_ptr<Provider>>& adServices,
    const std::vector<General::Abstraction::AdvertisingPlacement>& advertisingPlacements) {
    std::vector<std::shared_ptr<Provider>> kept;
    for (const std::shared_ptr<Provider>& provider : adServices) {
        // Null and unsupported providers are left out here, so no controller receives them; the
        // rest keep the order in which they were given.
        if (provider != nullptr && provider->IsSupportedByCurrentPlatform()) {
            kept.push_back(provider);
        }
    }
    interstitialController.Initialize(kept, analyticsTracker);
    bannerController.Initialize(kept, analyticsTracker);
    rewardedVideoController.Initialize(kept, analyticsTracker);
    crossPromoController.Initialize(kept, analyticsTracker);
    FillPlacements(advertisingPlacements);
    BeforeProvidersStart(kept);
    ServicesInitializer::Initialize(ServiceList(kept.begin(), kept.end()));
}

// Does nothing here. It runs when the controllers and placements are filled but no provider has
// been started by this call yet.
void BaseAdvertisingManager::BeforeProvidersStart(const std::vector<std::shared_ptr<Provider>>& /*keptProviders*/) {}

void BaseAdvertisingManager::AvailableServices_OnCollectionChanged(
    const ServiceList& sender, const General::ServicesInitialization::NotifyCollectionChangedEventArgs& change) {
    // The inherited handling runs first and outside providersMutex; the lock covers just the list
    // that GetService reads.
    ServicesInitializer::AvailableServices_OnCollectionChanged(sender, change);
    const std::lock_guard lock(providersMutex);
    if (change.Action == NotifyCollectionChangedAction::Add && !change.NewItems.empty()) {
        auto provider = std::dynamic_pointer_cast<Provider>(change.NewItems.front());
        if (provider == nullptr) {
            return;
        }
        // The list holds one provider per runtime type, compared by the address of its type
        // record. If two providers of one type become available, the first stays and the second is
        // not added.
        const Runtime::TypeInfo* type = &provider->GetType();
        const bool present = std::any_of(availableAdvertisingServices.begin(), availableAdvertisingServices.end(),
                                         [type](const auto& entry) { return entry.first == type; });
        if (!present) {
            availableAdvertisingServices.emplace_back(type, std::move(provider));
        }
    } else if (change.Action == NotifyCollectionChangedAction::Remove && !change.OldItems.empty() &&
               change.OldItems.front() != nullptr) {
        const Runtime::TypeInfo* type = &change.OldItems.front()->GetType();
        std::erase_if(availableAdvertisingServices, [type](const auto& entry) { return entry.first == type; });
    }
}

// The match is on the exact type, so asking for a base class does not find a provider derived from
// it. The returned pointer shares ownership, so the provider stays alive for the caller even if it
// leaves the list meanwhile.
std::shared_ptr<BaseAdvertisingManager::Provider> BaseAdvertisingManager::GetService(const Runtime::TypeInfo& type) {
    {
        const std::lock_guard lock(providersMutex);
        for (const auto& [entryType, provider] : availableAdvertisingServices) {
            if (entryType == &type) {
                return provider;
            }
        }
    }
    CustomDebug::LogErrorFormat("Service with type {0} is empty", type.FullName());
    return nullptr;
}

// A request still in flight counts as showing. This closes the gap between asking a provider and
// its show report, in which a second full-screen ad could otherwise be started. The banner is not
// counted.
bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return interstitialController.IsShowing() || interstitialController.IsRequestInFlight() ||
           rewardedVideoController.IsShowing() || rewardedVideoController.IsRequestInFlight() ||
           crossPromoController.IsShowing() || crossPromoController.IsRequestInFlight();
}

bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) {
    switch (module) {
    case AdModule::RewardedVideo:
    case AdModule::Interstitial:
        // The screen state is tested first, so while a full-screen ad is up the placement rule is
        // not run and logs nothing.
        return !IsFullScreenAdShowing() &&
               advertisingPlacementsController.IsAdModuleByPlacementAvailable(module, placementName);
    case AdModule::Banner:
        // A banner already on screen makes this false, so a repeated TryShowAdByModule for a
        // banner is answered NotAvailable and does not reach the controller.
        return !IsFullScreenAdShowing() && !IsBannerShowing() &&
               advertisingPlacementsController.IsAdModuleByPlacementAvailable(module, placementName);
    default:
        CustomDebug::LogErrorFormat("{0} is not implemented!", Runtime::EnumName(module));
        return false;
    }
}

// This and the rewarded and banner checks below serve as the "Default" placement rules, and repeat
// the full-screen test because they can also be called directly.
bool BaseAdvertisingManager::IsInterstitialAvailable(const std::string& placementName) {
    return !IsFullScreenAdShowing() && interstitialController.IsInterstitialAvailable(placementName).has_value();
}

bool BaseAdvertisingManager::IsRewardedVideoAvailable(const std::string& placementName) {
    return !IsFullScreenAdShowing() && rewardedVideoController.IsRewardedVideoAvailable(placementName).has_value();
}

bool BaseAdvertisingManager::IsBannerAvailable(const std::string& placementName) {
    return !IsFullScreenAdShowing() && bannerController.IsBannerAvailable(placementName).has_value();
}

bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable(const std::string& placementName) {
    return !IsFullScreenAdShowing() && crossPromoController.IsInterstitialAvailable(placementName).has_value();
}

void BaseAdvertisingManager::FillPlacements(
    const std::vector<General::Abstraction::AdvertisingPlacement>& advertisingPlacements) {
    using Placement = General::Abstraction::AdvertisingPlacement;
    // The built-in defaults go in before the game's placements, so a game placement named
    // "Default" replaces the built-in rule. A game placement with another name, say "LevelEnd" for
    // interstitials, ends the fallback for that format: "Menu" is then refused.
    advertisingPlacementsController.AddPlacement(Placement(
        AdModule::Interstitial, "Default", [this](const std::string& name) { return IsInterstitialAvailable(name); }));
    advertisingPlacementsController.AddPlacement(
        Placement(AdModule::RewardedVideo, "Default",
                  [this](const std::string& name) { return IsRewardedVideoAvailable(name); }));
    advertisingPlacementsController.AddPlacement(
        Placement(AdModule::Banner, "Default", [this](const std::string& name) { return IsBannerAvailable(name); }));
    for (const Placement& placement : advertisingPlacements) {
        advertisingPlacementsController.AddPlacement(placement);
    }
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                               AdResultCallback callback) {
    // Elapsed time is passed to the controllers before availability is judged, so the checks below
    // see their state as of now.
    AdvanceShowTimeouts();
    if (Networking::ReachabilityHandler::Instance().NetworkStatus() == Networking::NetworkStatus::NotReachable) {
        if (callback) {
            callback(Result::NoInternet);
        }
        return;
    }
    if (!IsAdModuleByPlacementAvailable(module, adShowingPlacement)) {
        if (callback) {
            callback(Result::NotAvailable);
        }
        return;
    }
    ShowAdByModule(module, adShowingPlacement, callback);
}

void BaseAdvertisingManager::ShowAdByModule(AdModule module, const std::string& placement,
                                            const AdResultCallback& callback) {
    switch (module) {
    case AdModule::RewardedVideo:
        // The banner comes down before the full-screen request, but isNeedShowBanner is left
        // alone: that is how later code knows to bring it back.
        bannerController.HideBanner(nullptr);
        rewardedVideoController.ShowVideo(placement, callback);
        break;
    case AdModule::Interstitial:
        bannerController.HideBanner(nullptr);
        interstitialController.ShowInterstitial(placement, callback);
        break;
    case AdModule::Banner:
        // The wish outlives this request. If no banner is ready now, the caller gets NotAvailable,
        // yet the next successful banner load shows one.
        isNeedShowBanner = true;
        bannerController.SetCurrentPlacement(placement);
        UpdateBannerVisibility(placement, callback);
        return;
    default:
        CustomDebug::LogErrorFormat("{0} is not implemented!", Runtime::EnumName(module));
        return;
    }
    // A full-screen request refused at once leaves nothing on screen: the banner comes back.
    if (!IsFullScreenAdShowing()) {
        UpdateBannerVisibility(std::string(), nullptr);
    }
}

// Brings the banner in line with the current state and may be called repeatedly: a banner already
// showing just answers Success. An empty placement keeps the current one, which is what the
// internal callers pass.
void BaseAdvertisingManager::UpdateBannerVisibility(const std::string& placement, const AdResultCallback& callback) {
    if (!IsFullScreenAdShowing() && isNeedShowBanner) {
        if (!placement.empty()) {
            bannerController.SetCurrentPlacement(placement);
        }
        bannerController.ShowBanner(callback);
        return;
    }
    bannerController.HideBanner(nullptr);
    // No banner is wanted now: a caller still hears so, once.
    if (callback) {
        callback(Result::NotAvailable);
    }
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, AdResultCallback callback) {
    switch (module) {
    case AdModule::Banner:
        // The wish is cleared before the hide, so a banner load reported later, or a full-screen
        // ad closing, does not bring the banner back.
        isNeedShowBanner = false;
        bannerController.HideBanner(callback);
        break;
    case AdModule::RewardedVideo:
        rewardedVideoController.HideRewardedVideo(callback);
        break;
    case AdModule::Interstitial:
        interstitialController.HideInterstitial(callback);
        break;
    default:
        CustomDebug::LogErrorFormat("{0} is not implemented!", Runtime::EnumName(module));
        break;
    }
}

void BaseAdvertisingManager::AdvanceShowTimeouts() {
    const double now = MonotonicNow();
    // The first call has no earlier tick and counts 0; calls at 10.0 and 12.5 then pass 2.5
    // seconds to each controller.
    const double elapsed = lastTimeoutTick ? now - *lastTimeoutTick : 0.0;
    // The tick is stored before the controllers advance, so a nested call from one of their
    // callbacks does not count the same time again.
    lastTimeoutTick = now;
    interstitialController.Advance(elapsed);
    rewardedVideoController.Advance(elapsed);
    bannerController.Advance(elapsed);
    crossPromoController.Advance(elapsed);
}

void BaseAdvertisingManager::Controller_OnAdRespond(AdModule module, int /*delay*/, Result result,
                                                    const std::string& /*errorDescription*/,
                                                    const std::string& /*adIdentifier*/) {
    // This is where a wanted banner that had nothing ready finally appears. During a full-screen
    // ad the call keeps it hidden, and the ad's hide report shows it later.
    if (module == AdModule::Banner && result == Result::Success) {
        UpdateBannerVisibility(std::string(), nullptr);
    }
    onAdRespond.Invoke(module, result);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule module, Result result, int /*delay*/,
                                                 const std::string& /*errorDescription*/,
                                                 const std::string& /*adIdentifier*/,
                                                 const std::string& /*placement*/) {
    onAdShow.Invoke(module, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule module, Result result,
                                                 const std::string& /*errorDescription*/,
                                                 const std::string& /*adIdentifier*/) {
    // The banner is restored before the game's handlers run. A banner's own hide is excluded,
    // because it would otherwise be shown again at once while still wanted.
    if (module == AdModule::RewardedVideo || module == AdModule::Interstitial) {
        UpdateBannerVisibility(std::string(), nullptr);
    }
    onAdHide.Invoke(module, result);
}

void BaseAdvertisingManager::Controller_OnAdClick(AdModule module, const std::string& /*adIdentifier*/,
                                                  const std::string& /*placement*/) {
    onAdClick.Invoke(module);
}

} // namespace Modules::Advertising
