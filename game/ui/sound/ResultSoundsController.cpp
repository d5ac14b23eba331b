/*
 * Plays the result cues when the game state becomes Result and keeps the music paused while the
 * dance sound is held. The music returns through SafeStopResultWrapper, called by the dance's
 * finish callback or by OnDisable. danceNumber ties a callback to the dance it was made for.
 */
#include "game/ui/sound/ResultSoundsController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/play/GameManager.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"

#include <cstdint>
#include <string>

BRINDLE_COMPONENT(Brindle::Sounds::ResultSoundsController);

namespace Brindle::Sounds {

void ResultSoundsController::Awake() {
    soundsService = Gx::Services::ServicesHub::Instance().SoundsService();
}

void ResultSoundsController::OnEnable() {
    Game::GameManager::OnGameStateChanged().Add({this, &ResultSoundsController::GameManager_OnGameStateChanged});
}

void ResultSoundsController::OnDisable() {
    // The handler was added without an owner reference, unlike in CueSubscriptions.h, so this
    // removal is what ends the subscription.
    Game::GameManager::OnGameStateChanged().Remove({this, &ResultSoundsController::GameManager_OnGameStateChanged});
    SafeStopResultWrapper();
}

void ResultSoundsController::GameManager_OnGameStateChanged(Game::GameManager& manager) {
    OnGameStateEntered(manager.GameState());
}

void ResultSoundsController::OnGameStateEntered(Game::GameStateType state) {
    if (state != Game::GameStateType::Result) {
        return;
    }
    soundsService->Play(std::string(AudioKeys::Ui::PopupConfettiResult), {});
    soundsService->PauseMusic();
    // A dance still held from an earlier result is ended first, so only one ever plays; its finish callback,
    // which comes later, then finds that it is no longer the current dance and leaves the new one alone.
    if (resultLoopWrapper) {
        soundsService->Stop(resultLoopWrapper);
    }
    // Taken before Play so the callback can capture it. The first dance gets 1; if a second result
    // makes the number 2, the late callback of the first compares 2 with 1 and does nothing.
    const std::uint64_t dance = ++danceNumber;
    const Engine::Ref<ResultSoundsController> self(this);
    resultLoopWrapper = soundsService->Play(std::string(AudioKeys::Ui::ResultScreenWinDancing),
                                            Gx::Services::ISoundsService::FinishCallback([self, dance] {
                                                ResultSoundsController* controller = self.Get();
                                                if (controller != nullptr && controller->danceNumber == dance) {
                                                    controller->SafeStopResultWrapper();
                                                }
                                            }));
}

void ResultSoundsController::SafeStopResultWrapper() {
    if (resultLoopWrapper) {
        soundsService->Stop(resultLoopWrapper);
    }
    resultLoopWrapper = Handle();
    // Makes the callback of the dance just stopped stale: held as 1, the number is now 2, so it
    // cannot come back in here.
    ++danceNumber;
    soundsService->UnpauseMusic();
}

} // namespace Brindle::Sounds
