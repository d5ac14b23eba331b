/*
 * Moves two progress bars towards the correct and incorrect progress of the active grind. Awake
 * chooses the source of the values and empties the bars. LateUpdate polls that source and hands
 * each value to UpdateBar, which starts a tween only when the target has changed. Each tween
 * carries its bar as id, so UpdateBar and OnDestroy can kill it.
 */
#include "game/ui/screens/grinding/GrindingProgressBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/play/LevelController.h"
#include "game/play/grinding/GrindableRoot.h"
#include "game/play/grinding/GrindingController.h"
#include "game/play/grinding/progress/GrindProgress.h"
#include "game/services/ServicesHub.h"

BRINDLE_COMPONENT(Brindle::Gui::GrindingProgressBar);

namespace Brindle::Gui {

void GrindingProgressBar::Awake() {
    levelService = Gx::Services::ServicesHub::Instance().LevelService();
    // A source set before waking is kept, and the default one is built only when there is none.
    if (!progressSource) {
        progressSource = [service = levelService]() -> std::optional<Values> {
            const Grinding::GrindingController* grinding =
                Level::LevelControllerExtension::GetActiveGrindingController(*service);
            const Grinding::GrindableRoot* grindable = grinding == nullptr ? nullptr : grinding->ActiveGrindable();
            const Grinding::Progress::GrindProgress* progress =
                grindable == nullptr ? nullptr : Grinding::GrindableRootExtension::GetProgress(*grindable);
            // A gap anywhere in the chain, from controller to grindable to progress, ends here as
            // "no values".
            if (progress == nullptr) {
                return std::nullopt;
            }
            return Values{progress->CorrectProgress(), progress->IncorrectProgress()};
        };
    }
    progressPositive = 0.0F;
    progressNegative = 0.0F;
    for (const auto& bar : {positiveProgressBar, negativeProgressBar}) {
        if (GxUiSystem::ProgressBar* live = bar.Get()) {
            live->SetProgress(0.0F);
        }
    }
}

void GrindingProgressBar::LateUpdate() {
    const std::optional<Values> values = progressSource ? progressSource() : std::nullopt;
    if (!values) {
        // Without values the bars are left as they are, not reset to zero.
        return;
    }
    UpdateBar(positiveProgressBar, values->correct, progressPositive);
    UpdateBar(negativeProgressBar, values->incorrect, progressNegative);
}

void GrindingProgressBar::UpdateBar(const Engine::Ref<GxUiSystem::ProgressBar>& bar, float value, float& remembered) {
    GxUiSystem::ProgressBar* live = bar.Get();
    // The comparison is with the last target, not with what the bar shows. A value resting at 0.3
    // therefore starts one tween and lets it finish, where comparing with the moving bar would
    // restart it every frame.
    if (live == nullptr || Engine::Mathf::Approximately(value, remembered)) {
        return;
    }
    Engine::Tweens::Kill(live);
    GxUiSystem::ProgressBarExtension::DOProgress(*live, value, TweenDuration).SetId(live);
    // Stored only after a tween has started, so a change that arrives while the bar is missing is
    // not taken as shown.
    remembered = value;
}

void GrindingProgressBar::OnDestroy() {
    for (const auto& bar : {positiveProgressBar, negativeProgressBar}) {
        if (GxUiSystem::ProgressBar* live = bar.Get()) {
            Engine::Tweens::Kill(live);
        }
    }
}

} // namespace Brindle::Gui
