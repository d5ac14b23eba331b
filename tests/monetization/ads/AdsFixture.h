/*
 * Lets a test drive an AdvertisingManager by hand and read back what it did. SetUp clears the
 * statics and registers the recorders, Start builds the manager over the test's providers, and
 * Pass or a direct change of the clock members moves time. Events and mute calls then collect in
 * the recorders, and request results in Answers. SetUp must have run before Start, and TearDown
 * drops the manager before it resets the statics.
 */
#pragma once
// The advertising tests' fixture: a running engine with fresh statics, an in-memory store, the network
// reachable, clocks the test sets, a recording analytics hub and sound manager in the service locator, player
// facts the test sets, and a manager over scripted providers (FakeAdProvider.h).

#include "bridge/JavaVmAttachment.h"
#include "bridge/QxActivity.h"
#include "bridge/QxApplicationStateRegister.h"
#include "bridge/ReachabilityHandler.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "framework/runtime/abstraction/IAnalyticsManager.h"
#include "framework/runtime/abstraction/ISoundManager.h"
#include "monetization/ads/Ads.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/CommonEvents.h"
#include "platform/java/JavaVm.h"
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/DateTime.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/monetization/ads/FakeAdProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AdsTests {

using Modules::Advertising::AdvertisingManager;
using Modules::Advertising::DefaultAdvertisingTestData;
using Modules::General::Abstraction::IAdvertisingManager;
using Callback = IAdvertisingManager::AdResultCallback;

// The analytics hub as the ad tracker sees it: records each event's name and parameters.
class RecordingAnalytics final : public Modules::General::Abstraction::IAnalyticsManager {
public:
    BRINDLE_OBJECT(RecordingAnalytics)
    using Parameters = Modules::General::Abstraction::EventParameters;

    // Parallel to parameters: the pairs at index i belong to the event named at index i.
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> parameters;

    void Initialize(std::vector<std::shared_ptr<Modules::General::Abstraction::IAnalyticsService>>) override {}
    std::shared_ptr<Modules::General::Abstraction::IAnalyticsService> GetService(const Runtime::TypeInfo&) override {
        return nullptr;
    }
    void AddOnInitialized(InitializedHandler) override {}
    void RemoveOnInitialized(const InitializedHandler&) override {}
    // Stores the pairs as key=value in the map's own order. A null map gives an empty list, the
    // same as a map without entries.
    void SendEvent(const std::string& eventName, std::shared_ptr<const Parameters> map) override {
        names.push_back(eventName);
        std::vector<std::string> pairs;
        if (map != nullptr) {
            for (const auto& [key, value] : *map) {
                // Left out so that expected lists need not name it: session_id = 5 with placement
                // = x is recorded as placement=x alone.
                if (key != "session_id") {
                    pairs.push_back(key + "=" + value);
                }
            }
        }
        // Added even when empty; skipping it would shift later entries against names.
        parameters.push_back(std::move(pairs));
    }
    // The service type is dropped, so an event aimed at one service is recorded just like one sent
    // to the hub as a whole.
    void SendEvent(const Runtime::TypeInfo&, const std::string& eventName,
                   std::shared_ptr<const Parameters> map) override {
        SendEvent(eventName, std::move(map));
    }
};
BRINDLE_TYPE(RecordingAnalytics, "AdsTests", "RecordingAnalytics",
             Bases<Modules::General::Abstraction::IAnalyticsManager>);

// Records MuteAll / UnmuteAll with their reasons; the rest does nothing.
class RecordingSound final : public Modules::General::Abstraction::ISoundManager {
public:
    BRINDLE_OBJECT(RecordingSound)
    using Wrapper = Modules::General::Abstraction::ISoundManager::Handle;

    // Entries keep the reason, such as MuteAll(ad). Muted() looks at the start of the last entry
    // only: UnmuteAll(ad) does not begin with MuteAll, and an empty list counts as not muted.
    // Reasons are not paired up, so a test that cares about them compares the list itself.
    std::vector<std::string> calls;
    // Whether the last call muted.
    bool Muted() const { return !calls.empty() && calls.back().rfind("MuteAll", 0) == 0; }

    bool IsSoundEnabled() const override { return true; }
    void SetIsSoundEnabled(bool) override {}
    bool IsMusicEnabled() const override { return true; }
    void SetIsMusicEnabled(bool) override {}
    void SetIsMutedGlobally(bool) override {}
    void AddSound(const std::string&, std::shared_ptr<Modules::General::Abstraction::ISoundConfig>, bool,
                  int) override {}
    void AddSound(const std::string&, std::shared_ptr<Engine::AudioClip>, bool, int) override {}
    bool ContainsSound(const std::string&) const override { return false; }
    // Returns no handle and drops the finish callback uncalled, so nothing in a test may wait for
    // a sound to end.
    Wrapper Play(const std::string&, FinishCallback) override { return nullptr; }
    Wrapper Play(const std::string&, const Engine::Vector3&, FinishCallback) override { return nullptr; }
    void Pause(const Wrapper&, const std::string&) override {}
    void PauseAll(const std::string&) override {}
    void Unpause(const Wrapper&, const std::string&) override {}
    void UnpauseAll(const std::string&) override {}
    void Mute(const Wrapper&, const std::string&) override {}
    void MuteAll(const std::string& reason) override { calls.push_back("MuteAll(" + reason + ")"); }
    void Unmute(const Wrapper&, const std::string&) override {}
    void UnmuteAll(const std::string& reason) override { calls.push_back("UnmuteAll(" + reason + ")"); }
    bool Stop(const Wrapper&) override { return false; }
    void StopAll() override {}
    void SetMuted(const Wrapper&, bool, const std::string&) override {}
    void SetMutedAll(bool, const std::string&) override {}
    void ToggleSoundAvailability(bool) override {}
};
BRINDLE_TYPE(RecordingSound, "AdsTests", "RecordingSound", Bases<Modules::General::Abstraction::ISoundManager>);

// Player facts the test sets; RaiseLevel and RaiseDeleted raise the events.
class FakePlayerInfo final : public Modules::General::Abstraction::IAdvertisingNecessaryInfo {
public:
    BRINDLE_OBJECT(FakePlayerInfo)

    int level = 1;
    // Plain state behind IsPersonalDataDeleted; setting it raises no event.
    bool deleted = false;

    // The level is stored before the event goes out, so a handler that asks CurrentPlayerLevel()
    // sees the new value. Setting level directly changes the answer silently.
    void RaiseLevel(int value) {
        level = value;
        levelUpdate.Invoke(value);
    }
    // Raises the event and leaves deleted as it is. A test that needs the query to agree with the
    // event sets deleted first.
    void RaiseDeleted() { deleting.Invoke(); }

    bool IsPersonalDataDeleted() const override { return deleted; }
    void AddOnPersonalDataDeletingDetect(PersonalDataDeletingHandler handler) override {
        deleting.Add(std::move(handler));
    }
    void RemoveOnPersonalDataDeletingDetect(const PersonalDataDeletingHandler& handler) override {
        deleting.Remove(handler);
    }
    int CurrentPlayerLevel() const override { return level; }
    void AddOnPlayerLevelUpdate(PlayerLevelHandler handler) override { levelUpdate.Add(std::move(handler)); }
    void RemoveOnPlayerLevelUpdate(const PlayerLevelHandler& handler) override { levelUpdate.Remove(handler); }

private:
    Runtime::ConcurrentEvent<> deleting;
    Runtime::ConcurrentEvent<int> levelUpdate;
};
BRINDLE_TYPE(FakePlayerInfo, "AdsTests", "FakePlayerInfo",
             Bases<Modules::General::Abstraction::IAdvertisingNecessaryInfo>);

// Reward settings as the game's rewarded-video record gives them.
class FakeRewardData final : public Modules::Advertising::IAbTestRewardSettingsData {
public:
    BRINDLE_OBJECT(FakeRewardData)
    using Settings = Modules::Advertising::AdsRewardedVideoPlacementsController::RewardSettings;

    // One entry per placement name, each with two integer lists and a value; the first list is
    // empty in all three. The member is public, so a test can change the entries before it calls
    // Start.
    Modules::Advertising::AdsRewardedVideoPlacementsController::RewardSettingsMap settings{
        {"boss_extra_try", Settings{std::vector<std::int32_t>{}, std::vector<std::int32_t>{1}, 1.0F}},
        {"result_tickets", Settings{std::vector<std::int32_t>{}, std::vector<std::int32_t>{1}, 75.0F}},
        {"single_chest", Settings{std::vector<std::int32_t>{}, std::vector<std::int32_t>{0, 2, 0, 1}, 0.0F}},
    };
    Modules::Advertising::AdsRewardedVideoPlacementsController::RewardSettingsMap GetRewardsSettings() override {
        return settings;
    }
};
BRINDLE_TYPE(FakeRewardData, "AdsTests", "FakeRewardData", Bases<Modules::Advertising::IAbTestRewardSettingsData>);

// The answers one request got, as result names.
struct Answers {
    // Results are appended in the order they arrive, so a request answered twice shows as two
    // entries and an unanswered one as none.
    std::vector<std::string> got;
    // The callback holds a pointer to this object, so the Answers must stay in place and outlive
    // each request it was given to. Several requests may share one object, and their results then
    // land in one list.
    Callback Record() {
        return Callback([this](Modules::General::Abstraction::AdActionResultType result) {
            got.push_back(Runtime::EnumName(result));
        });
    }
};

class AdsTest : public Framework::Testing::FrameworkTest {
protected:
    using Services = Modules::General::Services;

    // The order matters. The statics are reset before anything is installed, because ResetStatics
    // would otherwise wipe the Java VM state and the registered services again.
    void SetUp() override {
        FrameworkTest::SetUp();
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        ResetStatics();
        Modules::General::ThreadDispatcher::Initialize();
        Modules::General::JavaVmAttachment::Install();
        // Has to follow ResetStatics, whose last step resets the Java VM. Tests that need another
        // network state change it later through SetNetwork.
        Platform::Java::JavaVm::Current()
            .ClassOf<Platform::Java::Tarnkit::QxNetworkReachabilityPlugin>()
            ->SetNetworkStatus(2);
        // Registers the fixture's own instances, so the objects a test inspects are the ones the
        // code under test finds in the service locator.
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManager, RecordingAnalytics>(
            analytics);
        Services::CreateServiceSingleton<Modules::General::Abstraction::ISoundManager, RecordingSound>(sound);
    }
    void TearDown() override {
        // Released first, while the services and statics it was started with still exist.
        manager.reset();
        ResetStatics();
        Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
        // Comes after the resets, so whatever they might write lands in the test's store and not
        // in the restored one.
        Engine::PlayerPrefs::SetStore(previousStore);
        FrameworkTest::TearDown();
    }
    // Runs at both ends of a test, so that a test neither inherits state from an earlier one nor
    // leaves its own behind.
    static void ResetStatics() {
        Services::ResetForTests();
        Modules::Analytics::AnalyticsManager::ResetForTests();
        Modules::Analytics::CommonEvents::ResetForTests();
        AdvertisingManager::ResetForTests();
        QxActivity::ResetForTests();
        Modules::General::QxApplicationStateRegister::ResetForTests();
        Modules::Networking::ReachabilityHandler::ResetForTests();
        Platform::Java::JavaVm::Current().ResetForTests();
    }

    // A manager over `providers` with the default in-game values and the reward data, started at once (the
    // fake providers report their start inside Initialize).
    void Start(std::vector<std::shared_ptr<FakeAdProvider>> providers,
               std::vector<Modules::General::Abstraction::AdvertisingPlacement> placements = {}) {
        manager = std::make_shared<AdvertisingManager>();
        // The lambdas read the fixture's members at each call, so a test that changes utc or now
        // is seen at the manager's next reading. They are set before Initialize so that the start
        // already runs on test time.
        manager->SetClocks([this] { return monotonic; }, [this] { return now; }, [this] { return utc; });
        // A vector of FakeAdProvider pointers does not convert to a vector of interface pointers,
        // so the elements are converted one by one.
        std::vector<std::shared_ptr<Modules::General::Abstraction::IAdvertisingService>> services(providers.begin(),
                                                                                                  providers.end());
        manager->Initialize(services, info, {abData, rewards}, std::move(placements));
    }
    // Moves the clocks on and lets the manager see it, as a frame without a touch does.
    void Pass(double seconds) {
        // Time moves in steps of at most 0.5 s, with a timer update after each, so the manager
        // sees the time between and not one jump: Pass(1.25) makes steps of 0.5, 0.5 and 0.25.
        // Zero or a negative value does nothing. The utc member is not moved; a test that needs a
        // later day there adds to it itself.
        while (seconds > 0.0) {
            const double step = seconds < 0.5 ? seconds : 0.5;
            // Both clocks move before the update, so the manager never sees one ahead of the
            // other.
            monotonic += step;
            now = now.AddSeconds(step);
            manager->UpdateInactivityTimer(0.0F);
            seconds -= step;
        }
    }
    // Goes to the ReachabilityHandler directly, not through the Java plugin that SetUp uses.
    static void SetNetwork(Modules::Networking::NetworkStatus status) {
        Modules::Networking::ReachabilityHandler::Instance().SetNetworkStatus(status);
    }
    // The recorded event names that end with `suffix`.
    std::vector<std::string> EventsEndingWith(const std::string& suffix) const {
        std::vector<std::string> found;
        for (const std::string& name : analytics->names) {
            // The length test comes first because the unsigned subtraction would wrap for a name
            // shorter than the suffix. An empty suffix matches each name.
            if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                found.push_back(name);
            }
        }
        return found;
    }

    // Three separate time sources. Pass moves monotonic and now together; the absolute values
    // matter less than the differences a test makes.
    double monotonic = 1000.0;
    Runtime::DateTime now = Runtime::DateTime(2026, 3, 10, 12, 0, 0);
    std::int64_t utc = 1'773'000'000;
    // Created with the fixture, so a test can adjust info, abData or rewards before Start hands
    // them to the manager.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<FakePlayerInfo> info = std::make_shared<FakePlayerInfo>();
    std::shared_ptr<DefaultAdvertisingTestData> abData = std::make_shared<DefaultAdvertisingTestData>();
    std::shared_ptr<FakeRewardData> rewards = std::make_shared<FakeRewardData>();
    // Null until Start, or a derived fixture's own start method, creates it.
    std::shared_ptr<AdvertisingManager> manager;
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

} // namespace AdsTests
