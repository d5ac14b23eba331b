#pragma once
// The screens and pop-ups of the presentation (namespace Brindle::Gui): the fade overlay (FadePanel), the
// one-shot relay of an animation event (AnimationEventsListener), the pop-ups (popups/: SettingsPopup,
// NoInternetPopup, SettingsButton). The bases ScreenBase and PopupBase and the screen service stand in the game
// services (game/services/screens/).
//
// FadePanel: a full-screen overlay whose canvas group's alpha is its opacity (the group on the panel's own
// object, fetched when it wakes).
// - CreateAndRun(d): builds "Prefabs/Gui/Common/Gui_Common_FadePanel" under the late GUI root, runs it and gives
//   it. The run only advances in later tween updates, so a caller that subscribes right after hears both events.
// - Run(d): alpha 0, then one sequence with the panel as its id: alpha to 1 over d seconds, FadeInFinished(panel),
//   alpha to 0 over d seconds, FadeOutFinished(panel); the default ease.
// - The panel never destroys itself (its creator does, usually from FadeOutFinished); destroyed, it kills its
//   sequence without completing it, so the events still to come never come.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFwd.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

namespace Brindle::Gui {

class FadePanel final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(FadePanel)

    static FadePanel& CreateAndRun(float fadeDuration);
    void Run(float fadeDuration);

    Runtime::Event<FadePanel&>& FadeInFinished() { return fadeInFinished; }
    Runtime::Event<FadePanel&>& FadeOutFinished() { return fadeOutFinished; }

    Engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Runtime::Event<FadePanel&> fadeInFinished;
    Runtime::Event<FadePanel&> fadeOutFinished;

    BRINDLE_FIELDS(FadePanel)
};
BRINDLE_TYPE(FadePanel, "Brindle.Gui", "FadePanel", Bases<Engine::Behaviour>);

} // namespace Brindle::Gui
