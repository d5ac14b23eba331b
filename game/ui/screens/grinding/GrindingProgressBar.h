#pragma once
// GrindingProgressBar: the two bars of the grind progress: the positive bar shows the correct progress of the
// grindable being ground, the negative bar the incorrect one.
//
// - Awake: takes the level service; both remembered values and both bars' Progress are 0.
// - LateUpdate: when the progress source gives values (the active level's active grindable's GrindProgress), each
//   bar is updated with its value; without them (no level, no grindable between two) the bars stay as they are.
// - Update of one bar: a value approximately equal to the remembered one (Engine::Mathf::Approximately) does
//   nothing; any other kills the bar's tweens without completing, starts DOProgress(bar, value, 0.1 s) with the
//   bar as id, and remembers the value.
// - OnDestroy: kills both bars' tweens.
//
// Content fields: "positiveProgressBar", "negativeProgressBar".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/ILevelService.h"
#include "game/ui/widgets/ProgressBar.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace Brindle::Gui {

class GrindingProgressBar final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(GrindingProgressBar)

    // The correct and incorrect progress to show this frame.
    struct Values {
        float correct = 0.0F;
        float incorrect = 0.0F;
    };
    // The values of this frame, or none (no level, no grindable being ground).
    using ProgressSource = std::function<std::optional<Values>()>;

    static constexpr float TweenDuration = 0.1F;

    Engine::Ref<GxUiSystem::ProgressBar> positiveProgressBar;
    Engine::Ref<GxUiSystem::ProgressBar> negativeProgressBar;

    // Replaces where the progress comes from (by default the active level's active grindable's GrindProgress).
    void SetProgressSource(ProgressSource source) { progressSource = std::move(source); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void UpdateBar(const Engine::Ref<GxUiSystem::ProgressBar>& bar, float value, float& remembered);

    std::shared_ptr<Level::ILevelService> levelService;
    ProgressSource progressSource;
    float progressPositive = 0.0F;
    float progressNegative = 0.0F;

    BRINDLE_FIELDS(GrindingProgressBar, BRINDLE_FIELD(positiveProgressBar), BRINDLE_FIELD(negativeProgressBar))
};
BRINDLE_TYPE(GrindingProgressBar, "Brindle.Gui", "GrindingProgressBar", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
