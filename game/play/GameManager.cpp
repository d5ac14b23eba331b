#include "game/play/GameManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/StartUpTimes.h"
#include "framework/runtime/SystemPopupService.h"
#include "game/play/GameLevelHost.h"
#include "game/play/LevelController.h"
#include "game/play/LightRotator.h"
#include "game/play/modes/BossModeController.h"
#include "game/services/DataHub.h"
#include "game/services/LevelServiceExtension.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "game/services/abtest/RewardedVideoAbTestData.h"
#include "game/services/ads/AdvertisingNecessaryInfoImpl.h"
#include "game/services/screens/ScreenBase.h"
#include "monetization/abtest/AbTestService.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "monetization/ads/AdvertisingManager.h"
#include "monetization/ads/AdvertisingManagerSettings.h"
#include "monetization/ads/DefaultAdvertisingTestData.h"
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"
#include "monetization/ads/simulated/EditorAdvertisingServiceImplementor.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/AnalyticsManagerSettings.h"
#include "monetization/analytics/appsflyer/AppsFlyerAnalyticsServiceImplementor.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
#include "monetization/mediation/MoPubAbTestKeysData.h"
#include "monetization/mediation/MoPubAdvertisingServiceImplementor.h"
#include "runtime/Errors.h"

BRINDLE_COMPONENT(Brindle::Game::GameManager);

namespace Brindle::Game {

namespace {

using Modules::General::Services;
using Modules::General::Abstraction::AdModule;
using Modules::General::Abstraction::AdvertisingPlacement;
using Modules::General::InitializationQueue::InitializationQueue;
using Modules::General::InitializationQueue::InitializationStatus;
using Modules::General::InitializationQueue::IRegisterable;

constexpr int kTargetFrameRate = 60;
constexpr const char* kAbTestProjectName = "brindle";

// The availability rule of a nine-chest placement: its remote switch, then an interstitial for "Default".
// Without a ready A/B-test service the switch cannot be read, and the placement stays off.
bool NineChestInterstitialAvailable(bool Gx::Services::AbTestData::*flag) {
    const auto service = Services::AbTestService();
    if (service == nullptr) {
        return false;
    }
    std::shared_ptr<Gx::Services::AbTestData> data;
    try {
        data = Gx::Services::AbTestServiceExtension::GetAbTestData(service);
    } catch (const Runtime::InvalidOperationError&) {
        return false;
    } catch (const Runtime::KeyNotFoundError&) {
        return false;
    }
    if (data == nullptr || !((*data).*flag)) {
        return false;
    }
    const auto advertising = Services::AdvertisingManager();
    return advertising != nullptr && advertising->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Default");
}

} // namespace

Runtime::Event<GameManager&, GameStateType>& GameManager::OnGameStateWillChange() {
    static Runtime::Event<GameManager&, GameStateType> event;
    return event;
}

Runtime::Event<GameManager&>& GameManager::OnGameStateChanged() {
    static Runtime::Event<GameManager&> event;
    return event;
}

void GameManager::ResetStaticEventsForTests() {
    OnGameStateWillChange().Clear();
    OnGameStateChanged().Clear();
}

std::vector<AdvertisingPlacement> GameManager::CustomAdvertisingPlacements() {
    return {AdvertisingPlacement(AdModule::Interstitial, "Before9ChestInterstitial",
                                 [](const std::string&) {
                                     return NineChestInterstitialAvailable(
                                         &Gx::Services::AbTestData::isNeedShow9ChestInterstitialBefore);
                                 }),
            AdvertisingPlacement(AdModule::Interstitial, "After9ChestInterstitial", [](const std::string&) {
                return NineChestInterstitialAvailable(&Gx::Services::AbTestData::isNeedShow9ChestInterstitialAfter);
            })};
}

Engine::Transform* GameManager::GuiRootTransform() const {
    const Engine::Canvas* canvas = guiRoot.Get();
    return canvas != nullptr ? canvas->transform() : nullptr;
}

Engine::Transform* GameManager::LateGuiRootTransform() const {
    const Engine::Canvas* canvas = lateGuiRoot.Get();
    return canvas != nullptr ? canvas->transform() : nullptr;
}

void GameManager::Awake() {
    SingletonComponent<GameManager>::Awake();
    Gx::Services::GuiRoots::SetCurrent(this);
    StartUp();
}

void GameManager::StartUp() {
    Modules::General::StartUpTimes::Step("game manager wakes");
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);
    if (ILoaderScreen* loader = loaderScreen.Get()) {
        loader->Show();
    }
    servicesHub = &Gx::Services::ServicesHub::Instance();
    servicesHub->LevelService()->SetLevelHost(std::make_shared<GameLevelHost>(*this));
    Data::DataHub::Instance().CheckAssets();

