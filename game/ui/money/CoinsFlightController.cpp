/*
 * Flies a burst of coins from a start point to the target root and then tells the caller. One
 * sequence, with this object as its id, moves the whole burst: the coins grow and scatter, then
 * gather at the root. `coins` holds the latest burst so that OnDestroy can remove it, while each
 * sequence keeps its own list for cleaning up.
 */
#include "game/ui/money/CoinsFlightController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>
#include <utility>

BRINDLE_COMPONENT(CoinsFlightController);

void CoinsFlightController::ProcessCoinsAnimation(Engine::Transform* startTransform, std::function<void()> onFinish) {
    // An earlier flight is completed rather than cut off, unlike the kill in OnDestroy.
    Engine::Tweens::Kill(this, true);
    Engine::Transform* root = targetRoot.Get();
    if (coinTemplate == nullptr || root == nullptr || startTransform == nullptr) {
        // Nothing to fly: the count goes on at once.
        if (onFinish) {
            onFinish();
        }
        return;
    }
    std::vector<Engine::Ref<Engine::GameObject>> made;
    for (int index = 0; index < flyingCoinsCount; ++index) {
        Engine::GameObject* coin = Engine::Instantiate(coinTemplate, root);
        coin->SetName("Coin" + std::to_string(index));
        Engine::Transform* node = coin->transform();
        // Placed in world space, since the start point may lie under another parent; the local z
        // is then set to 0 to bring the coin into the root's plane.
        node->SetPosition(startTransform->position());
        Engine::Vector3 local = node->localPosition();
        local.z = 0.0F;
        node->SetLocalPosition(local);
        node->SetLocalScale(Engine::Vector3::zero);
        made.emplace_back(coin);
    }
    coins = made;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.SetId(this);
    for (const Engine::Ref<Engine::GameObject>& coin : made) {
        Engine::Transform* node = coin->transform();
        const float x = Engine::Random::Range(-movementRandomSide, movementRandomSide);
        const float y = Engine::Random::Range(-movementRandomSide, movementRandomSide);
        sequence.Insert(0.0F, Engine::Tweens::Scale(node, 1.0F, scaleTime));
        // The scatter goal is computed now, from the coin's start position, with up to
        // `movementRandomSide` added either way in x and y.
        sequence.Insert(
            0.0F, Engine::Tweens::MoveLocal(node, node->localPosition() + Engine::Vector3(x, y, 0.0F), flightOutTime)
                      .SetEase(flightOutCure));
        // Local zero is the root's own position, as the coins are its children. With an out time
        // of 0.3 s and a flight time of 0.5 s they arrive at 0.8 s.
        sequence.Insert(flightOutTime,
                        Engine::Tweens::MoveLocal(node, Engine::Vector3::zero, flightTime).SetEase(flightCurve));
    }
    sequence.AppendCallback([finish = std::move(onFinish)] {
        if (finish) {
            finish();
        }
    });
    // Holds a bare `this`, so the sequence must not complete after the controller is gone;
    // OnDestroy sees to that by killing it.
    sequence.OnComplete([this, made] {
        for (const Engine::Ref<Engine::GameObject>& coin : made) {
            if (Engine::GameObject* object = coin.Get()) {
                Engine::Object::Destroy(object);
            }
        }
        // Removes only this burst's handles and leaves those of any other burst in the list.
        std::erase_if(coins, [&made](const Engine::Ref<Engine::GameObject>& coin) {
            return std::find(made.begin(), made.end(), coin) != made.end();
        });
    });
}

bool CoinsFlightController::IsAnimating() const {
    return Engine::Tweens::IsTweening(this);
}

void CoinsFlightController::DestroyCoins() {
    for (const Engine::Ref<Engine::GameObject>& coin : coins) {
        if (Engine::GameObject* object = coin.Get()) {
            Engine::Object::Destroy(object);
        }
    }
    coins.clear();
}

void CoinsFlightController::OnDestroy() {
    // Killed before the coins are destroyed, so no tween is left moving them; `false` means the
    // flight is not completed.
    Engine::Tweens::Kill(this, false);
    DestroyCoins();
}
