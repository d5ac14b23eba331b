/*
 * Decides when the game may show banners, interstitials and rewarded videos, and passes allowed
 * requests to the base manager or the cross-promotion controller. Initialize stores the A/B data
 * and player information first, because the availability rules read them on each request and throw
 * when the in-game data or player information is absent. Requests go through TryShowAdByModule;
 * the show and hide reports that come back update the shown counter, the last close time and the
 * mute state, which the next decisions use. Start reports of providers are collected apart, under
 * their own mutex, and are read when the combined status is Failed.
 */
#include "monetization/ads/AdvertisingManager.h"

#include "bridge/QxApplicationStateRegister.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/Services.h"
#include "monetization/ads/IAbTestRewardSettingsData.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <utility>

namespace Modules::Advertising {

BRINDLE_QUEUE_SERVICE(AdvertisingManager);

using General::QxApplicationStateRegister;
using General::Abstraction::AdvertisingPlacement;

namespace {
// Guards only the cached pointer below. It is not held while the service locator is asked or a
// manager is built.
std::mutex instanceMutex;
std::shared_ptr<General::Abstraction::IAdvertisingManager> instance;
} // namespace

AdvertisingManager::AdvertisingManager() = default;

AdvertisingManager::~AdvertisingManager() {
    // Each handler is built again from the same object and method as when it was added, so the two
    // places must change together. The flag and the null check keep a manager that was never
    // initialized from removing what it never added.
    if (subscribedToBackground) {
        QxApplicationStateRegister::RemoveOnApplicationEnteredBackground(QxApplicationStateRegister::Handler(
            this, &AdvertisingManager::QxApplicationStateRegister_OnApplicationEnteredBackground));
    }
    if (advertisingNecessaryInfo != nullptr) {
        advertisingNecessaryInfo->RemoveOnPersonalDataDeletingDetect(PersonalDataHandler());
        advertisingNecessaryInfo->RemoveOnPlayerLevelUpdate(LevelHandler());
    }
    for (const std::shared_ptr<Provider>& provider : keptProviders) {
        provider->RemoveOnServiceInitialized(General::ServicesInitialization::IInitializable::ServiceInitializedHandler(
            this, &AdvertisingManager::Provider_OnServiceInitialized));
    }
}

// Used for both adding and removing, so that the two always name the same object and method.
General::Abstraction::IAdvertisingNecessaryInfo::PersonalDataDeletingHandler AdvertisingManager::PersonalDataHandler() {
    return {this, &AdvertisingManager::AdvertisingNecessaryInfo_OnPersonalDataDeletingDetect};
}

General::Abstraction::IAdvertisingNecessaryInfo::PlayerLevelHandler AdvertisingManager::LevelHandler() {
    return {this, &AdvertisingManager::AdvertisingNecessaryInfo_OnPlayerLevelUpdate};
}

// Looks up in two steps: the cached pointer under the lock, then the locator or a new manager
// without it. The second null check settles a race: if two threads both find the cache empty, the
// first to store wins, the other's result is dropped, and both return the same object.
std::shared_ptr<General::Abstraction::IAdvertisingManager> AdvertisingManager::Instance() {
    {
        const std::lock_guard lock(instanceMutex);
        if (instance != nullptr) {
            return instance;
        }
    }
    std::shared_ptr<General::Abstraction::IAdvertisingManager> found = General::Services::AdvertisingManager();
    if (found == nullptr) {
        found = std::make_shared<AdvertisingManager>();
    }
    const std::lock_guard lock(instanceMutex);
    if (instance == nullptr) {
        instance = std::move(found);
    }
    return instance;
}

// Drops only the cached reference; other owners keep their manager alive. The next Instance call
// asks the locator again.
void AdvertisingManager::ResetForTests() {
    const std::lock_guard lock(instanceMutex);
    instance = nullptr;
}

void AdvertisingManager::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                                  CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    if (container == nullptr) {
        throw Runtime::ArgumentNullError("container");
    }
    // Missing settings are reported through the error callback before Register returns, while a
    // null container throws.
    const std::shared_ptr<General::Abstraction::IAdvertisingManagerSettings> settings =
        Foundation::Ioc::GetService<General::Abstraction::IAdvertisingManagerSettings>(*container);
    if (settings == nullptr) {
        if (onErrorCallback) {
            onErrorCallback(*this, InitializationStatus::Failed);
        }
        return;
    }
    // Weak references: the container will hold the manager, and the manager its own event.
    const std::weak_ptr<AdvertisingManager> weakSelf = std::static_pointer_cast<AdvertisingManager>(shared_from_this());
    const std::weak_ptr<Foundation::Ioc::IServiceContainer> weakContainer = container;
    // The flag lives on the heap so that all copies of the handler share it, and a const lambda
    // can still set it. It is set before the callbacks run, so a second status, even one raised
    // from inside a callback, does nothing.
    auto handled = std::make_shared<bool>(false);
    // Subscribed before Initialize is called, so a combined status that comes during that call is
    // not missed.
    AddOnInitialized(InitializedHandler(
        [weakSelf, weakContainer, onCompleteCallback, onErrorCallback, handled](InitializationStatus status) {
            const std::shared_ptr<AdvertisingManager> manager = weakSelf.lock();
            const std::shared_ptr<Foundation::Ioc::IServiceContainer> target = weakContainer.lock();
            if (manager == nullptr || target == nullptr || *handled) {
                return;
            }
            *handled = true;
            // The binding is made before either callback runs, so the code they start can already
            // resolve the manager from the container.
            Foundation::Ioc::CreateService<AdvertisingManager>(*target, manager)
                .BindTo<General::Abstraction::IAdvertisingManager>(Foundation::Ioc::ServiceBindingOptions::None)
                .AsSingleton();
            if (status == InitializationStatus::Failed) {
                manager->ReportProviderFailures();
                if (onErrorCallback) {
                    onErrorCallback(*manager, InitializationStatus::Failed);
                }
            } else if (onCompleteCallback) {
                onCompleteCallback();
            }
        }));
    Initialize(settings->AdServices(), settings->AdvertisingInfo(), settings->AbTestData(),
               settings->AdvertisingPlacements());
}

