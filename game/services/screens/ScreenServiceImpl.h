#pragma once
// The screen service (namespace Gx::Services): ScreenServiceImpl behind IScreenService, the screen animations
// (ScreenAnimations), the bases of screens and pop-ups (ScreenBase, PopupBase, namespace Gx::Gui) and the GUI
// roots they are built under (IGuiRoots).
//
// ShowScreen(type, filter): builds the template "Prefabs/Gui/Screens/Gui_Screens_" + the type's name as the last
// child of the GUI root (so it exists, drawn above the old screens, before any of them closes), calls
// Initialize(type) on its ScreenBase (raising OnShowScreen), then shows it as below. A missing template fails in
// the instantiation; nothing is listed and the old screens stay.
// ShowScreen(screen, filter): DestroyActiveScreens(filter), lists the screen, starts its ScreenAnimations' Show
// (no callback) when it has one.
// DestroyActiveScreens(filter): newest to oldest, each screen the filter accepts (all without one) leaves the
// list at once; one with ScreenAnimations is asked to Hide and its Close runs when the hide ends (its end event,
// or the time-out of ScreenAnimations), one without is closed at once.
//
// Pop-ups: ShowPopup(type) builds the pop-up asset service's template under the late GUI root and lists its
// PopupBase. One pop-up of a type is open at a time: asking again for a type that is open (the settings button
// pressed twice, a repeated no-internet answer) gives the open one and builds nothing. DestroyPopup forgets the
// pop-up (when listed) and destroys its object. IsShowingPopup: a listed pop-up is still alive.
//
// The lists hold weak handles: the screens and pop-ups belong to the GUI roots, and a listed object destroyed by
// someone else reads as gone.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "game/services/assets/PopupAssetService.h"
#include "game/services/screens/IScreenService.h"
#include "game/services/screens/PopupBase.h"
#include "game/services/screens/ScreenBase.h"

#include <memory>
#include <vector>

namespace Gx::Services {

class ScreenServiceImpl final : public IScreenService {
public:
    BRINDLE_OBJECT(ScreenServiceImpl)

    explicit ScreenServiceImpl(std::shared_ptr<Assets::PopupAssetService> popupAssetService);

    Gui::ScreenBase& ShowScreen(Gui::ScreenType screenType, const DestroyFilter& destroyFilter = nullptr) override;
    Gui::ScreenBase& ShowScreen(Gui::ScreenBase& screen, const DestroyFilter& destroyFilter = nullptr) override;
    void DestroyActiveScreens(const DestroyFilter& destroyFilter = nullptr) override;
    bool IsShowingPopup() const override;
    Gui::PopupBase& ShowPopup(Gui::PopupType type) override;
    void DestroyPopup(Gui::PopupBase& popup) override;

    // The listed screens that still live, oldest first.
    std::vector<Gui::ScreenBase*> CurrentScreens() const;

private:
    std::shared_ptr<Assets::PopupAssetService> popupAssetService;
    std::vector<Engine::Ref<Gui::ScreenBase>> currentScreens;
    struct OpenPopup {
        // The type it was opened as (the one-of-a-type rule goes by what was asked for).
        Gui::PopupType type;
        Engine::Ref<Gui::PopupBase> popup;
    };

    std::vector<OpenPopup> currentPopups;
};
BRINDLE_TYPE(ScreenServiceImpl, "Gx.Services", "ScreenServiceImpl", Bases<IScreenService>);

} // namespace Gx::Services
