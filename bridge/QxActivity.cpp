/*
 * Turns static C++ calls into calls of the plug-in's static Java methods through the gateway, and
 * carries reports back through callback proxies. Visibility reports share one process-wide handler
 * list: the first subscriber registers a single proxy, which leads to InvokeOnChangeVisibleState,
 * and that fans each report out. The subscription mutex orders adding, removing and registering,
 * while reports run without it.
 */
#include "bridge/QxActivity.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/QxAndroidJavaSingletone.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/Scheduler.h"

#include <array>
#include <exception>
#include <mutex>

namespace {

using Gateway = QxAndroidJavaSingletone<QxActivity>;
using Platform::Java::JavaValue;

// A function-local static is built on first use, so subscribing works even during static
// initialization of another source file.
Runtime::ConcurrentEvent<bool>& VisibleStateHandlers() {
    static Runtime::ConcurrentEvent<bool> handlers;
    return handlers;
}

// Held while a subscription decides whether it is the first and registers the proxy.
std::mutex& SubscribeMutex() {
    static std::mutex mutex;
    return mutex;
}

// The owner of the visible report handed to the main thread: it lives as long as the process.
const int visibleReportOwner = 0;

} // namespace

bool QxActivity::IsNeedUpdate() {
    return Gateway::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE, {});
}

void QxActivity::SetDebugEnable(bool value) {
    Gateway::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void QxActivity::ShowToast(const std::string& text) {
    Gateway::CallStatic(METHOD_SHOW_TOAST, {text});
}

void QxActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<QxAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup " + title + ": " + message);
    Platform::Java::JavaStringArray labels(QxAndroidButtonOnPopup::ButtonIndexCount);
    std::array<JavaValue, QxAndroidButtonOnPopup::ButtonIndexCount> proxies{};
    for (const QxAndroidButtonOnPopup& button : buttons) {
        const int place = static_cast<int>(button.index);
        // An enum class can hold any int, so the place is checked before it indexes the arrays.
        if (place < 0 || place >= QxAndroidButtonOnPopup::ButtonIndexCount) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(place);
        // A lone Negative button fills slot 1 of both lists, leaving 0 and 2 null. The negative
        // time makes the press run at once.
        proxies.at(slot) =
            Platform::Java::JavaProxyRef(QxAndroidJavaCallback::ProxyCallback(button.clickCallback, -1.0F));
        labels.at(slot) = button.label;
    }
    // The three proxies are written out one by one, so a change of ButtonIndexCount must change
    // this list too.
    Gateway::CallStatic(METHOD_SHOW_POPUP,
                        {title, message, isCancelable, labels, proxies[0], proxies[1], proxies[2], isBoldAcceptButton});
}

void QxActivity::AddOnChangeVisibleState(const VisibleStateHandler& handler) {
    if (handler.IsEmpty()) {
        return;
    }
    // Held through the Java call, so a second subscriber waits until the registration has
    // succeeded or been undone. The mutex is not recursive, and a report arriving meanwhile does
    // not take it.
    const std::lock_guard lock(SubscribeMutex());
    Runtime::ConcurrentEvent<bool>& handlers = VisibleStateHandlers();
    const bool first = handlers.Count() == 0;
    handlers.Add(handler);
    if (!first) {
        return;
    }
    try {
        // The proxy targets the static dispatcher, not this handler, so later subscribers need no
        // registration of their own.
        auto proxy =
            QxAndroidJavaCallback::ProxyCallback(VisibleStateHandler(&QxActivity::InvokeOnChangeVisibleState), -1.0F);
        Gateway::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE, {Platform::Java::JavaProxyRef(std::move(proxy))});
    } catch (...) {
        // Back to an empty list, so the next subscriber counts as first and tries the registration
        // again.
        handlers.Remove(handler);
        throw;
    }
}

void QxActivity::RemoveOnChangeVisibleState(const VisibleStateHandler& handler) {
    const std::lock_guard lock(SubscribeMutex());
    VisibleStateHandlers().Remove(handler);
}

void QxActivity::InvokeOnChangeVisibleState(bool isVisible) {
    Runtime::ConcurrentEvent<bool>& handlers = VisibleStateHandlers();
    if (handlers.Count() == 0) {
        return;
    }
    if (!isVisible) {
        handlers.Invoke(false);
        return;
    }
    // The task looks the handlers up when it runs, so one removed before that frame is not called.
    Scheduler::CallMethodWithDelay(&visibleReportOwner,
                                   Scheduler::Callback([] { VisibleStateHandlers().Invoke(true); }), 0.0F, false);
}

void QxActivity::ResetForTests() {
    const std::lock_guard lock(SubscribeMutex());
    // With the list empty, the next handler added registers a proxy again.
    VisibleStateHandlers().Clear();
}
