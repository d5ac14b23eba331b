/*
 * Supplies objects that satisfy the contracts without doing any work. Calls discard their
 * arguments, and getters give a fixed answer: false, zero, an empty value or a null pointer,
 * except that SamplingFake reports blocking as enabled. Nothing is stored, so a value set is not
 * read back, and handlers and callbacks are never run. The registration after each class lists its
 * contracts for the runtime type system, beside the C++ base list.
 */
#pragma once
// Do-nothing implementations of the framework contracts, for tests that only need objects of those types.
// EveryContract implements every contract the locator has a getter for except IAnalyticsManager, whose
// GetService cannot share a class with IAdvertisingManager's; AnalyticsManagerFake implements that one.

#include "framework/runtime/Services.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace ServicesTests {

using namespace Modules::General::Abstraction;
using Modules::General::IStatisticsManager;

// One object serves as nine contracts at once. A function declared with the same signature in
// several of them, such as IsSoundEnabled, is overridden once for all.
class EveryContract final : public IAdvertisingManager,
                            public ISoundManager,
                            public IAbTestService,
                            public IAdvertisingManagerSettings,
                            public IStatisticsManager,
                            public IAnalyticsManagerSettings,
                            public IPrivacyManager,
                            public ISystemPopupService,
                            public IEventsSamplingService {
public:
    BRINDLE_OBJECT(EveryContract)

    // IInitializationResultNotifier
    void AddOnInitialized(InitializedHandler) override {}
    // Has nothing to remove, as the adding call drops its handler; a handler that was not added
    // makes no difference.
    void RemoveOnInitialized(const InitializedHandler&) override {}
    // IAdvertisingManager
    void AddOnAdShow(AdEventHandler) override {}
    void RemoveOnAdShow(const AdEventHandler&) override {}
    void AddOnAdHide(AdEventHandler) override {}
    void RemoveOnAdHide(const AdEventHandler&) override {}
    // Takes the lists by value and lets them go on return, so services passed in are not kept
    // alive by this object.
    void Initialize(std::vector<std::shared_ptr<IAdvertisingService>>, std::shared_ptr<IAdvertisingNecessaryInfo>,
                    std::vector<std::shared_ptr<IAdvertisingAbTestData>>, std::vector<AdvertisingPlacement>) override {}
    // The result callback is not called, so code that waits for the outcome of an ad gets no
    // answer, neither success nor failure.
    void TryShowAdByModule(AdModule, const std::string&, AdResultCallback) override {}
    void TryHideAdByModule(AdModule, AdResultCallback) override {}
    bool IsAdModuleByPlacementAvailable(AdModule, const std::string&) override { return false; }
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string&) override { return {}; }
    void UpdateInactivityTimer(float) override {}
    void ResetInactivityTimer() override {}
    // Null for whatever type is asked. The result type is what clashes with the analytics
    // contract: two functions with the same parameters and unrelated return types cannot both be
    // overridden in one class.
    std::shared_ptr<IAdvertisingService> GetService(const Runtime::TypeInfo&) override { return nullptr; }
    bool IsInterstitialShouldBeBlocked() const override { return false; }
    void SetIsInterstitialShouldBeBlocked(bool) override {}
    bool IsFullScreenAdShowing() const override { return false; }
    // ISoundManager and IStatisticsManager
    bool IsSoundEnabled() const override { return false; }
    // Does not change what IsSoundEnabled gives, so users of the sound contract and of the
    // statistics contract both go on seeing false.
    void SetIsSoundEnabled(bool) override {}
    bool IsMusicEnabled() const override { return false; }
    void SetIsMusicEnabled(bool) override {}
    void SetIsMutedGlobally(bool) override {}
    void AddSound(const std::string&, std::shared_ptr<ISoundConfig>, bool, int) override {}
    void AddSound(const std::string&, std::shared_ptr<Engine::AudioClip>, bool, int) override {}
    bool ContainsSound(const std::string&) const override { return false; }
    // The handle is null and the finish callback is not called, so code that goes on when a sound
    // ends will not go on.
    ISoundManager::Handle Play(const std::string&, FinishCallback) override { return nullptr; }
    ISoundManager::Handle Play(const std::string&, const Engine::Vector3&, FinishCallback) override { return nullptr; }
    void Pause(const ISoundManager::Handle&, const std::string&) override {}
    void PauseAll(const std::string&) override {}
    void Unpause(const ISoundManager::Handle&, const std::string&) override {}
    void UnpauseAll(const std::string&) override {}
    void Mute(const ISoundManager::Handle&, const std::string&) override {}
    void MuteAll(const std::string&) override {}
    void Unmute(const ISoundManager::Handle&, const std::string&) override {}
    void UnmuteAll(const std::string&) override {}
    // False for a null handle as well as any other, which fits Play not having started a sound.
    bool Stop(const ISoundManager::Handle&) override { return false; }
    void StopAll() override {}
    void SetMuted(const ISoundManager::Handle&, bool, const std::string&) override {}
    void SetMutedAll(bool, const std::string&) override {}
    void ToggleSoundAvailability(bool) override {}
    // IAbTestService
    std::shared_ptr<IAbTestData> GetTestData(const Runtime::TypeInfo&) override { return nullptr; }
    // IAdvertisingManagerSettings
    std::vector<std::shared_ptr<IAdvertisingService>> AdServices() const override { return {}; }
    void SetAdServices(std::vector<std::shared_ptr<IAdvertisingService>>) override {}
    // Null, unlike the lists beside it, which are empty and can be looped over without a check.
    std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo() const override { return nullptr; }
    void SetAdvertisingInfo(std::shared_ptr<IAdvertisingNecessaryInfo>) override {}
    std::vector<std::shared_ptr<IAdvertisingAbTestData>> AbTestData() const override { return {}; }
    void SetAbTestData(std::vector<std::shared_ptr<IAdvertisingAbTestData>>) override {}
    std::vector<AdvertisingPlacement> AdvertisingPlacements() const override { return {}; }
    void SetAdvertisingPlacements(std::vector<AdvertisingPlacement>) override {}
    // IStatisticsManager
    void AddOnCurrentLevelChanged(CurrentLevelChangedHandler) override {}
    void RemoveOnCurrentLevelChanged(const CurrentLevelChangedHandler&) override {}
    bool IsVibrationEnabled() const override { return false; }
    void SetIsVibrationEnabled(bool) override {}
    // Stays 0 after SetCurrentLevelNumber, and no level-changed handler is told of that call.
    int CurrentLevelNumber() const override { return 0; }
    void SetCurrentLevelNumber(int) override {}
    int CurrentKeysCount() const override { return 0; }
    void SetCurrentKeysCount(int) override {}
    int SoftCurrency() const override { return 0; }
    void SetSoftCurrency(int) override {}
    bool WasGameRated() const override { return false; }
    void SetWasGameRated(bool) override {}
    bool WasGameRateShown() const override { return false; }
    void SetWasGameRateShown(bool) override {}
    std::string CountryCode() const override { return {}; }
    void SetCountryCode(std::string) override {}
    bool IsLocatedInChina() const override { return false; }
    // IAnalyticsManagerSettings
    std::vector<std::shared_ptr<IAnalyticsService>> Services() const override { return {}; }
    // IPrivacyManager
    bool IsPrivacyButtonAvailable() const override { return false; }
    bool WasPersonalDataDeleted() const override { return false; }
    void SetWasPersonalDataDeleted(bool) override {}
    // The callback is dropped without a call, so no address arrives.
    void GetTermsAndPolicyURI(TermsAndPolicyCallback) override {}
    // ISystemPopupService
    void ShowPopupWithoutButtons(const std::string&, const std::string&) override {}
    void HidePopupWithoutButtons() override {}
    void ShowPopUp(const std::string&, const std::string&, const std::string&, ButtonCallback) override {}
    // Neither button callback is called, so a flow that needs the player to answer stays where it
    // is.
    void ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&, const std::string&,
                                 ButtonCallback, ButtonCallback, bool) override {}
    // IEventsSamplingService
    bool IsBlockingEventsEnabled() const override { return false; }
    std::vector<std::string> BlockedEventsList() const override { return {}; }
};
// Repeats the nine contracts of the class head. The two lists have to be changed together, or the
// runtime type information and the C++ type would disagree about what the object implements.
BRINDLE_TYPE(EveryContract, "ServicesTests", "EveryContract",
             Bases<IAdvertisingManager, ISoundManager, IAbTestService, IAdvertisingManagerSettings, IStatisticsManager,
                   IAnalyticsManagerSettings, IPrivacyManager, ISystemPopupService, IEventsSamplingService>);

