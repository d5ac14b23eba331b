/*
 * Delays the end of a level with a tween sequence, then chains the result event, the interstitial
 * and the state change. Two guards cover the two waits: the sequence is killed by its id, and the
 * advertising answer checks a shared flag.
 */
#include "game/play/LevelFinisher.h"

#include "engine/tween/Tweens.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/abstraction/IAdvertisingManager.h"
#include "game/play/GameManager.h"
#include "runtime/Errors.h"

#include <string>
#include <utility>

namespace Brindle::Level {

namespace {

void RequestResult() {
    if (auto* manager = Game::GameManager::InstanceIfExist()) {
        manager->RequestGameState(Game::GameStateType::Result);
    }
}

} // namespace

// The parameter is already moved from and empty here, so the check must go through the member of
// the same name.
LevelFinisher::LevelFinisher(std::shared_ptr<Services::Events::IGameEventService> gameEventService)
    : gameEventService(std::move(gameEventService)), alive(std::make_shared<bool>(true)) {
    if (this->gameEventService == nullptr) {
        throw Runtime::ArgumentNullError("gameEventService");
    }
}

LevelFinisher::~LevelFinisher() {
    Clear();
}

void LevelFinisher::Run(float delay) {
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] { Finish(); });
    sequence.SetId(this);
}

// Pending answers hold the old flag and see false; the fresh one lets a later Run work again.
void LevelFinisher::Clear() {
    Engine::Tweens::Kill(this);
    *alive = false;
    alive = std::make_shared<bool>(true);
}

void LevelFinisher::Finish() {
    gameEventService->GetResultEvents().PrepareResultEnter();
    namespace Abstraction = Modules::General::Abstraction;
    const auto advertising = Modules::General::Services::AdvertisingManager();
    if (advertising == nullptr) {
        RequestResult();
        return;
    }
    // The answer captures the flag, not the finisher, because it may arrive after the finisher is
    // destroyed.
    const std::shared_ptr<bool> token = alive;
    advertising->TryShowAdByModule(Abstraction::AdModule::Interstitial, InterstitialPlacement,
                                   [token](Abstraction::AdActionResultType /*result*/) {
                                       if (*token) {
                                           RequestResult();
                                       }
                                   });
}

} // namespace Brindle::Level
