#pragma once
// CannonShotsCounter: on boss levels, the number of ground grindables still to be launched.
//
// - Awake: with no count (not a boss level) the counter destroys its own object and stops; otherwise it keeps its
//   local scale and shows the count at once.
// - Every frame: a count that differs from the one shown is shown with the money counter's bump (k = 0.4 + 0.6 r,
//   r uniform in [0, 1) from its own clock-seeded generator: up by (0.28, 0.14, 0) k in 0.18 k s, out-quint,
//   back in 0.09 k s, in-quint; the sequence has the counter as id). The new number appears at the top of the
//   bump, when the counter stands largest, not before it has begun to grow. A count of 0 hides the counter's
//   object.
// - The count taken is remembered at once, so a running bump is not restarted every frame; a change during a
//   bump kills it and starts the next from the resting scale.
// - OnDestroy kills its tweens.
//
// Content fields: "amountLabel".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/text/Text.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace Brindle::Gui {

class CannonShotsCounter final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(CannonShotsCounter)

    Engine::Ref<Engine::Text> amountLabel;

    // The boss level's grindables not yet launched, or none on a level that is not a boss level. By default the
    // active level's BossModeController's GetCountUnusedGrindables (none without one); set it before Awake.
    using CountSource = std::function<std::optional<std::int32_t>()>;
    void SetCountSource(CountSource source) { countSource = std::move(source); }

    std::int32_t SavedAmount() const noexcept { return savedAmount; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(std::int32_t amount, bool animated);

    CountSource countSource;
    std::int32_t savedAmount = 0;
    Engine::Vector3 initialLocalScale = Engine::Vector3::one;
    std::mt19937 random;

    BRINDLE_FIELDS(CannonShotsCounter, BRINDLE_FIELD(amountLabel))
};
BRINDLE_TYPE(CannonShotsCounter, "Brindle.Gui", "CannonShotsCounter", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
