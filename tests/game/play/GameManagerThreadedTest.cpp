// The game manager over the real start-up: the system pop-ups, the analytics hub with the attribution stand-in
// (its worker thread), the A/B-test service against a refused local endpoint and the advertising manager with the
// simulated provider and the mediation provider over the SDK's stand-in (its thread), on a running engine whose
// frames the test steps.

#include "game/play/GameManager.h"

#include "bridge/JavaVmAttachment.h"
#include "bridge/QxActivity.h"
#include "bridge/QxApplicationStateRegister.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/files/Paths.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/ThreadDispatcher.h"
#include "game/services/ServicesHub.h"
#include "game/services/abtest/RewardedVideoPlacements.h"
#include "game/services/paths/Paths.h"
#include "game/services/screens/ScreenBase.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "monetization/ads/AdvertisingManager.h"
#include "monetization/ads/simulated/EditorAdvertisingServiceImplementor.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/CommonEvents.h"
#include "monetization/analytics/CommonGameAnalyticsTracker.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerManager.h"
#include "monetization/mediation/MoPubAdvertisingServiceImplementor.h"
#include "monetization/mediation/QxMoPubManager.h"
#include "monetization/mediation/QxMoPubSettings.h"
#include "platform/java/JavaVm.h"
#include "platform/java/appsflyer/QxAppsFlyerManagerPlugin.h"
#include "platform/java/mopub/QxMoPubManagerPlugin.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Brindle::Game::GameManager;
using Brindle::Game::GameStateType;
using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::InitializationQueue::IRegisterable;
using Lines = std::vector<std::string>;

// A start-up service that the test reports for.
class FakeService final : public IRegisterable {
public:
    BRINDLE_OBJECT(FakeService)
    int Order() const override { return 0; }
    int ServiceId() const override { return 0; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer>, CompleteCallback, ErrorCallback) override {}
};
BRINDLE_TYPE(FakeService, "GameManagerTests", "FakeService", Bases<IRegisterable>);

class GameManagerThreadedTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        previousStore = Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        Engine::Paths::SetDataDirectory(data.Path());
        ResetStatics();
        Modules::General::ThreadDispatcher::Initialize();
        Modules::General::JavaVmAttachment::Install();
        AbTest::AbTestServiceSettings::SetDefaultEndpoint("http://127.0.0.1:9");
        GameManager::OnGameStateWillChange().Add([this](GameManager& manager, GameStateType next) {
            journal.push_back("will " + Runtime::EnumName(manager.GameState()) + "->" + Runtime::EnumName(next));
        });
        GameManager::OnGameStateChanged().Add(
            [this](GameManager& manager) { journal.push_back("changed " + Runtime::EnumName(manager.GameState())); });
        Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().GrindStarted.Add(grindStarted);
        // Plain screens, so that this room's tests need none of the presentation's types.
        for (const auto& entry : Runtime::EnumInfoOf<Gx::Gui::ScreenType>().Declared()) {
            if (entry.value != 0) {
                const auto type = static_cast<Gx::Gui::ScreenType>(entry.value);
                Engine::Resources::AddFile(
                    Brindle::Paths::Screens::Get(type) + ".json",
                    R"({"template": {"name": "Screen", "components": [{"type": "ScreenBase"}]}})");
            }
        }
        Gx::Gui::ScreenBase::OnShowScreen().Add(
            [this](Gx::Gui::ScreenType type) { screens.push_back(Runtime::EnumName(type)); });
    }
    void TearDown() override {
        Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents().GrindStarted.Remove(grindStarted);
        Gx::Gui::ScreenBase::ResetStaticEventsForTests();
        loop.reset();
        Engine::Resources::Reset();
        ResetStatics();
        Modules::General::ThreadDispatcher::SetJavaVm(nullptr);
        AbTest::AbTestServiceSettings::SetDefaultEndpoint(AbTest::AbTestServiceSettings::BuiltInEndpoint);
        Engine::PlayerPrefs::SetStore(previousStore);
        FrameworkTest::TearDown();
    }
    static void ResetStatics() {
        GameManager::ResetStaticEventsForTests();
        Modules::General::Services::ResetForTests();
        Modules::General::InitializationQueue::InitializationQueue::ResetForTests();
        Modules::Analytics::AnalyticsManager::ResetForTests();
        Modules::Analytics::CommonEvents::ResetForTests();
        Modules::Analytics::CommonGameAnalyticsTracker::ResetForTests();
        QxActivity::ResetForTests();
        Modules::General::QxApplicationStateRegister::ResetForTests();
        Modules::AppsFlyer::QxAppsFlyerManager::ResetForTests();
        Modules::Advertising::AdvertisingManager::ResetForTests();
        Modules::MoPub::QxMoPubManager::ResetForTests();
        Modules::MoPub::QxMoPubSettings::ResetForTests();
        Platform::Java::JavaVm::Current().ResetForTests();
    }

    // The scene's root with its manager, which starts the game as it wakes.
    GameManager* MakeManager() { return Make("Game")->AddComponent<GameManager>(); }
    // Steps frames until the start-up queue has started the game (the A/B request is refused on a real thread),
    // and one more, so that the first state has been resolved (in the frame of the start or in this one).
    void FramesUntilStarted(GameManager* manager) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!manager->IsGameStarted() && std::chrono::steady_clock::now() < limit) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(manager->IsGameStarted());
        Frame();
    }
    // Steps frames (the SDK stand-ins answer on their own threads) until `done` holds, for at most 20 s.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    Lines Take() {
        Lines taken;
        taken.swap(journal);
        return taken;
    }

    TestSupport::TempDirectory data;
    std::shared_ptr<Engine::PrefsStore> previousStore;
    Lines journal;
    Lines screens;
    Brindle::Services::Events::GameEvent<>::Handler grindStarted{[this] { journal.push_back("StartGrind"); }};
};