void AdvertisingManager::Initialize(
    std::vector<std::shared_ptr<Provider>> adServices,
    std::shared_ptr<General::Abstraction::IAdvertisingNecessaryInfo> advertisingInfo,
    std::vector<std::shared_ptr<General::Abstraction::IAdvertisingAbTestData>> abTestData,
    std::vector<AdvertisingPlacement> advertisingPlacements) {
    // The flag keeps a second Initialize from subscribing twice, and tells the destructor whether
    // there is something to remove.
    if (!subscribedToBackground) {
        QxApplicationStateRegister::AddOnApplicationEnteredBackground(QxApplicationStateRegister::Handler(
            this, &AdvertisingManager::QxApplicationStateRegister_OnApplicationEnteredBackground));
        subscribedToBackground = true;
    }
    advertisingNecessaryInfo = std::move(advertisingInfo);
    if (advertisingNecessaryInfo != nullptr) {
        advertisingNecessaryInfo->AddOnPersonalDataDeletingDetect(PersonalDataHandler());
        advertisingNecessaryInfo->AddOnPlayerLevelUpdate(LevelHandler());
    }
    // The casts are independent, not alternatives: one object that implements several of the
    // interfaces fills several roles. If two entries implement the same interface, the later one
    // replaces the earlier. Null entries fail every cast and are skipped.
    for (const std::shared_ptr<General::Abstraction::IAdvertisingAbTestData>& data : abTestData) {
        if (auto inGame = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(data)) {
            inGameAdvertisingAbTestData = inGame;
            analyticsTracker->SetAdvertisingAvailabilityEventInfo(inGame->advertisingAvailabilityEventInfo());
        }
        if (auto rewards = std::dynamic_pointer_cast<IAbTestRewardSettingsData>(data)) {
            adsRewardedVideoPlacementsController.emplace(*rewards);
        }
        if (auto crossPromo = std::dynamic_pointer_cast<General::Abstraction::ICrossPromoAdvertisingAbTestData>(data)) {
            crossPromoAdvertisingAbTestData = crossPromo;
        }
    }
    // Comes last, so that the rules already find the player information and A/B data if starting a
    // provider leads to a request.
    InitializeProviders(adServices, advertisingPlacements);
}

