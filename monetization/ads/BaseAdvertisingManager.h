#pragma once
// BaseAdvertisingManager: the provider-facing half of the advertising manager (AdvertisingManager.h). It owns
// the four format controllers, the placement registry and the analytics tracker, starts the providers as the
// sub-services of its ServicesInitializer, keeps the started ones by run-time type, and holds the base forms
// of the format rules, of showing and hiding by format and of the banner's visibility.
//
// A full-screen ad counts as showing from its show request until its hide (or its release after a lost report,
// AdvertisingController.h), so no second full-screen ad and no banner can start meanwhile. The banner, while
// wanted, is hidden when a full-screen ad starts and shown again when it ends; a full-screen request that is
// refused at once brings it back at once.
//
// Clocks: monotonic seconds for elapsed-time rules and the report time-outs; the local
// date-time for the stored availability-check times; UTC seconds for the daily cross-promotion count. All three
// can be replaced (tests).
//
// Threads: requests and controller reports on the main thread; provider start reports on any thread (the
// provider map has its own lock and the controllers guard their entries).

#include "framework/runtime/ServicesInitializer.h"
#include "framework/runtime/abstraction/AdModule.h"
#include "framework/runtime/abstraction/IAdvertisingManager.h"
#include "monetization/ads/AdAnalyticsTracker.h"
#include "monetization/ads/AdvertisingPlacementsController.h"
#include "monetization/ads/BannerController.h"
#include "monetization/ads/CrossPromoController.h"
#include "monetization/ads/InterstitialController.h"
#include "monetization/ads/RewardedVideoController.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/DateTime.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Advertising {

class BaseAdvertisingManager : public General::ServicesInitialization::ServicesInitializer,
                               public virtual General::Abstraction::IAdvertisingManager {
public:
    using AdModule = General::Abstraction::AdModule;
    using Result = General::Abstraction::AdActionResultType;
    using Provider = General::Abstraction::IAdvertisingService;
    using ClickHandler = Runtime::Delegate<void(AdModule module)>;

    BaseAdvertisingManager();
    ~BaseAdvertisingManager() override;
    BaseAdvertisingManager(const BaseAdvertisingManager&) = delete;
    BaseAdvertisingManager& operator=(const BaseAdvertisingManager&) = delete;
    BaseAdvertisingManager(BaseAdvertisingManager&&) = delete;
    BaseAdvertisingManager& operator=(BaseAdvertisingManager&&) = delete;

    void AddOnAdShow(AdEventHandler handler) override { onAdShow.Add(std::move(handler)); }
    void RemoveOnAdShow(const AdEventHandler& handler) override { onAdShow.Remove(handler); }
    void AddOnAdHide(AdEventHandler handler) override { onAdHide.Add(std::move(handler)); }
    void RemoveOnAdHide(const AdEventHandler& handler) override { onAdHide.Remove(handler); }
    void AddOnAdRespond(AdEventHandler handler) { onAdRespond.Add(std::move(handler)); }
    void RemoveOnAdRespond(const AdEventHandler& handler) { onAdRespond.Remove(handler); }
    void AddOnAdClick(ClickHandler handler) { onAdClick.Add(std::move(handler)); }
    void RemoveOnAdClick(const ClickHandler& handler) { onAdClick.Remove(handler); }
    void AddOnInitialized(InitializedHandler handler) override;
    void RemoveOnInitialized(const InitializedHandler& handler) override;

    bool IsFullScreenAdShowing() const override;
    std::shared_ptr<Provider> GetService(const Runtime::TypeInfo& providerType) override;
    using General::Abstraction::IAdvertisingManager::GetService;
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) override;
    void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement, AdResultCallback callback) override;
    void TryHideAdByModule(AdModule module, AdResultCallback callback) override;

    // Replaces the clocks (none keeps the current one).
    void SetClocks(std::function<double()> monotonicSeconds, std::function<Runtime::DateTime()> localNow,
                   std::function<std::int64_t()> utcSeconds);

    // The controllers and the tracker, for the manager's rules and for tests.
    InterstitialController& Interstitials() noexcept { return interstitialController; }
    RewardedVideoController& RewardedVideos() noexcept { return rewardedVideoController; }
    BannerController& Banners() noexcept { return bannerController; }
    CrossPromoController& CrossPromos() noexcept { return crossPromoController; }
    bool IsNeedShowBanner() const noexcept { return isNeedShowBanner; }