TEST_F(GameManagerThreadedTest, AFirstRunStartsInGrindingOnceTheQueueCompletesAndNothingIsResolvedBefore) {
    GameManager* manager = MakeManager();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    EXPECT_FALSE(manager->IsGameStarted());
    manager->RequestGameState(GameStateType::Shop); // before the start: never resolved
    Frame();
    EXPECT_EQ(manager->GameState(), GameStateType::None);
    FramesUntilStarted(manager);
    EXPECT_EQ(manager->RequestedGameState(), GameStateType::Grinding);
    EXPECT_EQ(Take(), (Lines{"will None->Grinding", "StartGrind", "changed Grinding"}));
    EXPECT_EQ(manager->GameState(), GameStateType::Grinding);
    EXPECT_TRUE(Modules::General::Services::AbTestService() != nullptr);
}

TEST_F(GameManagerThreadedTest, OneRequestIsAppliedPerFrameTheLastOneWinsAndTheCurrentStateIsNotReentered) {
    Engine::PlayerPrefs::SetInt("current_level", 3);
    GameManager* manager = MakeManager();
    FramesUntilStarted(manager);
    EXPECT_EQ(manager->RequestedGameState(), GameStateType::Menu);
    EXPECT_EQ(Take(), (Lines{"will None->Menu", "changed Menu"}));

    manager->RequestGameState(GameStateType::Shop);
    manager->RequestGameState(GameStateType::Result);
    Frame();
    EXPECT_EQ(Take(), (Lines{"will Menu->Result", "changed Result"}));
    manager->RequestGameState(GameStateType::Result);
    Frame();
    EXPECT_TRUE(Take().empty());

    // A request made while a change is announced applies at the next frame's resolution.
    GameManager::OnGameStateChanged().Add([](GameManager& m) {
        if (m.GameState() == GameStateType::ShootingGallery) {
            m.RequestGameState(GameStateType::Shop);
        }
    });
    manager->RequestGameState(GameStateType::ShootingGallery);
    Frame();
    EXPECT_EQ(Take(), (Lines{"will Result->ShootingGallery", "changed ShootingGallery"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"will ShootingGallery->Shop", "changed Shop"}));
    // Each state entered showed its screen.
    EXPECT_EQ(screens, (Lines{"Menu", "Result", "ShootingGallery", "Shop"}));
}

TEST_F(GameManagerThreadedTest, ResetIsAnnouncedButNeverStoredAndARequestMadeDuringItStands) {
    Engine::PlayerPrefs::SetInt("current_level", 2);
    GameManager* manager = MakeManager();
    FramesUntilStarted(manager);
    Take();

    // From Menu: the reset frame, then Grinding is entered.
    manager->RequestGameState(GameStateType::Reset);
    Frame();
    EXPECT_EQ(Take(), (Lines{"will Menu->Reset"}));
    EXPECT_EQ(manager->GameState(), GameStateType::Menu);
    Frame();
    EXPECT_EQ(Take(), (Lines{"will Menu->Grinding", "StartGrind", "changed Grinding"}));

    // From Grinding: the level is rebuilt in place; Grinding is not entered again.
    manager->RequestGameState(GameStateType::Reset);
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Lines{"will Grinding->Reset"}));
    EXPECT_EQ(manager->GameState(), GameStateType::Grinding);

    // A request made while the reset runs is not overwritten by the reset's own.
    GameManager::OnGameStateWillChange().Add([](GameManager& m, GameStateType next) {
        if (next == GameStateType::Reset) {
            m.RequestGameState(GameStateType::Shop);
        }
    });
    manager->RequestGameState(GameStateType::Reset);
    Frame();
    EXPECT_EQ(manager->RequestedGameState(), GameStateType::Shop);
    Frame();
    EXPECT_EQ(Take(), (Lines{"will Grinding->Reset", "will Grinding->Shop", "changed Shop"}));
}

