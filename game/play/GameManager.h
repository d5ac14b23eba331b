#pragma once
// The gameplay room (namespace Brindle::Game and the Brindle::* namespaces of the scene logic): the game manager
// with its start-up and game-state machine; the level, grinding, shooting and cameras join it as they are built.
//
// GameManager is the root component of the game's one scene and a single-instance component. Its editor-set
// fields are the game root (under which levels are built), the two GUI canvases, the game and GUI cameras, the
// main light and the loader.
//
// Start-up, when the engine first wakes it: frame rate 60, one touch at a time, the loader shown, the service hub
// made, the static data checked (DataHub::CheckAssets), the settings objects of the framework services registered
// in the locator (analytics with the attribution back end; A/B tests with project "brindle" and the game's remote
// values and the advertising records; advertising with the simulated provider and the mediation provider over one
// keys record, the player facts and the game's own placements), and the start-up queue filled with the system
// pop-ups, the analytics hub, the A/B-test service and the advertising manager and applied. When the queue completes
// the game starts (StartGame): in a seeded run the shared random generator begins the stage "game start" (Random.h),
// so that what is drawn from here on does not depend on the start-up's length; the light rotator is put on the light
// (LightRotator::Setup), the gameplay music
// ("music_gameplay") starts through the sounds service, the first state is requested (Grinding when the stored
// current level is 1, else Menu) and the loader hides.
//
// A failing start-up service never leaves the player on the loader: the queue's error callback logs
// "[InitializationQueue] error: <service type>" and, when the queue stops there (any status but Warning), starts
// the game without the services behind it, whose getters then answer none and whose users take their fallbacks.
// The game starts once, whichever way. The start ("[GameManager] The game starts at level N.") and every applied
// state ("[GameManager] Game state: <state>") are written to the engine's log in every build, so that a run's log
// shows where the game went.
//
// The state machine: RequestGameState stores a request (a later request before the next resolution replaces an
// earlier one). Once per frame, in LateUpdate, a request that differs from the current state is applied:
// OnGameStateWillChange(manager, next) while GameState() is still the state being left, the entry actions of next,
// then GameState() = next and OnGameStateChanged(manager). Reset is announced but not stored: after its entry
// actions it requests Grinding, unless something else was requested meanwhile, which then stands. Any state may
// follow any state. Before the game has started nothing is resolved.
//
// The entry actions of the services the game has so far: each state shows its screen through the screen service
// (Menu, Grinding, ShootingGallery, Result through ShowResultScreen, Shop); Menu and Shop dispose the active level
// first; Grinding rebuilds the level (LevelReset), unblocks interstitials (when an advertising manager is
// registered) and raises GrindEvents::StartGrind; Reset rebuilds the level. The level is built by the level service
// under the game root (GameLevelHost, set at start-up); a level that cannot be built is logged as an error
// ("[GameManager] The level cannot be built: ...") and the state is entered without it. The manager is the holder
// of the GUI roots that the screen service builds under (Gx::Services::GuiRoots) from when it wakes. The lobby,
// menu-entry, result and rate-us steps join as their services are built (marked in the source where they go).
//
// The advertising manager is the fourth service of the start-up queue (CustomAdvertisingPlacements gives the two
// nine-chest placements of its settings). The simulated provider reports itself unsupported, so the manager
// leaves it out and the mediation provider serves the ads.
//
// Thread: the main thread only. The queue delivers its callbacks on the main thread; they are skipped once the
// manager is destroyed.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/SingletonComponent.h"
#include "framework/runtime/abstraction/AdvertisingPlacement.h"
#include "game/play/GameStateType.h"
#include "game/play/ILoaderScreen.h"
#include "game/services/ServicesHub.h"
#include "game/services/screens/IGuiRoots.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

#include <memory>
#include <vector>

namespace Modules::MoPub {
class MoPubAbTestKeysData;
}
namespace Modules::Advertising {
class DefaultAdvertisingTestData;
}
namespace Gx::Services::AbTest {
class RewardedVideoAbTestData;
}

