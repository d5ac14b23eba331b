/*
 * Offers two kinds of message box: those with buttons hand the player's choice back through
 * callbacks, while the one without buttons has no callback and is taken down by a separate call.
 */
#pragma once
// ISystemPopupService: the system's own message boxes (with no, one or two buttons).

#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <string>

namespace Modules::General::Abstraction {

class ISystemPopupService : public virtual Runtime::Object {
public:
    using ButtonCallback = Runtime::Delegate<void()>;

    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    // Takes no handle or title, so a caller cannot say which box it means.
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                           ButtonCallback callback) = 0;
    // Titles and callbacks pair up by position, first with first and second with second; a swapped
    // pair still compiles because the types are the same.
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                         ButtonCallback firstButtonCallback, ButtonCallback secondButtonCallback,
                                         bool isVerticalLayout) = 0;
};
BRINDLE_TYPE(ISystemPopupService, "Modules.General.Abstraction", "ISystemPopupService", Interface);

} // namespace Modules::General::Abstraction
