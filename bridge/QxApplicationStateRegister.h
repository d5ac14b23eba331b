#pragma once
// Modules::General::QxApplicationStateRegister: the application-wide background event, raised with true when the
// application goes to the background and with false when it comes back, made from the activity's visibility
// reports (QxActivity.h).
//
// The first subscription hooks the register to QxActivity::OnChangeVisibleState, which registers the visibility
// proxy with the plug-in; this happens once per process, and later subscriptions (also after every handler was
// removed) do not register again. The handler is stored before the hook is made, so a report that comes while
// the hook is registered finds it; a failed hook takes the handler out again, leaves the register unhooked (the
// next subscription tries again) and its error goes to the subscriber.
//
// Reports: hidden — the handlers get true at once, on the plug-in's thread, before the report returns to the
// plug-in (so they must only do work that is safe off the main thread); visible — the handlers get false on the
// main thread at the next frame update, also while the time scale is 0. Nothing is merged or compared with the
// previous report.
//
// Thread safety: subscribing and unsubscribing on any thread, under the register's subscription lock; the
// handler list is replaced as a whole and a report reads it once, without the lock.

#include "runtime/ConcurrentEvent.h"
#include "runtime/Delegate.h"
#include "runtime/TypeInfo.h"

namespace Modules::General {

class QxApplicationStateRegister final {
public:
    using Handler = Runtime::Delegate<void(bool isEnteredBackground)>;

    QxApplicationStateRegister() = delete;

    static void AddOnApplicationEnteredBackground(const Handler& handler);
    static void RemoveOnApplicationEnteredBackground(const Handler& handler);

    // The handler hooked to QxActivity::OnChangeVisibleState.
    static void ApplicationChangedState(bool isVisible);

    static bool isInitialized();
    // Unhooks and drops every handler (tests).
    static void ResetForTests();
};
BRINDLE_TYPE(QxApplicationStateRegister, "Modules.General", "QxApplicationStateRegister");

} // namespace Modules::General