protected:
    void AvailableServices_OnCollectionChanged(
        const ServiceList& sender,
        const General::ServicesInitialization::NotifyCollectionChangedEventArgs& change) override;

    // Base initialization: keeps the supported providers, initializes the controllers, fills the placements
    // and starts the providers.
    void InitializeProviders(const std::vector<std::shared_ptr<Provider>>& adServices,
                             const std::vector<General::Abstraction::AdvertisingPlacement>& advertisingPlacements);

    // Called with the kept providers just before they are started.
    virtual void BeforeProvidersStart(const std::vector<std::shared_ptr<Provider>>& keptProviders);

    virtual bool IsInterstitialAvailable(const std::string& placementName);
    virtual bool IsRewardedVideoAvailable(const std::string& placementName);
    virtual bool IsBannerAvailable(const std::string& placementName);
    virtual bool IsCrossPromoInterstitialAvailable(const std::string& placementName);
    virtual void FillPlacements(const std::vector<General::Abstraction::AdvertisingPlacement>& advertisingPlacements);

    virtual void Controller_OnAdRespond(AdModule module, int delay, Result result, const std::string& errorDescription,
                                        const std::string& adIdentifier);
    virtual void Controller_OnAdShow(AdModule module, Result result, int delay, const std::string& errorDescription,
                                     const std::string& adIdentifier, const std::string& placement);
    virtual void Controller_OnAdHide(AdModule module, Result result, const std::string& errorDescription,
                                     const std::string& adIdentifier);
    void Controller_OnAdClick(AdModule module, const std::string& adIdentifier, const std::string& placement);

    void ShowAdByModule(AdModule module, const std::string& placement, const AdResultCallback& callback);
    void UpdateBannerVisibility(const std::string& placement, const AdResultCallback& callback);
    bool IsBannerShowing() const noexcept { return bannerController.IsShowing(); }
    // Counts the seconds since the last call against the controllers' report time-outs.
    void AdvanceShowTimeouts();
    double MonotonicNow() const { return monotonicSeconds(); }
    Runtime::DateTime LocalNow() const { return localNow(); }

    Runtime::ConcurrentEvent<AdModule, Result> onAdRespond;
    Runtime::ConcurrentEvent<AdModule, Result> onAdShow;
    Runtime::ConcurrentEvent<AdModule, Result> onAdHide;
    Runtime::ConcurrentEvent<AdModule> onAdClick;

    std::function<double()> monotonicSeconds;
    std::function<Runtime::DateTime()> localNow;
    std::function<std::int64_t()> utcSeconds;

    AdvertisingPlacementsController advertisingPlacementsController;
    std::shared_ptr<AdAnalyticsTracker> analyticsTracker;
    InterstitialController interstitialController;
    RewardedVideoController rewardedVideoController;
    BannerController bannerController;
    CrossPromoController crossPromoController;
    bool isNeedShowBanner = false;

private:
    template <class C> void SubscribeController(C& controller);
    template <class C> void UnsubscribeController(C& controller);

    mutable std::mutex providersMutex;
    std::vector<std::pair<const Runtime::TypeInfo*, std::shared_ptr<Provider>>> availableAdvertisingServices;
    std::optional<double> lastTimeoutTick;
};
BRINDLE_TYPE(BaseAdvertisingManager, "Modules.Advertising", "BaseAdvertisingManager", Abstract,
             Bases<General::ServicesInitialization::ServicesInitializer, General::Abstraction::IAdvertisingManager>);

} // namespace Modules::Advertising