    auto analyticsSettings = std::make_shared<Modules::Analytics::AnalyticsManagerSettings>(
        Modules::Analytics::AnalyticsManagerSettings::ServiceList{
            std::make_shared<Modules::AppsFlyer::AppsFlyerAnalyticsServiceImplementor>(
                Modules::AppsFlyer::QxAppsFlyerSettings::GetAppsFlyerSettings())});
    Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManagerSettings,
                                     Modules::Analytics::AnalyticsManagerSettings>(std::move(analyticsSettings));

    auto abTestSettings = std::make_shared<AbTest::AbTestServiceSettings>();
    abTestSettings->ProjectName = kAbTestProjectName;
    abTestSettings->AddTestData(std::make_shared<Gx::Services::AbTestData>());
    // One object of each record is shared by the A/B-test service (which fills it), the advertising manager and
    // the mediation provider (which read it).
    auto moPubKeys = std::make_shared<Modules::MoPub::MoPubAbTestKeysData>();
    auto advertisingTestData = std::make_shared<Modules::Advertising::DefaultAdvertisingTestData>();
    auto rewardedVideoTestData = std::make_shared<Gx::Services::AbTest::RewardedVideoAbTestData>();
    abTestSettings->AddTestData(moPubKeys);
    abTestSettings->AddTestData(advertisingTestData);
    abTestSettings->AddTestData(rewardedVideoTestData);
    Services::CreateServiceSingleton<AbTest::IAbTestServiceSettings, AbTest::AbTestServiceSettings>(
        std::move(abTestSettings));

    RegisterAdvertisingSettings(moPubKeys, advertisingTestData, rewardedVideoTestData);

    const Engine::Ref<GameManager> self(this);
    InitializationQueue::Instance()
        .AddService<Modules::General::SystemPopupService>()
        .AddService<Modules::Analytics::AnalyticsManager>()
        .AddService<AbTest::AbTestService>()
        .AddService<Modules::Advertising::AdvertisingManager>()
        .SetOnComplete(InitializationQueue::CompleteCallback([self] {
            if (GameManager* manager = self.Get()) {
                manager->StartGame();
            }
        }))
        .SetOnError(InitializationQueue::ErrorCallback([self](IRegisterable& service, InitializationStatus status) {
            if (GameManager* manager = self.Get()) {
                manager->OnQueueError(service, status);
            }
        }))
        .Apply();
    Modules::General::StartUpTimes::Step("start-up queue applied");
}

void GameManager::RegisterAdvertisingSettings(
    const std::shared_ptr<Modules::MoPub::MoPubAbTestKeysData>& moPubKeys,
    const std::shared_ptr<Modules::Advertising::DefaultAdvertisingTestData>& advertisingTestData,
    const std::shared_ptr<Gx::Services::AbTest::RewardedVideoAbTestData>& rewardedVideoTestData) {
    using Modules::Advertising::AdvertisingEditorSettings;
    // The simulated provider: every format, an iPhone 7 Plus screen, 2 s full-screen ads whose close button
    // comes after 2 s of game time.
    const AdvertisingEditorSettings editorSettings(
        {AdModule::Banner, AdModule::Interstitial, AdModule::RewardedVideo},
        std::make_shared<const AdvertisingEditorSettings::DeviceSettings>(
            AdvertisingEditorSettings::DeviceDPI::Iphone7Plus, 0),
        nullptr, std::make_shared<const AdvertisingEditorSettings::VideoSettings>(2.0F, 2.0F, false));
    auto settings = std::make_shared<Modules::Advertising::AdvertisingManagerSettings>(
        std::vector<std::shared_ptr<Modules::Advertising::AdvertisingManagerSettings::Provider>>{
            std::make_shared<Modules::Advertising::EditorAdvertisingServiceImplementor>(editorSettings),
            std::make_shared<Modules::MoPub::MoPubAdvertisingServiceImplementor>(moPubKeys)},
        std::make_shared<Gx::Services::AdvertisingNecessaryInfoImpl>(servicesHub->PlayerDataService()),
        std::vector<std::shared_ptr<Modules::Advertising::AdvertisingManagerSettings::AbTestRecord>>{
            advertisingTestData, rewardedVideoTestData},
        CustomAdvertisingPlacements());
    Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManagerSettings,
                                     Modules::Advertising::AdvertisingManagerSettings>(std::move(settings));
}

void GameManager::OnQueueError(IRegisterable& service, InitializationStatus status) {
    CustomDebug::Log("[InitializationQueue] error: " + service.GetType().Name());
    if (status == InitializationStatus::Warning) {
        return; // the queue goes on
    }
    // The queue has stopped for good: the game goes on without the services behind it.
    CustomDebug::LogWarning("[GameManager] The start-up service " + service.GetType().Name() + " failed (" +
                            Runtime::EnumName(status) + "); the game starts without the services after it.");
    StartGame();
}