void AdvertisingManager::BeforeProvidersStart(const std::vector<std::shared_ptr<Provider>>& kept) {
    {
        // The lock ends before the subscriptions below. A provider that reports at once, from
        // inside the subscription, enters Provider_OnServiceInitialized, which takes this same
        // non-recursive mutex and would otherwise deadlock.
        const std::lock_guard lock(startReportsMutex);
        keptProviders = kept;
    }
    for (const std::shared_ptr<Provider>& provider : kept) {
        provider->AddOnServiceInitialized(General::ServicesInitialization::IInitializable::ServiceInitializedHandler(
            this, &AdvertisingManager::Provider_OnServiceInitialized));
    }
}

void AdvertisingManager::Provider_OnServiceInitialized(General::ServicesInitialization::IInitializable& service,
                                                       InitializationStatus status) {
    const std::lock_guard lock(startReportsMutex);
    // try_emplace leaves an existing entry alone, so the first report of a provider stands: Failed
    // followed by Success stays Failed.
    firstStartReports.try_emplace(&service, status);
}

// Compares the kept providers with the recorded reports. With three providers, of which one
// reported Success, one Failed and one nothing, two lines are logged: one with the status and one
// for the silence.
void AdvertisingManager::ReportProviderFailures() {
    const std::lock_guard lock(startReportsMutex);
    for (const std::shared_ptr<Provider>& provider : keptProviders) {
        // The map is keyed by untyped address, and the reports store the address of the
        // IInitializable part. Converting to that base first yields the same address even if the
        // base does not sit at the start of the provider object; provider.get() used directly as
        // the key might not match.
        const General::ServicesInitialization::IInitializable* key = provider.get();
        const auto report = firstStartReports.find(key);
        if (report == firstStartReports.end()) {
            CustomDebug::LogErrorFormat("Ad provider {0} failed to start without reporting a status",
                                        provider->ServiceName());
        } else if (report->second != InitializationStatus::Success) {
            CustomDebug::LogErrorFormat("Ad provider {0} failed to start: it reported {1}", provider->ServiceName(),
                                        Runtime::EnumName(report->second));
        }
    }
}

// Throws instead of returning a default, so each rule that reads these values needs Initialize to
// have received an in-game data object.
IInGameAdvertisingAbTestData& AdvertisingManager::InGameAdvertisingAbTestData() const {
    if (inGameAdvertisingAbTestData == nullptr) {
        throw Runtime::NotImplementedError("Empty value for inGameAdvertisingAbTestData.");
    }
    return *inGameAdvertisingAbTestData;
}

