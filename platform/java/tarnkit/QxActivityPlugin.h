#pragma once
// QxActivityPlugin: the in-house plug-in's activity class, com.tarnkit.QxActivity.QxActivity, on the desktop.
//
// Native methods: "QxActivitySetCallbackChangeVisibleState" (proxy of shape bool) keeps the proxy to which it
// reports the activity's visibility from then on; "QxActivityShowToast" (string) writes the toast as a log line;
// "QxActivityShowPopup" (title, message, isCancelable, 3 button labels, 3 button proxies, isBoldAcceptButton)
// writes the dialog as a log line and answers it: the dialog-answer hook picks the button pressed (by default
// the first button the dialog has, in the order positive, negative, neutral; none leaves the dialog open), and
// that button's proxy is called on the class's thread; "QxActivitySetDebugEnable" (bool);
// "QxActivityIsNeedToUpdate" → bool (false unless a test sets it).
//
// Script hooks (besides JavaClass's): ReportVisibility (the application is hidden or shown), SetNeedToUpdate,
// SetDialogAnswer; and what was shown: Toasts, Dialogs, DebugEnabled, VisibilityRegistrations.
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"
#include "platform/java/JavaValue.h"

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Java::Tarnkit {

class QxActivityPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxActivity.QxActivity";

    struct Dialog {
        std::optional<std::string> title;
        std::optional<std::string> message;
        bool isCancelable = false;
        // Positive, negative, neutral.
        JavaStringArray labels;
        std::array<JavaProxyRef, 3> buttons;
        bool isBoldAcceptButton = false;
    };
    // The index of the button pressed (0 positive, 1 negative, 2 neutral), or none to leave the dialog open.
    using DialogAnswer = std::function<std::optional<int>(const Dialog& dialog)>;

    explicit QxActivityPlugin(JavaVm& vm);

    // Reports the visibility through the registered proxy, on the class's thread (nothing without one).
    void ReportVisibility(bool visible);
    void SetNeedToUpdate(bool needToUpdate);
    // An empty hook restores the default (the first button).
    void SetDialogAnswer(DialogAnswer answer);

    std::vector<std::optional<std::string>> Toasts() const;
    std::vector<Dialog> Dialogs() const;
    bool DebugEnabled() const;
    int VisibilityRegistrations() const;

    void Reset() override;

    // The default answer: the first button the dialog has.
    static std::optional<int> FirstButton(const Dialog& dialog);

private:
    JavaValue SetCallbackChangeVisibleState(const std::vector<JavaValue>& arguments);
    JavaValue ShowToast(const std::vector<JavaValue>& arguments);
    JavaValue ShowPopup(const std::vector<JavaValue>& arguments);

    mutable std::mutex mutex_;
    JavaProxyRef visibilityProxy_;
    int visibilityRegistrations_ = 0;
    std::vector<std::optional<std::string>> toasts_;
    std::vector<Dialog> dialogs_;
    DialogAnswer answer_;
    bool debugEnabled_ = false;
    bool needToUpdate_ = false;
};

} // namespace Platform::Java::Tarnkit
