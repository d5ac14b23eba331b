#pragma once
// TargetHealthBar: the bar over a target on its world-space canvas. Initialize(target) binds it: it keeps the
// target, takes its current health as the full value, shows the bar full and follows the target's HealthChanged;
// on each change it stops its running animation and fills the bar to health / full value in 0.2 s. A full value
// of 0 (the key box) keeps the bar full. When the bar is destroyed it lets go of the target and stops its
// animation.
//
// It stands with the targets, not with the screens, because it is part of every target's template, and the
// targets' templates are loaded wherever the gameplay is; it needs nothing of the presentation but the UI kit.
//
// Content fields: "fill" (the Filled image whose fillAmount shows the share of health left).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Brindle::ShootingGallery::Targets {

class TargetDef;

class TargetHealthBar final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(TargetHealthBar)

    static constexpr float AnimationDuration = 0.2F;

    Engine::Ref<Engine::Image> fill;

    void Initialize(TargetDef& targetDef);
    // The share of health the bar is showing or moving to.
    float Progress() const noexcept { return progress; }

protected:
    void OnDestroy() override;

private:
    void Target_OnHealthChanged(TargetDef& target, float previousHealth);
    void Unbind();

    Engine::Ref<TargetDef> target;
    float fullValue = 0.0F;
    float progress = 1.0F;

    BRINDLE_FIELDS(TargetHealthBar, BRINDLE_FIELD(fill))
};
BRINDLE_TYPE(TargetHealthBar, "Brindle.ShootingGallery.Targets", "TargetHealthBar", Bases<Engine::Behaviour>);

} // namespace Brindle::ShootingGallery::Targets
