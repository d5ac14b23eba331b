#pragma once
// PopupBase: the base component of the pop-ups (Settings, NoInternet). The screen service opens a pop-up by
// building its template under the late GUI root; the pop-up raises the static OnShowPopup on its first frame
// (Start, also reported by its type's name to the scenario probe) and OnClosePopup when it is destroyed, whoever
// destroys it. While enabled, each of its closeButtons asks the screen service to destroy it. A subclass writes its own
// PopupType when it wakes and calls the base's handler from each one it overrides.
//
// Like ScreenBase, it stands in the game services because the screen service opens and destroys pop-ups.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/PopupType.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

#include <vector>

namespace Gx::Gui {

class PopupBase : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(PopupBase)

    static Runtime::Event<PopupType>& OnShowPopup();
    static Runtime::Event<PopupType>& OnClosePopup();
    // For tests: both static events lose their handlers.
    static void ResetStaticEventsForTests();

    PopupType GetPopupType() const noexcept { return popupType; }

    std::vector<Engine::Ref<Engine::Button>> closeButtons;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPopupType(PopupType type) noexcept { popupType = type; }

private:
    void OnCloseButtonClick();

    PopupType popupType = PopupType::None;

    BRINDLE_FIELDS(PopupBase, BRINDLE_FIELD(closeButtons))
};
BRINDLE_TYPE(PopupBase, "Gx.Gui", "PopupBase", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
