/*
 * Points the main light to suit the stage of play, driven by the game state event and two grind
 * events. The handlers share one tween id and kill the running turn before acting, so the latest
 * event decides where the light ends. The levels data is fetched anew for each event, and without
 * it a running turn is left alone.
 */
#include "game/play/LightRotator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameManager.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::Lights::LightRotator);

namespace Brindle::Lights {

// Does nothing without a manager or a light. It does not look for an existing rotator, so a second
// call would add another one to the same light.
void LightRotator::Setup() {
    Game::GameManager* manager = Game::GameManager::InstanceIfExist();
    if (manager != nullptr && manager->LightSource() != nullptr) {
        manager->LightSource()->gameObject()->AddComponent<LightRotator>();
    }
}

// The current state is not applied here, so the light keeps its rotation until the first event
// arrives.
void LightRotator::OnEnable() {
    subscriptions.Add(Game::GameManager::OnGameStateChanged(),
                      Runtime::Event<Game::GameManager&>::Handler(this, &LightRotator::OnGameStateChanged));
    auto& grind = Gx::Services::ServicesHub::Instance().GameEventService()->GetGrindEvents();
    using GrindHandler = decltype(grind.GrindableMovingToDemo)::Handler;
    subscriptions.Add(grind.GrindableMovingToDemo, GrindHandler(this, &LightRotator::OnGrindableMovingToDemo));
    subscriptions.Add(grind.GrindableMovingToCannonBegan, GrindHandler(this, &LightRotator::OnGrindableMovingToCannon));
}

void LightRotator::OnDisable() {
    subscriptions.Clear();
    Engine::Tweens::Kill(this);
}

void LightRotator::OnGameStateChanged(Game::GameManager& manager) {
    ApplyGameState(manager.GameState());
}

void LightRotator::ApplyGameState(Game::GameStateType state) {
    const auto levels = Data::DataHub::Instance().Levels();
    if (levels == nullptr || (state != Game::GameStateType::Grinding && state != Game::GameStateType::Menu)) {
        return;
    }
    // A turn left running would overwrite the snapped rotation on its next update.
    Engine::Tweens::Kill(this);
    transform()->SetRotation(Engine::Quaternion::Euler(
        state == Game::GameStateType::Grinding ? levels->LightRotationOnGrinder() : levels->LightRotationOnLobby()));
}

void LightRotator::OnGrindableMovingToDemo(float duration, Engine::Ease ease) {
    const auto levels = Data::DataHub::Instance().Levels();
    if (levels == nullptr) {
        return;
    }
    Engine::Tweens::Kill(this);
    // The target comes from the two stored rotations, not from where the light is now. With a
    // grinder rotation of (0, 0, 0) and a cannon rotation of (0, 90, 0), it is a 45 degree turn
    // about Y.
    const Engine::Quaternion halfWay =
        Engine::Quaternion::Slerp(Engine::Quaternion::Euler(levels->LightRotationOnGrinder()),
                                  Engine::Quaternion::Euler(levels->LightRotationOnCannon()), 0.5F);
    Engine::Tweens::Rotate(transform(), halfWay, duration).SetEase(ease).SetId(this);
}

void LightRotator::OnGrindableMovingToCannon(float duration, Engine::Ease ease) {
    const auto levels = Data::DataHub::Instance().Levels();
    if (levels == nullptr) {
        return;
    }
    // Ends the demo turn if it is still running, so two tweens never drive the same transform.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Rotate(transform(), Engine::Quaternion::Euler(levels->LightRotationOnCannon()), duration)
        .SetEase(ease)
        .SetId(this);
}

} // namespace Brindle::Lights
