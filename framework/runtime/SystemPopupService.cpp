/*
 * Forwards pop-up requests to the native manager installed at that moment. Each operation goes
 * through Native(), which looks the manager up again on every call, so the service holds no
 * pointer of its own and a missing manager surfaces as an exception from the call that needed it.
 */
#include "framework/runtime/SystemPopupService.h"

#include "runtime/Errors.h"

#include <utility>

namespace Modules::General {

std::shared_ptr<ISystemPopupNativeManager> SystemPopupService::Native() {
    std::shared_ptr<ISystemPopupNativeManager> native = ISystemPopupNativeManager::Installed();
    if (native == nullptr) {
        throw Runtime::InvalidOperationError("No native system pop-up manager is installed.");
    }
    return native;
}

void SystemPopupService::Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container,
                                  CompleteCallback onCompleteCallback, ErrorCallback /*onErrorCallback*/) {
    if (container == nullptr) {
        throw Runtime::ArgumentNullError("container");
    }
    // Comes before the binding: when Native() throws, nothing has been bound in the container and
    // the completion callback has not run.
    Native()->Initialize();
    // shared_from_this() needs this object to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    Foundation::Ioc::CreateService<SystemPopupService>(*container, shared_from_this())
        .BindTo<Abstraction::ISystemPopupService>(Foundation::Ioc::ServiceBindingOptions::None)
        .AsSingleton();
    // An empty callback is allowed and skipped. It is called last, once the binding statement has
    // finished.
    if (onCompleteCallback) {
        onCompleteCallback();
    }
}

void SystemPopupService::ShowPopupWithoutButtons(const std::string& title, const std::string& message) {
    Native()->ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons() {
    Native()->HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                                   ButtonCallback callback) {
    Native()->ShowPopUp(title, message, buttonTitle, callback);
}

void SystemPopupService::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                 const std::string& firstButtonTitle,
                                                 const std::string& secondButtonTitle,
                                                 ButtonCallback firstButtonCallback,
                                                 ButtonCallback secondButtonCallback, bool isVerticalLayout) {
    Native()->ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle, firstButtonCallback,
                                      secondButtonCallback, isVerticalLayout);
}

} // namespace Modules::General