General::Abstraction::IAdvertisingNecessaryInfo& AdvertisingManager::AdvertisingNecessaryInfo() const {
    if (advertisingNecessaryInfo == nullptr) {
        throw Runtime::NotImplementedError(
            "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
    }
    return *advertisingNecessaryInfo;
}

std::shared_ptr<General::Abstraction::ISoundManager> AdvertisingManager::SoundManager() const {
    // A null answer is not kept, so the locator is asked again on the next call until a sound
    // manager exists. The member is mutable to let this const method fill it.
    if (soundManager == nullptr) {
        soundManager = General::Services::SoundManager();
    }
    return soundManager;
}

General::Abstraction::RewardedVideoPlacementSettings
AdvertisingManager::GetPlacementSettings(const std::string& placement) {
    // The controller exists only if some A/B data object carried reward settings. The settings are
    // chosen for the player's level at the time of the call, so the same placement can give other
    // values later.
    if (!adsRewardedVideoPlacementsController) {
        throw Runtime::InvalidOperationError("Placement " + placement + " is not valid");
    }
    return adsRewardedVideoPlacementsController->GetPlacementSettings(placement,
                                                                      AdvertisingNecessaryInfo().CurrentPlayerLevel());
}

// Ties each placement name to its rule. The lambdas keep a raw pointer to the manager, so the
// placements may be evaluated only while it lives.
void AdvertisingManager::FillPlacements(const std::vector<AdvertisingPlacement>& advertisingPlacements) {
    const auto add = [this](const char* name, bool (AdvertisingManager::*rule)(const std::string&)) {
        advertisingPlacementsController.AddPlacement(
            AdvertisingPlacement(AdModule::Interstitial, name,
                                 [this, rule](const std::string& placement) { return (this->*rule)(placement); }));
    };
    // Stores which switch to read, not its current value: the pointer to member is applied on each
    // evaluation, so a changed A/B value takes effect without filling the placements again. A
    // switched placement must also pass the delay and level limits of IsInterstitialAvailable.
    const auto addSwitched = [this](const char* name, bool (IInGameAdvertisingAbTestData::*isSwitchedOn)() const) {
        advertisingPlacementsController.AddPlacement(
            AdvertisingPlacement(AdModule::Interstitial, name, [this, isSwitchedOn](const std::string& placement) {
                return IsSwitchedInterstitialAvailable((InGameAdvertisingAbTestData().*isSwitchedOn)(), placement);
            }));
    };
    using Data = IInGameAdvertisingAbTestData;
    addSwitched("GalleryOpen", &Data::isNeedShowGalleryOpenInterstitials);
    addSwitched("GalleryClose", &Data::isNeedShowGalleryCloseInterstitials);
    addSwitched("SettingsOpen", &Data::isNeedShowSettingsOpenInterstitials);
    addSwitched("SettingsClose", &Data::isNeedShowSettingsCloseInterstitials);
    addSwitched("Background", &Data::isNeedShowInterstitialAfterBackground);
    add("Inactivity", &AdvertisingManager::IsApplicationInactivityInterstitialAvailable);
    addSwitched("InGameRestart", &Data::isNeedShowInGameRestartInterstitial);
    addSwitched("BeforeResult", &Data::isNeedShowInterstitialBeforeResult);
    addSwitched("AfterResult", &Data::isNeedShowInterstitialAfterResult);
    add("Default_WithoutTimeAndMinLevelLimit", &AdvertisingManager::IsInterstitialWithoutTimeAndMinLevelLimitAvailable);
    add("9ChestInterstitial", &AdvertisingManager::IsNineChestsInterstitialAvailable);
    BaseAdvertisingManager::FillPlacements(advertisingPlacements);
}

bool AdvertisingManager::IsInterstitialWithoutTimeAndMinLevelLimitAvailable(const std::string& placementName) {
    // Cross-promotion is asked first and can answer for the placement alone. This does not get
    // round the checks below, since that method applies the blocking flag and the personal-data
    // check itself.
    if (IsCrossPromoInterstitialAvailable(placementName)) {
        return true;
    }
    if (AdvertisingNecessaryInfo().IsPersonalDataDeleted() || isInterstitialShouldBeBlocked) {
        return false;
    }
    return BaseAdvertisingManager::IsInterstitialAvailable(placementName);
}

bool AdvertisingManager::IsInterstitialAvailable(const std::string& placementName) {
    const IInGameAdvertisingAbTestData& data = InGameAdvertisingAbTestData();
    // With a last close at 100 and a delay of 30, 129.9 is still too early and 130 passes. An
    // empty close time ends the test before it is dereferenced.
    const bool delayPassed = !lastInterstitialCloseTime || MonotonicNow() - *lastInterstitialCloseTime >=
                                                               static_cast<double>(data.delayBetweenInterstitials());
    // The level limit itself is excluded: with a limit of 5, level 5 gets no interstitial and
    // level 6 does.
    if (!delayPassed || AdvertisingNecessaryInfo().CurrentPlayerLevel() <= data.minLevelForInterstitialShowing()) {
        return false;
    }
    return IsInterstitialWithoutTimeAndMinLevelLimitAvailable(placementName);
}

bool AdvertisingManager::IsBannerAvailable(const std::string& placementName) {
    if (AdvertisingNecessaryInfo().CurrentPlayerLevel() <= InGameAdvertisingAbTestData().minLevelForBannerShowing() ||
        AdvertisingNecessaryInfo().IsPersonalDataDeleted()) {
        return false;
    }
    return BaseAdvertisingManager::IsBannerAvailable(placementName);
}

// Only the personal-data check is added here; the level limits, the delay and the interstitial
// blocking flag do not apply to rewarded videos.
bool AdvertisingManager::IsRewardedVideoAvailable(const std::string& placementName) {
    if (AdvertisingNecessaryInfo().IsPersonalDataDeleted()) {
        return false;
    }
    return BaseAdvertisingManager::IsRewardedVideoAvailable(placementName);
}

bool AdvertisingManager::IsSwitchedInterstitialAvailable(bool isSwitchedOn, const std::string& placementName) {
    return isSwitchedOn && IsInterstitialAvailable(placementName);
}

bool AdvertisingManager::IsApplicationInactivityInterstitialAvailable(const std::string& placementName) {
    const IInGameAdvertisingAbTestData& data = InGameAdvertisingAbTestData();
    // The idle time and the switch are tested first, so while the player is active the remaining
    // rules, including the cross-promotion bookkeeping, are not run from here.
    return inactivityTimer >= data.delayBetweenInactivityInterstitials() && data.isNeedShowInactivityInterstitial() &&
           IsInterstitialAvailable(placementName);
}

// Skips the delay and the level limit, unlike the switched placements, but still respects blocking
// and personal-data deletion.
bool AdvertisingManager::IsNineChestsInterstitialAvailable(const std::string& placementName) {
    return InGameAdvertisingAbTestData().isNeedShow9ChestInterstitial() &&
           IsInterstitialWithoutTimeAndMinLevelLimitAvailable(placementName);
}

bool AdvertisingManager::IsCrossPromoInterstitialAvailable(const std::string& placementName) {
    if (crossPromoAdvertisingAbTestData == nullptr) {
        return false;
    }
    // Must come before CountInterstitialShownPerDay is read below, so that the daily limit is
    // compared with refreshed data.
    crossPromoController.UpdateInterstitialDailyData();
    const int first = crossPromoAdvertisingAbTestData->xPromoFirstInterstitialShowNumber();
    const int offset = crossPromoAdvertisingAbTestData->xPromoIntersititalPresentationOffset();
    // Counts from the interstitial about to be shown. With first 3 and offset 2, 2 already shown
    // gives 0 and is due, 3 gives 1 and is not, 4 gives 2 and is due again. The wider type keeps
    // extreme settings from overflowing.
    const long long since = static_cast<long long>(interstitialTimesShown) - first + 1;
    // An offset below 1 is outside the data: no cross-promotion then.
    if (since < 0 || offset < 1 || since % offset != 0) {
        return false;
    }
    if (isInterstitialShouldBeBlocked || AdvertisingNecessaryInfo().IsPersonalDataDeleted() ||
        crossPromoController.CountInterstitialShownPerDay() >=
            crossPromoAdvertisingAbTestData->xPromoInterstitialMaxPerDay()) {
        return false;
    }
    return BaseAdvertisingManager::IsCrossPromoInterstitialAvailable(placementName);
}

void AdvertisingManager::TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                           AdResultCallback callback) {
    // Both tests are needed: the first says a cross-promotion is due, the second that the
    // placement's own rule allows an interstitial now. If either fails, the request goes to the
    // base manager as usual.
    if (module == AdModule::Interstitial && IsCrossPromoInterstitialAvailable(adShowingPlacement) &&
        IsAdModuleByPlacementAvailable(AdModule::Interstitial, adShowingPlacement)) {
        bannerController.HideBanner(nullptr);
        // The callback is passed on without a move here; the move below is reached only when this
        // branch was not taken.
        crossPromoController.ShowInterstitial(adShowingPlacement, callback);
        return;
    }
    BaseAdvertisingManager::TryShowAdByModule(module, adShowingPlacement, std::move(callback));
}