namespace Brindle::Game {

class GameManager final : public SingletonComponent<GameManager>, public Gx::Services::IGuiRoots {
public:
    BRINDLE_OBJECT(GameManager)

    // Raised before a state's entry actions, with the state to come.
    static Runtime::Event<GameManager&, GameStateType>& OnGameStateWillChange();
    // Raised after the entry actions, once GameState() is the new state.
    static Runtime::Event<GameManager&>& OnGameStateChanged();
    // For tests: both static events lose their handlers.
    static void ResetStaticEventsForTests();

    // The two placements the game adds to the advertising manager's own, in this order: "Before9ChestInterstitial"
    // and "After9ChestInterstitial" (interstitials), each available when its remote switch of AbTestData is on and
    // the advertising manager has an interstitial available for "Default" (off while the A/B-test service is missing
    // or not ready).
    static std::vector<Modules::General::Abstraction::AdvertisingPlacement> CustomAdvertisingPlacements();

    Engine::Transform* GameRoot() const { return gameRoot.Get(); }
    Engine::Canvas* GuiRoot() const { return guiRoot.Get(); }
    Engine::Canvas* LateGuiRoot() const { return lateGuiRoot.Get(); }
    Engine::Camera* GameCamera() const { return gameCamera.Get(); }
    Engine::Camera* GuiCamera() const { return guiCamera.Get(); }
    Engine::Light* LightSource() const { return lightSource.Get(); }
    // The GUI roots the screen service builds under (set as the current ones when the manager wakes).
    Engine::Transform* GuiRootTransform() const override;
    Engine::Transform* LateGuiRootTransform() const override;
    GameStateType GameState() const noexcept { return gameState; }
    GameStateType RequestedGameState() const noexcept { return requestedGameState; }
    // Whether StartGame has run.
    bool IsGameStarted() const noexcept { return gameStarted; }

    void RequestGameState(GameStateType state) { requestedGameState = state; }
    // The start-up queue's error callback (see the header): logs the failed service and, unless the status is
    // Warning, starts the game without the services behind it.
    void OnQueueError(Modules::General::InitializationQueue::IRegisterable& service,
                      Modules::General::InitializationQueue::InitializationStatus status);
    // The end of a level's result: the result screen (with the rate-us prompt first) as their services come.
    void ShowResultScreen();

    Engine::Ref<Engine::Transform> gameRoot;
    Engine::Ref<Engine::Canvas> guiRoot;
    Engine::Ref<Engine::Canvas> lateGuiRoot;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::Camera> guiCamera;
    Engine::Ref<Engine::Light> lightSource;
    Engine::Ref<ILoaderScreen> loaderScreen;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void StartUp();
    void RegisterAdvertisingSettings(
        const std::shared_ptr<Modules::MoPub::MoPubAbTestKeysData>& moPubKeys,
        const std::shared_ptr<Modules::Advertising::DefaultAdvertisingTestData>& advertisingTestData,
        const std::shared_ptr<Gx::Services::AbTest::RewardedVideoAbTestData>& rewardedVideoTestData);
    void StartGame();
    void ResolveNextGameState();
    void EnterState(GameStateType next);
    void LevelReset();
    // A boss level going back to the grind from the shooting gallery (the extra try) keeps its level.
    bool IsBossLevelReturningToGrind() const;

    GameStateType gameState = GameStateType::None;
    GameStateType requestedGameState = GameStateType::None;
    Gx::Services::ServicesHub* servicesHub = nullptr;
    bool gameStarted = false;

    BRINDLE_FIELDS(GameManager, BRINDLE_FIELD(gameRoot), BRINDLE_FIELD(guiRoot), BRINDLE_FIELD(lateGuiRoot),
                   BRINDLE_FIELD(gameCamera), BRINDLE_FIELD(guiCamera), BRINDLE_FIELD(lightSource),
                   BRINDLE_FIELD(loaderScreen))
};
BRINDLE_TYPE(GameManager, "Brindle.Game", "GameManager", Bases<Engine::Behaviour>);

} // namespace Brindle::Game
