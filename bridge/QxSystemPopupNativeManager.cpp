/*
 * Forwards the framework's system pop-up calls to the static functions of QxSystemPopupManager,
 * keeping titles, messages and callbacks as given. The forwarding class adds no fields, so one
 * shared object serves the whole program. That object is handed to Install while this file's
 * statics are initialised; the constant exists to make that call run, and the comma operator gives
 * it the value true.
 */
#include "bridge/QxSystemPopupNativeManager.h"

#include "bridge/QxSystemPopupManager.h"

#include <memory>

namespace {

// Installed at static initialisation: the service registers long after.
[[maybe_unused]] const bool installed =
    (Modules::General::ISystemPopupNativeManager::Install(std::make_shared<QxSystemPopupNativeManager>()), true);

} // namespace

void QxSystemPopupNativeManager::Initialize() {
    // The interface passes no argument here, so the bridge's one is filled with null.
    QxSystemPopupManager::Initialize(nullptr);
}

void QxSystemPopupNativeManager::ShowPopupWithoutButtons(const std::string& title, const std::string& message) {
    QxSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void QxSystemPopupNativeManager::HidePopupWithoutButtons() {
    QxSystemPopupManager::HidePopupWithoutButtons();
}

void QxSystemPopupNativeManager::ShowPopUp(const std::string& title, const std::string& message,
                                           const std::string& buttonTitle, const ButtonCallback& callback) {
    QxSystemPopupManager::ShowPopUp(title, message, buttonTitle, callback);
}

void QxSystemPopupNativeManager::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                         const std::string& firstButtonTitle,
                                                         const std::string& secondButtonTitle,
                                                         const ButtonCallback& firstButtonCallback,
                                                         const ButtonCallback& secondButtonCallback,
                                                         bool isVerticalLayout) {
    // Titles and callbacks pair up by position, and both callbacks have the same type, so swapping
    // them would still compile.
    QxSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                  firstButtonCallback, secondButtonCallback, isVerticalLayout);
}
