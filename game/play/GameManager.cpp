#include "game/play/GameManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/SystemPopupService.h"
#include "game/services/DataHub.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "monetization/abtest/AbTestService.h"
#include "monetization/abtest/AbTestServiceSettings.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/AnalyticsManagerSettings.h"
#include "monetization/analytics/appsflyer/AppsFlyerAnalyticsServiceImplementor.h"
#include "monetization/analytics/appsflyer/QxAppsFlyerSettings.h"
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

void GameManager::Awake() {
    SingletonComponent<GameManager>::Awake();
    StartUp();
}

void GameManager::StartUp() {
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);
    if (ILoaderScreen* loader = loaderScreen.Get()) {
        loader->Show();
    }
    servicesHub = &Gx::Services::ServicesHub::Instance();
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
    // ADVERTISING SEAM (1 of 3): the records of the mediation keys (MoPubAbTestKeysData), the in-game advertising
    // values (DefaultAdvertisingTestData) and the rewarded reward settings (RewardedVideoAbTestData) are added here,
    // after AbTestData and in this order, once the advertising room provides them.
    Services::CreateServiceSingleton<AbTest::IAbTestServiceSettings, AbTest::AbTestServiceSettings>(
        std::move(abTestSettings));

    // ADVERTISING SEAM (2 of 3): the advertising settings (AdvertisingManagerSettings) are registered here as the
    // singleton IAdvertisingManagerSettings: AdServices = [the simulated provider with formats Banner, Interstitial,
    // RewardedVideo, DPI 401 and custom DPI 0, full-screen ads of 2 s with the close button after 2 s on scaled
    // time; the mediation provider over the same MoPubAbTestKeysData], AdvertisingInfo = the player facts over
    // servicesHub->PlayerDataService(), AbTestData = [the same DefaultAdvertisingTestData and
    // RewardedVideoAbTestData], AdvertisingPlacements = CustomAdvertisingPlacements().

    const Engine::Ref<GameManager> self(this);
    InitializationQueue::Instance()
        .AddService<Modules::General::SystemPopupService>()
        .AddService<Modules::Analytics::AnalyticsManager>()
        .AddService<AbTest::AbTestService>()
        // ADVERTISING SEAM (3 of 3): .AddService<Modules::Advertising::AdvertisingManager>() goes here (order 4).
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
    // The components added to the manager here (the analytics controller, the seven interstitial presenters and
    // updaters, the tuning menu's level updater), the tuning menu's camera and canvas hooks, the light rotator and
    // the gameplay music join as they are built, in that order.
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
        // The level service disposes the active level, the lobby room is created if needed and set active, and
        // the menu-entry chain runs.
        break;
    case GameStateType::Grinding: {
        // The level reset, kept for a boss level coming back from the shooting gallery, joins with the level
        // service; then the lobby room is set inactive and the Grinding screen shown.
        if (const auto advertising = Services::AdvertisingManager()) {
            advertising->SetIsInterstitialShouldBeBlocked(false);
        }
        servicesHub->GameEventService()->GetGrindEvents().StartGrind();
        break;
    }
    case GameStateType::Result:
        // A bonus level first runs the judges' show, which calls ShowResultScreen when it ends.
        ShowResultScreen();
        break;
    case GameStateType::ShootingGallery: // the screen service shows the ShootingGallery screen
    case GameStateType::Shop: // the level service disposes the active level and the screen service shows the Shop
    case GameStateType::None:
    case GameStateType::Reset:
        break;
    }
}

void GameManager::LevelReset() {
    // In this order, as their services come: the game camera's shakes are ended, the result service is reset and
    // the level is restarted.
}

void GameManager::ShowResultScreen() {
    // The rate-us prompt is offered first and its answer blocks interstitials until the next Grinding; then the
    // screen service shows the Result screen.
}

} // namespace Brindle::Game
