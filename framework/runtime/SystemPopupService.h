#pragma once
// Modules::General::SystemPopupService: the framework service behind ISystemPopupService, the first service of the
// game's start-up queue (Order -300, before every other; ServiceId 300). Registering it makes the native pop-up
// manager ready (ISystemPopupNativeManager::Initialize, no localization manager), registers the service itself in
// the given container as the singleton instance bound to ISystemPopupService (binding options None), and reports
// completion within the same call, so the queue's next service registers at once. It never reports an error;
// a program that has no native pop-up manager installed fails the registration with InvalidOperationError (the
// queue takes that as a Failed report), since the contract could not work.
//
// Its four pop-up operations pass their arguments unchanged, in the same order, to the native manager.
//
// Thread: the main thread (the start-up queue's).

#include "framework/runtime/IRegisterable.h"
#include "framework/runtime/ISystemPopupNativeManager.h"
#include "framework/runtime/KnownServiceTypes.h"
#include "framework/runtime/abstraction/ISystemPopupService.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace Modules::General {

class SystemPopupService final : public Abstraction::ISystemPopupService,
                                 public InitializationQueue::IRegisterable,
                                 public std::enable_shared_from_this<SystemPopupService> {
public:
    BRINDLE_OBJECT(SystemPopupService)

    SystemPopupService() = default;

    int Order() const override { return order; }
    int ServiceId() const override { return serviceId; }
    void Register(std::shared_ptr<Foundation::Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   ButtonCallback callback) override;
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 ButtonCallback firstButtonCallback, ButtonCallback secondButtonCallback,
                                 bool isVerticalLayout) override;

private:
    // The installed native manager; InvalidOperationError when there is none.
    static std::shared_ptr<ISystemPopupNativeManager> Native();

    const int order = -300;
    const int serviceId = 300;
};
BRINDLE_TYPE(SystemPopupService, "Modules.General", "SystemPopupService",
             Bases<Abstraction::ISystemPopupService, InitializationQueue::IRegisterable>);
BRINDLE_QUEUE_SERVICE(SystemPopupService);

} // namespace Modules::General
