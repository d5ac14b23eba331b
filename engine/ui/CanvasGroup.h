#pragma once
// CanvasGroup: settings that a UI element passes to everything below it.
//
// - alpha (0 .. 1 when drawn): multiplies the alpha of every graphic below, groups below multiplying in turn.
// - interactable: when off, no control below takes input (Selectable::IsInteractable is false).
// - blocksRaycasts: when off, no graphic below is hit by the pointer, so touches fall through to what lies
//   beneath. A group at alpha 0 still blocks: only this switch lets touches through.
// - ignoreParentGroups: the groups above no longer count for the elements below this one.
// An object takes one canvas group (the first counts). The values are read as they are now, by the drawing and by every
// pointer event, so a change holds at once. The tweens reach "alpha" through IPropertyTarget.
//
// Content fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/tween/IPropertyTarget.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

namespace Engine {

class GameObject;

class CanvasGroup final : public Behaviour, public IPropertyTarget {
public:
    BRINDLE_OBJECT(CanvasGroup)

    CanvasGroup() = default;

    float alpha = 1.0F;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    std::optional<float> GetFloatProperty(std::string_view name) const override;
    bool SetFloatProperty(std::string_view name, float value) override;

    // What the enabled groups on the object and above it give the object, up to a group that ignores its
    // parents.
    struct Effect {
        float alpha = 1.0F;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);

    BRINDLE_FIELDS(CanvasGroup, BRINDLE_FIELD(alpha), BRINDLE_FIELD(interactable), BRINDLE_FIELD(blocksRaycasts),
                   BRINDLE_FIELD(ignoreParentGroups))
};
BRINDLE_TYPE(CanvasGroup, "Engine", "CanvasGroup");

} // namespace Engine
