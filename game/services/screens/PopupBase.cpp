/*
 * Announces a pop-up's start and end through two static events and passes its close clicks to the
 * screen service. Both events carry popupType, so a subclass must set it before Start, or handlers
 * receive None. The events are shared by all pop-ups and outlive each one.
 */
#include "game/services/screens/PopupBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/ScenarioProbe.h"
#include "game/services/ServicesHub.h"
#include "runtime/EnumInfo.h"

BRINDLE_COMPONENT(Gx::Gui::PopupBase);

namespace Gx::Gui {

Runtime::Event<PopupType>& PopupBase::OnShowPopup() {
    static Runtime::Event<PopupType> event;
    return event;
}

Runtime::Event<PopupType>& PopupBase::OnClosePopup() {
    static Runtime::Event<PopupType> event;
    return event;
}

void PopupBase::ResetStaticEventsForTests() {
    OnShowPopup().Clear();
    OnClosePopup().Clear();
}

void PopupBase::Start() {
    Engine::ScenarioProbe::ReportShown(Engine::ScenarioProbe::Shown::Popup, Runtime::EnumName(popupType));
    OnShowPopup().Invoke(popupType);
}

void PopupBase::OnDestroy() {
    OnClosePopup().Invoke(popupType);
}

void PopupBase::OnEnable() {
    for (const Engine::Ref<Engine::Button>& button : closeButtons) {
        if (Engine::Button* live = button.Get()) {
            live->onClick.AddListener({this, &PopupBase::OnCloseButtonClick});
        }
    }
}

void PopupBase::OnDisable() {
    // Undoes OnEnable with the same object and method; otherwise disabling and enabling again
    // would leave a button with two listeners.
    for (const Engine::Ref<Engine::Button>& button : closeButtons) {
        if (Engine::Button* live = button.Get()) {
            live->onClick.RemoveListener({this, &PopupBase::OnCloseButtonClick});
        }
    }
}

void PopupBase::OnCloseButtonClick() {
    Services::ServicesHub::Instance().ScreenService()->DestroyPopup(*this);
}

} // namespace Gx::Gui