void AdvertisingManager::UpdateInactivityTimer(float deltaTime) {
    AdvanceShowTimeouts();
    // deltaTime must be in the same unit as delayBetweenInactivityInterstitials, since the sum is
    // compared with it directly.
    inactivityTimer += deltaTime;
    if (IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Inactivity")) {
        TryShowAdByModule(AdModule::Interstitial, "Inactivity",
                          AdResultCallback([this](Result /*result*/) { inactivityTimer = 0.0F; }));
    }
}

void AdvertisingManager::ResetInactivityTimer() {
    AdvanceShowTimeouts();
    inactivityTimer = 0.0F;
}

void AdvertisingManager::SetMuted(bool muted) {
    // Repeated calls with the same state stop here, so two show reports in a row mute once and a
    // single hide is enough to undo it.
    if (muted == isMuted) {
        return;
    }
    const std::shared_ptr<General::Abstraction::ISoundManager> sound = SoundManager();
    if (sound == nullptr) {
        return;
    }
    // Recorded only once a sound manager is at hand. Without one the state stays unchanged, so a
    // later call tries again and no unmute is sent for a mute that never happened.
    isMuted = muted;
    if (muted) {
        sound->MuteAll(MuteReason);
    } else {
        sound->UnmuteAll(MuteReason);
    }
}

