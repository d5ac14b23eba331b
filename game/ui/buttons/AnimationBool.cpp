/*
 * Passes a bool on to an animator parameter, using cachedValue to drop repeated writes.
 */
#include "game/ui/buttons/AnimationBool.h"

#include "engine/assets/ComponentRegistry.h"

BRINDLE_COMPONENT(AnimationBool);

void AnimationBool::Start() {
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    // cachedValue is still false here, so Set(true) gets past its equality check and reaches the
    // controller.
    if (TrueOnStart) {
        Set(true);
    }
    if (const Engine::Animator* controller = animator.Get()) {
        cachedValue = controller->GetBool(triggerName);
    }
}

void AnimationBool::Set(bool value) {
    Engine::Animator* controller = animator.Get();
    if (controller == nullptr || value == cachedValue) {
        return;
    }
    cachedValue = value;
    controller->SetBool(triggerName, value);
}
