/*
 * Combines the canvas groups on an object and its ancestors into one effect, and offers alpha by
 * name to the tweens. EffectOn walks the parents anew at each call and stores nothing.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

namespace Engine {

BRINDLE_COMPONENT(CanvasGroup);

std::optional<float> CanvasGroup::GetFloatProperty(std::string_view name) const {
    if (name == kAlpha) {
        return alpha;
    }
    return std::nullopt;
}

bool CanvasGroup::SetFloatProperty(std::string_view name, float value) {
    if (name == kAlpha) {
        alpha = value;
        return true;
    }
    return false;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->isActiveAndEnabled()) {
            continue;
        }
        // Clamped here because SetFloatProperty stores values as they come: 1.5 counts as 1, and
        // two groups at 0.5 give 0.25.
        effect.alpha *= Mathf::Clamp01(group->alpha);
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        // Tested after the group's own values are folded in, so they still count.
        if (group->ignoreParentGroups) {
            break;
        }
    }
    return effect;
}

} // namespace Engine
