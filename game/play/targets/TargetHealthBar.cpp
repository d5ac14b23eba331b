/*
 * Keeps a fill image in step with one target's health by subscribing to its HealthChanged event
 * and tweening from the fill shown at that moment. The bar itself is the tween's id, which lets a
 * new change or the bar's destruction stop the running animation.
 */
#include "game/play/targets/TargetHealthBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/play/targets/TargetDef.h"

BRINDLE_COMPONENT(Brindle::ShootingGallery::Targets::TargetHealthBar);

namespace Brindle::ShootingGallery::Targets {

void TargetHealthBar::Initialize(TargetDef& targetDef) {
    // Dropping the earlier subscription first keeps a bar that is bound again from following its
    // old target too.
    Unbind();
    target = &targetDef;
    fullValue = targetDef.Health();
    progress = 1.0F;
    if (fill) {
        fill->SetFillAmount(1.0F);
    }
    targetDef.HealthChanged.Add(
        Runtime::Delegate<void(TargetDef&, float)>(this, &TargetHealthBar::Target_OnHealthChanged));
}

void TargetHealthBar::Target_OnHealthChanged(TargetDef& changed, float /*previousHealth*/) {
    Engine::Tweens::Kill(this);
    // A target that started without health (the key box) has nothing to count down: its bar stays full.
    progress = fullValue > 0.0F ? changed.Health() / fullValue : 1.0F;
    // With a full value of 50 and 20 health left, progress is 0.4 by now, so Progress() is right
    // even without an image.
    if (!fill) {
        return;
    }
    Engine::Image* image = fill.Get();
    Engine::Tweens::To([image] { return image->fillAmount(); }, [image](float value) { image->SetFillAmount(value); },
                       progress, AnimationDuration)
        .SetId(this)
        .SetTarget(image);
}

void TargetHealthBar::Unbind() {
    if (target) {
        // Must name the same object and method as the delegate added in Initialize, or the
        // subscription stays.
        target->HealthChanged.Remove(
            Runtime::Delegate<void(TargetDef&, float)>(this, &TargetHealthBar::Target_OnHealthChanged));
    }
    target = nullptr;
}

void TargetHealthBar::OnDestroy() {
    Unbind();
    Engine::Tweens::Kill(this);
}

} // namespace Brindle::ShootingGallery::Targets