void AdvertisingManager::Controller_OnAdShow(AdModule module, Result result, int delay,
                                             const std::string& errorDescription, const std::string& adIdentifier,
                                             const std::string& placement) {
    BaseAdvertisingManager::Controller_OnAdShow(module, result, delay, errorDescription, adIdentifier, placement);
    // Only successful interstitials count, as this number sets the cross-promotion rhythm in
    // IsCrossPromoInterstitialAvailable.
    if (module == AdModule::Interstitial && result == Result::Success) {
        ++interstitialTimesShown;
    }
    if (module == AdModule::RewardedVideo || module == AdModule::Interstitial) {
        // An Error show is over: no hide follows, so the sound and the banner come back now.
        SetMuted(result != Result::Error);
        if (result == Result::Error) {
            UpdateBannerVisibility(std::string(), nullptr);
        }
    }
}

void AdvertisingManager::Controller_OnAdHide(AdModule module, Result result, const std::string& errorDescription,
                                             const std::string& adIdentifier) {
    BaseAdvertisingManager::Controller_OnAdHide(module, result, errorDescription, adIdentifier);
    if (module == AdModule::RewardedVideo || module == AdModule::Interstitial) {
        // The result is not looked at: a hide that reports an error also restarts the delay and
        // brings the sound back.
        lastInterstitialCloseTime = MonotonicNow();
        SetMuted(false);
    }
}

void AdvertisingManager::Controller_OnAdRespond(AdModule module, int delay, Result result,
                                                const std::string& errorDescription, const std::string& adIdentifier) {
    BaseAdvertisingManager::Controller_OnAdRespond(module, delay, result, errorDescription, adIdentifier);
    // A banner is requested as soon as one has loaded; IsBannerAvailable can still hold it back,
    // for example by level.
    if (module == AdModule::Banner && result == Result::Success) {
        TryShowAdByModule(AdModule::Banner, "Default", nullptr);
    }
}

void AdvertisingManager::QxApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground) {
    // Going to the background is reported on the plug-in's thread and needs nothing; coming back is on the
    // main thread.
    if (!isEnteredBackground) {
        // Only a request: the "Background" switch, the delay and the level limit still decide, so
        // a quick return after another ad need not show one.
        TryShowAdByModule(AdModule::Interstitial, "Background", nullptr);
    }
}

// The new level is ignored here because IsBannerAvailable reads the current one itself. With a
// banner limit of 3, reaching level 4 is what lets this request pass.
void AdvertisingManager::AdvertisingNecessaryInfo_OnPlayerLevelUpdate(int /*level*/) {
    TryShowAdByModule(AdModule::Banner, "Default", nullptr);
}

void AdvertisingManager::AdvertisingNecessaryInfo_OnPersonalDataDeletingDetect() {
    // The availability rules only refuse new requests after a deletion, so a banner already on
    // screen has to be hidden explicitly.
    TryHideAdByModule(AdModule::Banner, nullptr);
}

} // namespace Modules::Advertising
