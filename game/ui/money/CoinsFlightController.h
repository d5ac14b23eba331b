#pragma once
// CoinsFlightController: the flight of a handful of coin pictures from a start point into a counter's icon, played
// before a rise of the balance is counted up (AutomaticMoneyCounter.h).
//
// ProcessCoinsAnimation(start, onFinish): a flight still running is completed first (its onFinish runs and its
// coins go). Then `flyingCoinsCount` coins ("Coin0", "Coin1", ...) are made from `coinTemplate` under `targetRoot`
// at the start's world position (local z 0, scale 0); each grows to full size over `scaleTime`, spreads out by a
// random offset of up to `movementRandomSide` in x and y over `flightOutTime` (ease `flightOutCure`), then flies to
// the target's origin over `flightTime` (ease `flightCurve`). At the flight's end onFinish runs and the coins are
// destroyed. IsAnimating: a flight is running.
//
// When the controller is destroyed its flight is killed without completing, and its coins go with it: its
// onFinish would otherwise run into the counter that is being destroyed with it.
//
// Thread: the main thread only.

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/AnimationCurve.h"
#include "runtime/Reflection.h"

#include <functional>
#include <memory>
#include <vector>

class CoinsFlightController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CoinsFlightController)

    void ProcessCoinsAnimation(Engine::Transform* startTransform, std::function<void()> onFinish);
    bool IsAnimating() const;
    float AnimationTime() const noexcept { return flightOutTime + flightTime; }

    std::shared_ptr<Engine::Template> coinTemplate;
    Engine::Ref<Engine::Transform> targetRoot;
    int flyingCoinsCount = 7;
    float movementRandomSide = 0.0F;
    float scaleTime = 0.0F;
    float flightOutTime = 0.0F;
    Engine::AnimationCurve flightOutCure = Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);
    float flightTime = 0.0F;
    Engine::AnimationCurve flightCurve = Engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F);

protected:
    void OnDestroy() override;

private:
    void DestroyCoins();

    std::vector<Engine::Ref<Engine::GameObject>> coins;

    BRINDLE_FIELDS(CoinsFlightController, BRINDLE_FIELD(coinTemplate), BRINDLE_FIELD(targetRoot),
                   BRINDLE_FIELD(flyingCoinsCount), BRINDLE_FIELD(movementRandomSide), BRINDLE_FIELD(scaleTime),
                   BRINDLE_FIELD(flightOutTime), BRINDLE_FIELD(flightOutCure), BRINDLE_FIELD(flightTime),
                   BRINDLE_FIELD(flightCurve))
};
BRINDLE_TYPE(CoinsFlightController, "", "CoinsFlightController", Bases<Engine::Behaviour>);