TEST_F(GameManagerThreadedTest, AFailingStartUpServiceIsLoggedAndTheGameStartsWithoutTheServicesBehindIt) {
    Engine::PlayerPrefs::SetInt("current_level", 4);
    GameManager* manager = MakeManager();
    FakeService service;
    // A warning lets the queue go on: the game waits for it.
    manager->OnQueueError(service, InitializationStatus::Warning);
    EXPECT_FALSE(manager->IsGameStarted());
    manager->OnQueueError(service, InitializationStatus::Failed);
    EXPECT_TRUE(manager->IsGameStarted());
    EXPECT_EQ(manager->RequestedGameState(), GameStateType::Menu);
    const Lines infos = Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "[InitializationQueue] error: FakeService"), 2);
    Frame();
    EXPECT_EQ(Take(), (Lines{"will None->Menu", "changed Menu"}));
    // The queue's own completion, when it comes, does not start the game a second time.
    manager->RequestGameState(GameStateType::Shop);
    for (int i = 0; i < 30; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Take(), (Lines{"will Menu->Shop", "changed Shop"}));
    EXPECT_EQ(manager->GameState(), GameStateType::Shop);
}

TEST_F(GameManagerThreadedTest, TheWholeStartUpStartsTheMediationAndARewardedShowIsAnsweredOnceWithItsReward) {
    using Modules::General::Abstraction::AdActionResultType;
    using Modules::General::Abstraction::AdModule;
    using Modules::General::Abstraction::IAdvertisingManager;
    Engine::PlayerPrefs::SetInt("current_level", 2);
    GameManager* manager = MakeManager();
    FramesUntilStarted(manager);
    EXPECT_EQ(manager->RequestedGameState(), GameStateType::Menu);
    const std::shared_ptr<IAdvertisingManager> advertising = Modules::General::Services::AdvertisingManager();
    ASSERT_NE(advertising, nullptr);

    // The simulated provider reports itself unsupported and is left out; the mediation provider is started
    // after the SDK got the consent (no privacy manager: given) and one start.
    EXPECT_EQ(advertising->GetService<Modules::Advertising::EditorAdvertisingServiceImplementor>(), nullptr);
    EXPECT_NE(advertising->GetService<Modules::MoPub::MoPubAdvertisingServiceImplementor>(), nullptr);
    const auto sdk = Platform::Java::JavaVm::Current().ClassOf<Platform::Java::MoPub::QxMoPubManagerPlugin>();
    EXPECT_EQ(sdk->Consent(), std::optional<bool>(true));
    EXPECT_EQ(sdk->Inits().size(), 1U);

    const std::string placement(Gx::Services::RewardedVideoPlacements::ResultTickets);
    const auto settings = advertising->GetPlacementSettings(placement);
    EXPECT_EQ(settings.showAdsState, Modules::General::Abstraction::RewardedVideoShowingAdsState::Rewarded);
    EXPECT_FLOAT_EQ(settings.reward, 75.0F);
    ASSERT_TRUE(
        FramesUntil([&] { return advertising->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, placement); }));

    std::vector<AdActionResultType> answers;
    advertising->TryShowAdByModule(
        AdModule::RewardedVideo, placement,
        IAdvertisingManager::AdResultCallback([&answers](AdActionResultType result) { answers.push_back(result); }));
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    // The stand-in's next ad loads meanwhile; no second answer comes.
    for (int i = 0; i < 60; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(answers, (std::vector<AdActionResultType>{AdActionResultType::Success}));

    // The show reached the attribution SDK's stand-in through the analytics hub.
    const auto attribution =
        Platform::Java::JavaVm::Current().ClassOf<Platform::Java::AppsFlyer::QxAppsFlyerManagerPlugin>();
    EXPECT_TRUE(FramesUntil([&] {
        const auto events = attribution->RichEvents();
        return std::any_of(events.begin(), events.end(),
                           [](const auto& event) { return event.name == "mopub_video_show"; });
    }));
}

} // namespace
