#pragma once
// IScreenService: every full screen of the game is shown through it, and the two pop-ups that go through it
// (Settings, NoInternet) are opened and destroyed by it. ScreenServiceImpl implements it (the header there has
// the rules).
//
// Thread: the main thread only.

#include "game/services/PopupType.h"
#include "game/services/ScreenType.h"

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <functional>

namespace Gx::Gui {
class ScreenBase;
class PopupBase;
} // namespace Gx::Gui

namespace Gx::Services {

class IScreenService : public virtual Runtime::Object {
public:
    // Which active screens to close; none closes them all.
    using DestroyFilter = std::function<bool(Gui::ScreenBase&)>;

    virtual ~IScreenService() = default;

    // Builds the screen of the type under the GUI root, initializes it and shows it; the new screen.
    virtual Gui::ScreenBase& ShowScreen(Gui::ScreenType screenType, const DestroyFilter& destroyFilter = nullptr) = 0;
    // Shows a screen that the caller has built and initialized; the same screen.
    virtual Gui::ScreenBase& ShowScreen(Gui::ScreenBase& screen, const DestroyFilter& destroyFilter = nullptr) = 0;
    // Closes the active screens the filter accepts (all without a filter), newest first.
    virtual void DestroyActiveScreens(const DestroyFilter& destroyFilter = nullptr) = 0;
    // Whether a pop-up this service opened has not yet been destroyed by it.
    virtual bool IsShowingPopup() const = 0;
    // Opens the pop-up of the type under the late GUI root, or gives the one of that type already open.
    virtual Gui::PopupBase& ShowPopup(Gui::PopupType type) = 0;
    // Forgets the pop-up (if listed) and destroys its object.
    virtual void DestroyPopup(Gui::PopupBase& popup) = 0;
};
BRINDLE_TYPE(IScreenService, "Gx.Services", "IScreenService", Interface);

} // namespace Gx::Services
