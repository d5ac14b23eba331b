#pragma once
// QxSystemPopupManager: the native side of the system pop-up service (framework/runtime/SystemPopupService.h).
// The service calls Initialize (with no localization manager) when it registers, and forwards each show and hide
// request here. On this platform the system shows no pop-ups of its own: a request only checks that Initialize
// ran (CheckInitialization), failing with InvalidOperationError "QxSystemPopupManager: You need to Initialize()
// it first!" before it did.
//
// The text and callback helpers belong to the native form that shows pop-ups: CheckText localizes a text,
// CheckCallback keeps an action under a new id (a GUID's text) for the native side to report when its button is
// pressed, and PopUpManagerCallback runs the action of a reported id once and forgets it.
//
// Thread safety: any thread; the kept actions are guarded, and an action runs without the lock.

#include "bridge/ILocalizationManager.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

class QxSystemPopupManager final {
public:
    static constexpr const char* NoLocalizationManagerText = "QxSystemPopupManager: You need to Initialize() it first!";
    // How a native side reports a pressed button: its id.
    using QxSystemPopupManagerDelegate = Runtime::Delegate<void(const std::string& callbackName)>;
    using Action = Runtime::Delegate<void()>;

    QxSystemPopupManager() = delete;

    // The first call keeps `manager` (none allowed) and marks the manager initialized; later calls do nothing.
    static void Initialize(std::shared_ptr<ILocalizationManager> manager);
    static bool initialized();

    static void ShowPopupWithoutButtons(const std::string& title, const std::string& message);
    static void HidePopupWithoutButtons();
    static void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                          const Action& callback);
    static void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                        const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                        const Action& firstButtonCallback, const Action& secondButtonCallback,
                                        bool isVerticalLayout);

    static void CheckInitialization();
    // "" for an empty text; else its localized form, or the text itself without a manager.
    static std::string CheckText(const std::string& value);
    // "" for an empty action; else a new id under which the action is kept.
    static std::string CheckCallback(const Action& callback);
    // Runs and forgets the action of `callbackName`; an empty or unknown id does nothing.
    static void PopUpManagerCallback(const std::string& callbackName);

    // Back to uninitialized, with no kept actions (tests).
    static void ResetForTests();
};
BRINDLE_TYPE(QxSystemPopupManager, "", "QxSystemPopupManager");
