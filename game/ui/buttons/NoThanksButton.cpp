/*
 * Drives a skip button through its canvas group: SetVisible first hides and disarms the group, and
 * only a finished fade arms it again. Clicks and the enabled switch go straight to the button
 * component.
 */
#include "game/ui/buttons/NoThanksButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>

BRINDLE_COMPONENT(Gx::Gui::NoThanksButton);

namespace Gx::Gui {

void NoThanksButton::AddListener(ClickCallback callback) {
    if (Engine::Button* button = noThanksButton.Get()) {
        button->onClick.AddListener(std::move(callback));
    }
}

void NoThanksButton::RemoveListener(const ClickCallback& callback) {
    if (Engine::Button* button = noThanksButton.Get()) {
        button->onClick.RemoveListener(callback);
    }
}

void NoThanksButton::SetVisible(bool isVisible) {
    Engine::CanvasGroup* group = noThanksCanvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Without this, a fade still waiting or running from an earlier call could raise the alpha and
    // arm the button after it was hidden.
    Engine::Tweens::Kill(group);
    group->alpha = 0.0F;
    group->interactable = false;
    if (!isVisible) {
        return;
    }
    const Engine::Ref<Engine::CanvasGroup> target(group);
    // A negative delay counts as 0. With `showDelay` 2 the fade starts at 2 s and the button can
    // be pressed from 2.15 s.
    Engine::Tweens::Fade(group, 1.0F, FadeDuration)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(std::max(showDelay, 0.0F))
        .OnComplete([target] {
            if (Engine::CanvasGroup* faded = target.Get()) {
                faded->interactable = true;
            }
        });
}

void NoThanksButton::SetEnabled(bool isEnabled) {
    if (Engine::Button* button = noThanksButton.Get()) {
        button->SetEnabled(isEnabled);
    }
}

void NoThanksButton::OnDestroy() {
    if (const Engine::CanvasGroup* group = noThanksCanvasGroup.Get()) {
        Engine::Tweens::Kill(group);
    }
}

} // namespace Gx::Gui
