#pragma once
// AutomaticMoneyCounter: the tickets counter of the result, chests and shop screens. It reads the balance from the
// currency service every frame and animates each change (MoneyFormat.h has the text):
// - When it wakes it shows the balance at once, without animation and without AnimationFinished.
// - A rise, with a flight controller and a start point, first flies the coins (CoinsFlightController.h), then
//   counts; a fall, or a rise without them, counts at once. `savedAmount` takes the new balance at once.
// - A count kills the one running and moves the label linearly from the old to the new amount over 1 s, with a
//   bump of the scale (up by (0.28, 0.14, 0) k in 0.18 k s, out-quint, back in 0.09 k s, in-quint; k from 0.4 to 1
//   drawn from the counter's own generator), and raises AnimationFinished at its end; a killed count raises
//   nothing.
// - Should the flight end without telling the counter (its controller destroyed in mid-flight), the count it was
//   made for starts in the next frame, so the label never stays behind the balance.
// IsAnimating: a count or bump is running, or a flight of the counter's controller is.
// When the counter is destroyed its tweens are killed without completing.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/text/Text.h"
#include "game/services/ICurrencyService.h"
#include "game/ui/money/CoinsFlightController.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace Gx::Gui {

class AutomaticMoneyCounter final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(AutomaticMoneyCounter)

    bool IsAnimating() const;
    void SetFlyAnimationRoot(Engine::Transform* root) noexcept { flyAnimationRoot = root; }
    Runtime::Event<AutomaticMoneyCounter&>& AnimationFinished() noexcept { return animationFinished; }

    Engine::Ref<Engine::Text> moneyLabel;
    Engine::Ref<CoinsFlightController> flightController;
    Engine::Ref<Engine::Transform> flyAnimationRoot;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeOver(std::int32_t amount, bool animated);
    void Count(std::int32_t from, std::int32_t to);
    void Show(std::int32_t amount);

    std::shared_ptr<Gx::Services::ICurrencyService> currencyService;
    std::int32_t savedAmount = 0;
    Engine::Vector3 initialLocalScale = Engine::Vector3::one;
    std::mt19937 random;
    // The count that waits for a coin flight to end.
    std::optional<std::pair<std::int32_t, std::int32_t>> pendingCount;
    Runtime::Event<AutomaticMoneyCounter&> animationFinished;

    BRINDLE_FIELDS(AutomaticMoneyCounter, BRINDLE_FIELD(moneyLabel), BRINDLE_FIELD(flightController),
                   BRINDLE_FIELD(flyAnimationRoot))
};
BRINDLE_TYPE(AutomaticMoneyCounter, "Gx.Gui", "AutomaticMoneyCounter", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
