/*
 * Raises two process-wide events around a screen's life and destroys its object. Initialize sets
 * the type that Close later reports, so it has to run first; without it Close would report
 * ScreenType::None.
 */
#include "game/services/screens/ScreenBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScenarioProbe.h"
#include "runtime/EnumInfo.h"

BRINDLE_COMPONENT(Gx::Gui::ScreenBase);

namespace Gx::Gui {

Runtime::Event<ScreenType>& ScreenBase::OnShowScreen() {
    static Runtime::Event<ScreenType> event;
    return event;
}

Runtime::Event<ScreenType>& ScreenBase::OnCloseScreen() {
    static Runtime::Event<ScreenType> event;
    return event;
}

void ScreenBase::ResetStaticEventsForTests() {
    OnShowScreen().Clear();
    OnCloseScreen().Clear();
}

void ScreenBase::Initialize(ScreenType type) {
    screenType = type;
    Engine::ScenarioProbe::ReportShown(Engine::ScenarioProbe::Shown::Screen, Runtime::EnumName(type));
    OnShowScreen().Invoke(type);
}

void ScreenBase::Close() {
    // The event goes out before the destruction, so handlers run while the screen's object still
    // exists.
    OnCloseScreen().Invoke(screenType);
    Engine::Object::Destroy(gameObject());
}

} // namespace Gx::Gui