class AnalyticsManagerFake final : public IAnalyticsManager {
public:
    BRINDLE_OBJECT(AnalyticsManagerFake)

    void AddOnInitialized(InitializedHandler) override {}
    void RemoveOnInitialized(const InitializedHandler&) override {}
    // Both forms of SendEvent discard the event and its parameters, so a test cannot read from
    // this object what was sent.
    void SendEvent(const std::string&, std::shared_ptr<const EventParameters>) override {}
    void SendEvent(const Runtime::TypeInfo&, const std::string&, std::shared_ptr<const EventParameters>) override {}
    void Initialize(std::vector<std::shared_ptr<IAnalyticsService>>) override {}
    // Null even for the type of a service that was passed to Initialize.
    std::shared_ptr<IAnalyticsService> GetService(const Runtime::TypeInfo&) override { return nullptr; }
};
BRINDLE_TYPE(AnalyticsManagerFake, "ServicesTests", "AnalyticsManagerFake", Bases<IAnalyticsManager>);

// An events-sampling filter of another class than EveryContract.
class SamplingFake final : public IEventsSamplingService {
public:
    BRINDLE_OBJECT(SamplingFake)

    bool IsBlockingEventsEnabled() const override { return true; }
    // Empty although blocking is reported as enabled: the filter is on but names no event.
    std::vector<std::string> BlockedEventsList() const override { return {}; }
};
BRINDLE_TYPE(SamplingFake, "ServicesTests", "SamplingFake", Bases<IEventsSamplingService>);

} // namespace ServicesTests
