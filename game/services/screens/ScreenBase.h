#pragma once
// ScreenBase: the base component on the root of every full screen's template. The screen service builds the
// screen, calls Initialize with its type (raising the static OnShowScreen) and, when the screen is replaced, calls
// Close (raising OnCloseScreen, then destroying the screen's object), at once or at the end of its hide animation.
// The class stands here, below the presentation that derives its screens from it, because the screen service
// builds and closes screens.
//
// Initialize also reports the screen by its type's name to the scenario probe (engine/core/ScenarioProbe.h).
// The static events carry only the type; any object may subscribe. For one screen OnShowScreen comes once, at its
// Initialize, and OnCloseScreen once, at its Close.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/ScreenType.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

namespace Gx::Gui {

class ScreenBase : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ScreenBase)

    static Runtime::Event<ScreenType>& OnShowScreen();
    static Runtime::Event<ScreenType>& OnCloseScreen();
    // For tests: both static events lose their handlers.
    static void ResetStaticEventsForTests();

    // Stores the type, then raises OnShowScreen with it. Called by the screen service right after building.
    void Initialize(ScreenType type);
    // Raises OnCloseScreen with the screen's type, then destroys the screen's object (at the frame's end).
    virtual void Close();

    ScreenType GetScreenType() const noexcept { return screenType; }

private:
    ScreenType screenType = ScreenType::None;

    BRINDLE_FIELDS(ScreenBase)
};
BRINDLE_TYPE(ScreenBase, "Gx.Gui", "ScreenBase", Bases<Engine::Behaviour>);

} // namespace Gx::Gui
