#pragma once
// Modules::General::ISystemPopupNativeManager: the native pop-up manager the system pop-up service
// (SystemPopupService.h) forwards to. The native bridge implements it over its QxSystemPopupManager and installs
// it when the program starts (at static initialisation, so it is in place before any service registers); the
// framework itself has none, so a program without the bridge has no system pop-ups.
//
// Thread: Install during static initialisation or on the main thread; Installed from any thread.

#include "framework/runtime/abstraction/ISystemPopupService.h"

#include <memory>
#include <string>

namespace Modules::General {

class ISystemPopupNativeManager {
public:
    using ButtonCallback = Abstraction::ISystemPopupService::ButtonCallback;

    ISystemPopupNativeManager() = default;
    ISystemPopupNativeManager(const ISystemPopupNativeManager&) = delete;
    ISystemPopupNativeManager& operator=(const ISystemPopupNativeManager&) = delete;
    virtual ~ISystemPopupNativeManager() = default;

    // Makes the manager ready, with no localization manager.
    virtual void Initialize() = 0;
    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                           const ButtonCallback& callback) = 0;
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                         const ButtonCallback& firstButtonCallback,
                                         const ButtonCallback& secondButtonCallback, bool isVerticalLayout) = 0;

    // Makes `manager` the one the service forwards to (none removes it) and gives back the previous one.
    static std::shared_ptr<ISystemPopupNativeManager> Install(std::shared_ptr<ISystemPopupNativeManager> manager);
    static std::shared_ptr<ISystemPopupNativeManager> Installed();
};

} // namespace Modules::General