void GameManager::StartGame() {
    if (gameStarted) {
        return;
    }
    gameStarted = true;
    // A seeded run's draws from here on do not depend on how many frames the start-up took.
    Engine::Random::BeginStage("game start", 0);
    Modules::General::StartUpTimes::Step("game starts");
    // The components added to the manager here (the analytics controller, the seven interstitial presenters and
    // updaters, the tuning menu's level updater) and the tuning menu's camera and canvas hooks join as they are
    // built, in that order, before the light rotator; the gameplay music after it.
    Lights::LightRotator::Setup();
    servicesHub->SoundsService()->Play("music_gameplay", {});
    const std::int32_t currentLevel = servicesHub->PlayerDataService()->CurrentLevel();
    Engine::Debug::Log("[GameManager] The game starts at level " + std::to_string(currentLevel) + ".");
    RequestGameState(currentLevel == 1 ? GameStateType::Grinding : GameStateType::Menu);
    if (ILoaderScreen* loader = loaderScreen.Get()) {
        loader->Hide();
    }
}

void GameManager::LateUpdate() {
    ResolveNextGameState();
}

void GameManager::ResolveNextGameState() {
    if (!gameStarted || requestedGameState == gameState) {
        return;
    }
    const GameStateType next = requestedGameState;
    OnGameStateWillChange().Invoke(*this, next);
    if (next == GameStateType::Reset) {
        LevelReset();
        // A request made while the level was rebuilt stands; otherwise the level goes on in Grinding.
        if (requestedGameState == GameStateType::Reset) {
            requestedGameState = GameStateType::Grinding;
        }
        return;
    }
    EnterState(next);
    gameState = next;
    Engine::Debug::Log("[GameManager] Game state: " + Runtime::EnumName(next));
    OnGameStateChanged().Invoke(*this);
}

void GameManager::EnterState(GameStateType next) {
    switch (next) {
    case GameStateType::Menu:
        // The level service disposes the active level; the lobby room is created if needed and set active, and
        // the menu-entry chain runs, as their services come. The Menu screen is the chain's last step; until its
        // other steps are built, the screen is shown here.
        servicesHub->LevelService()->DisposeActiveLevel();
        servicesHub->ScreenService()->ShowScreen(Gx::Gui::ScreenType::Menu);
        break;
    case GameStateType::Grinding: {
        // The level is rebuilt, except for a boss level coming back from the shooting gallery (its extra try): it
        // keeps its rack, its parked grindables and its boss, and goes on with the grindable its mode controller
        // made. Then the lobby room is set inactive, as its service comes, and the Grinding screen shown.
        if (!IsBossLevelReturningToGrind()) {
            LevelReset();
        }
        if (const auto advertising = Services::AdvertisingManager()) {
            advertising->SetIsInterstitialShouldBeBlocked(false);
        }
        servicesHub->ScreenService()->ShowScreen(Gx::Gui::ScreenType::Grinding);
        servicesHub->GameEventService()->GetGrindEvents().StartGrind();
        break;
    }
    case GameStateType::Result:
        // A bonus level first runs the judges' show, which calls ShowResultScreen when it ends.
        ShowResultScreen();
        break;
    case GameStateType::Shop:
        servicesHub->LevelService()->DisposeActiveLevel();
        servicesHub->ScreenService()->ShowScreen(Gx::Gui::ScreenType::Shop);
        break;
    case GameStateType::ShootingGallery:
        servicesHub->ScreenService()->ShowScreen(Gx::Gui::ScreenType::ShootingGallery);
        break;
    case GameStateType::None:
    case GameStateType::Reset:
        break;
    }
}

bool GameManager::IsBossLevelReturningToGrind() const {
    if (gameState != GameStateType::ShootingGallery) {
        return false;
    }
    const Level::LevelController* level = Level::LevelControllerExtension::GetActiveLevel(*servicesHub->LevelService());
    return level != nullptr && level->GetComponent<Modes::Boss::BossModeController>() != nullptr;
}

void GameManager::LevelReset() {
    // The game camera's shakes are ended and the result service is reset here first, as their services come.
    // A level that cannot be built is logged and the game goes on without it, rather than retrying every frame.
    try {
        Level::LevelServiceExtension::Restart(*servicesHub->LevelService());
    } catch (const Runtime::Error& error) {
        Engine::Debug::LogError("[GameManager] The level cannot be built: " + std::string(error.KindName()) + ": " +
                                error.what());
    }
}

void GameManager::ShowResultScreen() {
    // The rate-us prompt is offered first and its answer blocks interstitials until the next Grinding.
    servicesHub->ScreenService()->ShowScreen(Gx::Gui::ScreenType::Result);
}

} // namespace Brindle::Game
