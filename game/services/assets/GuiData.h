#pragma once
// GuiData: the GUI data asset: the two animation controllers of buttons, still and bouncing.
// SetButtonBounceActive(animator, isActive) gives a button's animator the bouncing controller when isActive holds,
// the still one otherwise; a missing animator (nullptr) is ignored.
//
// Thread: the main thread only.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ScriptableObject.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Data::Gui {

class GuiData final : public Engine::ScriptableObject {
public:
    BRINDLE_OBJECT(GuiData)

    void SetButtonBounceActive(Engine::Animator* animator, bool isActive) const;

    std::shared_ptr<Engine::AnimatorController> buttonStaticController;
    std::shared_ptr<Engine::AnimatorController> buttonBounceController;

    BRINDLE_FIELDS(GuiData, BRINDLE_FIELD(buttonStaticController), BRINDLE_FIELD(buttonBounceController))
};
BRINDLE_TYPE(GuiData, "Brindle.Data.Gui", "GuiData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Gui
