#pragma once
// NoThanksButton (namespace Gx::Gui): the skip button beside a rewarded-video offer, which appears only after a
// delay so that it is not pressed by accident. SetVisible(false) hides and disarms it at once (its canvas
// group's tweens killed, alpha 0, not interactable); SetVisible(true) does the same, then after `showDelay`
// seconds fades the group in over 0.15 s (linear) and arms it when the fade ends. AddListener and RemoveListener
// reach the button's click; SetEnabled switches the button component. The group's tweens die with it.
//
// SetEnabled here is the skip button's own (its UI button) and hides the component's Behaviour::SetEnabled, which
// stays reachable by naming it.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

namespace Gx::Gui {

class NoThanksButton final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(NoThanksButton)
    using ClickCallback = Runtime::Delegate<void()>;

    static constexpr float FadeDuration = 0.15F;

    void AddListener(ClickCallback callback);
    void RemoveListener(const ClickCallback& callback);
    void SetVisible(bool isVisible);
    void SetEnabled(bool isEnabled);

    float showDelay = 0.0F;
    Engine::Ref<Engine::CanvasGroup> noThanksCanvasGroup;
    Engine::Ref<Engine::Button> noThanksButton;

protected:
    void OnDestroy() override;

    BRINDLE_FIELDS(NoThanksButton, BRINDLE_FIELD(showDelay), BRINDLE_FIELD(noThanksCanvasGroup),
                   BRINDLE_FIELD(noThanksButton))
};
BRINDLE_TYPE(NoThanksButton, "Gx.Gui", "NoThanksButton", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
