/*
 * Plays a fade in and a fade out on a canvas group and raises an event after each. CreateAndRun
 * builds the panel from its template and starts it through Run, which needs the canvas group that
 * Awake stored.
 */
#include "game/ui/screens/FadePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/paths/Paths.h"
#include "game/services/screens/IGuiRoots.h"
#include "runtime/Errors.h"

BRINDLE_COMPONENT(Brindle::Gui::FadePanel);

namespace Brindle::Gui {

FadePanel& FadePanel::CreateAndRun(float fadeDuration) {
    const auto panelTemplate = Engine::Resources::Load<Engine::Template>(Paths::Screens::FadePanel);
    Gx::Services::IGuiRoots* roots = Gx::Services::GuiRoots::Current();
    // Without current GUI roots the panel is created with no parent.
    Engine::GameObject* object =
        Engine::Instantiate(panelTemplate, roots != nullptr ? roots->LateGuiRootTransform() : nullptr);
    auto* panel = object->GetComponent<FadePanel>();
    if (panel == nullptr) {
        // The new object is destroyed before the throw, so a wrong template leaves no stray
        // overlay behind.
        Engine::Object::Destroy(object);
        throw Runtime::InvalidOperationError("The fade panel's template has no FadePanel on its root.");
    }
    panel->Run(fadeDuration);
    return *panel;
}

void FadePanel::Awake() {
    canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
}

void FadePanel::Run(float fadeDuration) {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        throw Runtime::InvalidOperationError("The fade panel '" + gameObject()->name() + "' has no canvas group.");
    }
    // Ends a run still in progress, so that two sequences never drive the same alpha.
    Engine::Tweens::Kill(this);
    group->alpha = 0.0F;
    // With a duration of 0.5 the first event comes at 0.5 s and the second at 1 s.
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::Fade(group, 1.0F, fadeDuration))
        .AppendCallback([this] { fadeInFinished.Invoke(*this); })
        .Append(Engine::Tweens::Fade(group, 0.0F, fadeDuration))
        .AppendCallback([this] { fadeOutFinished.Invoke(*this); })
        .SetId(this);
}

void FadePanel::OnDestroy() {
    // The callbacks capture the raw panel pointer, so the sequence must not outlive the panel.
    Engine::Tweens::Kill(this);
}

} // namespace Brindle::Gui
