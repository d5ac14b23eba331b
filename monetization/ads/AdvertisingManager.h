#pragma once
// AdvertisingManager: the one service through which the game asks for ads (see Ads.h). The start-up queue
// registers it fourth (Order 4, ServiceId 3).
//
// Register: looks up IAdvertisingManagerSettings in the given container (none: the error callback gets Failed
// and nothing else happens), initializes with them and, when the providers' combined status first comes, binds
// itself in the container as IAdvertisingManager (whatever the status) and calls the completion callback for
// Success or None (no provider kept: a game without ad providers starts) and the error callback with Failed
// otherwise. Before a Failed goes out, an error line names every provider that did not start and what it
// reported, so a stopped start-up says why. Later reports of a provider change nothing of this.
//
// Rules (placement name → available) read the in-game A/B values on every call; the delay between
// interstitials is measured on the monotonic clock from the moment the last interstitial or rewarded video
// closed (none closed yet: no delay), so setting the device clock back or forth cannot hold ads back or
// release them. Levels compare strictly (level > limit), times with ≥.
//
// Sound: a full-screen ad's show report mutes all sound (reason "Modules.Advertising.AdvertisingManager") and
// its hide unmutes; an Error show unmutes at once, since no hide follows. Mute and unmute are paired.
//
// Outside events: coming back from the background asks for the "Background" interstitial; a level change asks
// for the "Default" banner; the personal-data deletion makes the banner unwanted. The game calls
// UpdateInactivityTimer every frame without a touch and ResetInactivityTimer in frames with one; these calls
// also move the report time-outs of the controllers (AdvertisingController.h).
//
// Threads: all requests on the main thread; provider start reports on any thread; the combined status on the
// main thread.

#include "framework/ioc/Ioc.h"
#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/abstraction/ICrossPromoAdvertisingAbTestData.h"
#include "framework/runtime/abstraction/ISoundManager.h"
#include "monetization/ads/AdsRewardedVideoPlacementsController.h"
#include "monetization/ads/BaseAdvertisingManager.h"
#include "monetization/ads/IInGameAdvertisingAbTestData.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Advertising {

class AdvertisingManager final : public BaseAdvertisingManager, public General::InitializationQueue::IRegisterable {
public:
    BRINDLE_OBJECT(AdvertisingManager)

    using InitializationStatus = General::InitializationQueue::InitializationStatus;
    static constexpr const char* MuteReason = "Modules.Advertising.AdvertisingManager";

    AdvertisingManager();
    ~AdvertisingManager() override;
    AdvertisingManager(const AdvertisingManager&) = delete;
    AdvertisingManager& operator=(const AdvertisingManager&) = delete;
    AdvertisingManager(AdvertisingManager&&) = delete;
    AdvertisingManager& operator=(AdvertisingManager&&) = delete;

    // The cached manager; else the service locator's; else a new, uninitialized one. Whatever is found is kept.
    static std::shared_ptr<General::Abstraction::IAdvertisingManager> Instance();
    static void ResetForTests();

    int Order() const override { return 4; }
    int ServiceId() const override { return 3; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

    void Initialize(std::vector<std::shared_ptr<Provider>> adServices,
                    std::shared_ptr<General::Abstraction::IAdvertisingNecessaryInfo> advertisingInfo,
                    std::vector<std::shared_ptr<General::Abstraction::IAdvertisingAbTestData>> abTestData,
                    std::vector<General::Abstraction::AdvertisingPlacement> advertisingPlacements) override;
    void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement, AdResultCallback callback) override;
    General::Abstraction::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) override;
    void UpdateInactivityTimer(float deltaTime) override;
    void ResetInactivityTimer() override;
    bool IsInterstitialShouldBeBlocked() const override { return isInterstitialShouldBeBlocked; }
    void SetIsInterstitialShouldBeBlocked(bool value) override { isInterstitialShouldBeBlocked = value; }

    float InactivityTimer() const noexcept { return inactivityTimer; }
    int InterstitialTimesShown() const noexcept { return interstitialTimesShown; }

protected:
    bool IsInterstitialAvailable(const std::string& placementName) override;
    bool IsRewardedVideoAvailable(const std::string& placementName) override;
    bool IsBannerAvailable(const std::string& placementName) override;
    bool IsCrossPromoInterstitialAvailable(const std::string& placementName) override;
    void FillPlacements(const std::vector<General::Abstraction::AdvertisingPlacement>& advertisingPlacements) override;
    void BeforeProvidersStart(const std::vector<std::shared_ptr<Provider>>& kept) override;
    void Controller_OnAdRespond(AdModule module, int delay, Result result, const std::string& errorDescription,
                                const std::string& adIdentifier) override;
    void Controller_OnAdShow(AdModule module, Result result, int delay, const std::string& errorDescription,
                             const std::string& adIdentifier, const std::string& placement) override;
    void Controller_OnAdHide(AdModule module, Result result, const std::string& errorDescription,
                             const std::string& adIdentifier) override;

private:
    IInGameAdvertisingAbTestData& InGameAdvertisingAbTestData() const;
    General::Abstraction::IAdvertisingNecessaryInfo& AdvertisingNecessaryInfo() const;
    std::shared_ptr<General::Abstraction::ISoundManager> SoundManager() const;

    // The rules, each taking the placement name.
    bool IsInterstitialWithoutTimeAndMinLevelLimitAvailable(const std::string& placementName);
    bool IsSwitchedInterstitialAvailable(bool isSwitchedOn, const std::string& placementName);
    bool IsApplicationInactivityInterstitialAvailable(const std::string& placementName);
    bool IsNineChestsInterstitialAvailable(const std::string& placementName);

    General::Abstraction::IAdvertisingNecessaryInfo::PersonalDataDeletingHandler PersonalDataHandler();
    General::Abstraction::IAdvertisingNecessaryInfo::PlayerLevelHandler LevelHandler();
    void QxApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground);
    void AdvertisingNecessaryInfo_OnPlayerLevelUpdate(int level);
    void AdvertisingNecessaryInfo_OnPersonalDataDeletingDetect();
    void Provider_OnServiceInitialized(General::ServicesInitialization::IInitializable& service,
                                       InitializationStatus status);
    void ReportProviderFailures();
    void SetMuted(bool muted);

    // Monotonic seconds when the last full-screen ad closed; none before the first.
    std::optional<double> lastInterstitialCloseTime;
    std::shared_ptr<General::Abstraction::IAdvertisingNecessaryInfo> advertisingNecessaryInfo;
    std::shared_ptr<IInGameAdvertisingAbTestData> inGameAdvertisingAbTestData;
    std::optional<AdsRewardedVideoPlacementsController> adsRewardedVideoPlacementsController;
    std::shared_ptr<General::Abstraction::ICrossPromoAdvertisingAbTestData> crossPromoAdvertisingAbTestData;
    int interstitialTimesShown = 0;
    float inactivityTimer = 0.0F;
    mutable std::shared_ptr<General::Abstraction::ISoundManager> soundManager;
    bool isInterstitialShouldBeBlocked = false;
    bool isMuted = false;
    bool subscribedToBackground = false;

    // The kept providers and the first start report of each (guarded: reports come on any thread).
    std::mutex startReportsMutex;
    std::vector<std::shared_ptr<Provider>> keptProviders;
    std::map<const void*, InitializationStatus> firstStartReports;
};
BRINDLE_TYPE(AdvertisingManager, "Modules.Advertising", "AdvertisingManager",
             Bases<BaseAdvertisingManager, General::InitializationQueue::IRegisterable>);

} // namespace Modules::Advertising
