/*
 * Registers the activity's native methods by name, records what the calls bring and answers
 * pop-ups by choosing a button. Arguments are read before the lock is taken, and the lock is
 * released before a script's answer runs or a proxy call is handed to Answer. Scripts steer the
 * outcome with the setters and read the records back as copies, until Reset clears both.
 */
#include "platform/java/tarnkit/QxActivityPlugin.h"

#include "engine/core/Debug.h"
#include "platform/java/JavaArguments.h"
#include "platform/java/JavaProxy.h"

#include <utility>

namespace Platform::Java::Tarnkit {

namespace {

// Logs a missing text as the word null, which keeps it apart from an empty one.
std::string Text(const std::optional<std::string>& text) {
    return text.value_or("null");
}

} // namespace

QxActivityPlugin::QxActivityPlugin(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    DefineMethod("QxActivitySetCallbackChangeVisibleState",
                 [this](const std::vector<JavaValue>& arguments) { return SetCallbackChangeVisibleState(arguments); });
    DefineMethod("QxActivityShowToast",
                 [this](const std::vector<JavaValue>& arguments) { return ShowToast(arguments); });
    DefineMethod("QxActivityShowPopup",
                 [this](const std::vector<JavaValue>& arguments) { return ShowPopup(arguments); });
    DefineMethod("QxActivitySetDebugEnable", [this](const std::vector<JavaValue>& arguments) {
        const bool enabled = JavaArguments(Name(), "QxActivitySetDebugEnable", arguments, 1).Boolean(0);
        const std::lock_guard lock(mutex_);
        debugEnabled_ = enabled;
        return JavaValue();
    });
    DefineMethod("QxActivityIsNeedToUpdate", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxActivityIsNeedToUpdate", arguments, 0);
        const std::lock_guard lock(mutex_);
        return JavaValue(needToUpdate_);
    });
}

JavaValue QxActivityPlugin::SetCallbackChangeVisibleState(const std::vector<JavaValue>& arguments) {
    JavaProxyRef proxy = JavaArguments(Name(), "QxActivitySetCallbackChangeVisibleState", arguments, 1).Proxy(0);
    const std::lock_guard lock(mutex_);
    visibilityProxy_ = std::move(proxy);
    ++visibilityRegistrations_;
    return {};
}

JavaValue QxActivityPlugin::ShowToast(const std::vector<JavaValue>& arguments) {
    std::optional<std::string> text = JavaArguments(Name(), "QxActivityShowToast", arguments, 1).String(0);
    Engine::Debug::Log("Toast: " + Text(text));
    const std::lock_guard lock(mutex_);
    toasts_.push_back(std::move(text));
    return {};
}

JavaValue QxActivityPlugin::ShowPopup(const std::vector<JavaValue>& arguments) {
    const JavaArguments read(Name(), "QxActivityShowPopup", arguments, 8);
    Dialog dialog;
    dialog.title = read.String(0);
    dialog.message = read.String(1);
    dialog.isCancelable = read.Boolean(2);
    dialog.labels = read.StringArray(3).value_or(JavaStringArray{});
    // Exactly three labels are kept, one for each button, so the indexing below holds. A missing
    // array gives three empty entries, a single "Yes" is followed by two, and a fourth label is
    // cut.
    dialog.labels.resize(3);
    for (std::size_t i = 0; i < 3; ++i) {
        dialog.buttons.at(i) = read.Proxy(4 + i);
    }
    dialog.isBoldAcceptButton = read.Boolean(7);

    std::string line = "Dialog \"" + Text(dialog.title) + "\": " + Text(dialog.message) + " [";
    for (std::size_t i = 0; i < 3; ++i) {
        line += (i == 0 ? "" : " | ") + Text(dialog.labels[i]);
    }
    Engine::Debug::Log(line + "]");

    // The answer is copied under the lock and called after its release, so a script's answer may
    // itself call Dialogs or SetDialogAnswer without a deadlock.
    DialogAnswer answer;
    {
        const std::lock_guard lock(mutex_);
        dialogs_.push_back(dialog);
        answer = answer_;
    }
    const std::optional<int> pressed = answer ? answer(dialog) : FirstButton(dialog);
    // No value, or an index outside 0 to 2, presses nothing; the dialog stays recorded.
    if (pressed.has_value() && *pressed >= 0 && *pressed < 3) {
        JavaProxyRef button = dialog.buttons.at(static_cast<std::size_t>(*pressed));
        if (button != nullptr) {
            Answer([button] { button->CallFromJava("OnCallback", {}); });
        }
    }
    return {};
}

// A button counts when it has a proxy or a label. With only the second label set and no proxies,
// the result is 1, and ShowPopup then finds no proxy there and calls nothing.
std::optional<int> QxActivityPlugin::FirstButton(const Dialog& dialog) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (dialog.buttons.at(i) != nullptr || dialog.labels.at(i).has_value()) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Does nothing while no callback is registered. The proxy is copied out so that the lock is free
// when Answer is called.
void QxActivityPlugin::ReportVisibility(bool visible) {
    JavaProxyRef proxy;
    {
        const std::lock_guard lock(mutex_);
        proxy = visibilityProxy_;
    }
    if (proxy != nullptr) {
        Answer([proxy, visible] { proxy->CallFromJava("OnCallback", {visible}); });
    }
}

void QxActivityPlugin::SetNeedToUpdate(bool needToUpdate) {
    const std::lock_guard lock(mutex_);
    needToUpdate_ = needToUpdate;
}

// An empty answer brings back the default choice, FirstButton.
void QxActivityPlugin::SetDialogAnswer(DialogAnswer answer) {
    const std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

std::vector<std::optional<std::string>> QxActivityPlugin::Toasts() const {
    const std::lock_guard lock(mutex_);
    return toasts_;
}

std::vector<QxActivityPlugin::Dialog> QxActivityPlugin::Dialogs() const {
    const std::lock_guard lock(mutex_);
    return dialogs_;
}

bool QxActivityPlugin::DebugEnabled() const {
    const std::lock_guard lock(mutex_);
    return debugEnabled_;
}

int QxActivityPlugin::VisibilityRegistrations() const {
    const std::lock_guard lock(mutex_);
    return visibilityRegistrations_;
}

// The base class is reset before the lock is taken, so its work does not run under this mutex.
// Registrations go too: visibility reports stop until a callback is set again.
void QxActivityPlugin::Reset() {
    JavaClass::Reset();
    const std::lock_guard lock(mutex_);
    visibilityProxy_ = nullptr;
    visibilityRegistrations_ = 0;
    toasts_.clear();
    dialogs_.clear();
    answer_ = nullptr;
    debugEnabled_ = false;
    needToUpdate_ = false;
}

} // namespace Platform::Java::Tarnkit
