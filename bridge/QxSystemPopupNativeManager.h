#pragma once
// QxSystemPopupNativeManager: the framework's native pop-up manager (ISystemPopupNativeManager) over the bridge's
// QxSystemPopupManager, installed when the program starts (its .cpp file), so the system pop-up service of the
// start-up queue finds it.
//
// Thread safety: as QxSystemPopupManager.

#include "framework/runtime/ISystemPopupNativeManager.h"

#include <string>

class QxSystemPopupNativeManager final : public Modules::General::ISystemPopupNativeManager {
public:
    void Initialize() override;
    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   const ButtonCallback& callback) override;
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 const ButtonCallback& firstButtonCallback, const ButtonCallback& secondButtonCallback,
                                 bool isVerticalLayout) override;
};
