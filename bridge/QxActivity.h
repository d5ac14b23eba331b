#pragma once
// QxActivity: the wrapper of the plug-in's activity class (com.tarnkit.QxActivity.QxActivity): a toast, a native
// dialog of up to three buttons, a debug switch, the update query and the activity's visibility reports.
//
// OnChangeVisibleState (handlers take isVisible): the first handler registers, once it is stored, a visibility
// proxy (shape bool, delivered at once on the plug-in's thread) with "QxActivitySetCallbackChangeVisibleState";
// storing it first means a report that comes while the registration runs finds the handler instead of being
// lost. A failed registration takes the handler out again and its error goes to the subscriber. Removing a
// handler leaves the registration; a later first handler registers a new proxy. A report (InvokeOnChangeVisibleState)
// of hidden runs the handlers with false at once on the plug-in's thread; a report of visible hands them to the
// main thread: at the scheduler's next frame update (delay 0 in scaled time, which is due even at time scale 0)
// the handlers held then run with true.
//
// ShowPopup logs "ShowPopup <title>: <message>", then sends the title, the message, isCancelable, the three labels
// (positive, negative, neutral; null where no button is), the three button proxies (shape (), at once on the
// plug-in's thread; null where no button is) and isBoldAcceptButton. A button whose index is none of the three
// places is skipped, and a later button of a place replaces an earlier one. A button without an action still
// gets a proxy, which does nothing.
//
// Failures of the native calls go to the caller (QxAndroidJavaSingletone.h).
//
// Thread safety: any thread. The handler list is replaced as a whole on each change and read once per report.

#include "bridge/QxAndroidButtonOnPopup.h"
#include "runtime/ConcurrentEvent.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

class QxActivity final {
public:
    static constexpr const char* METHOD_DEBUG_ENABLE = "QxActivitySetDebugEnable";
    static constexpr const char* METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "QxActivitySetCallbackChangeVisibleState";
    static constexpr const char* METHOD_SHOW_TOAST = "QxActivityShowToast";
    static constexpr const char* METHOD_SHOW_POPUP = "QxActivityShowPopup";
    static constexpr const char* METHOD_IS_NEED_TO_UPDATE = "QxActivityIsNeedToUpdate";

    using VisibleStateHandler = Runtime::Delegate<void(bool isVisible)>;

    QxActivity() = delete;

    static bool IsNeedUpdate();
    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    // No buttons (the form of a null array) sends three null labels and three null proxies.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<QxAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);

    static void AddOnChangeVisibleState(const VisibleStateHandler& handler);
    static void RemoveOnChangeVisibleState(const VisibleStateHandler& handler);

    // The delegate behind the visibility proxy.
    static void InvokeOnChangeVisibleState(bool isVisible);

    // Drops every handler (tests; the plug-in keeps what it was given).
    static void ResetForTests();
};
BRINDLE_TYPE(QxActivity, "", "QxActivity");
