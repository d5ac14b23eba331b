/*
 * Connects the saved-games methods to the shared account and answers through two proxies
 * registered beforehand, instead of one passed with each call. SetCallbacks therefore has to come
 * before a load or save whose outcome matters; without a proxy the work is done silently. The
 * progress text lives in the account, and mutex_ guards only the two proxies.
 */
#include "platform/java/tarnkit/QxSavedGamesGPGSPlugin.h"

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/tarnkit/GpgsAccount.h"

#include <optional>
#include <string>

namespace Platform::Java::Tarnkit {

QxSavedGamesGPGSPlugin::QxSavedGamesGPGSPlugin(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    GpgsAccount& account = GpgsAccount::Shared();
    DefineMethod("QxSavedGamesGPGSInit", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxSavedGamesGPGSInit", arguments, 0);
        return JavaValue();
    });
    DefineMethod("QxSavedGamesGPGSSetCallbacks", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxSavedGamesGPGSSetCallbacks", arguments, 2);
        // Both proxies are replaced under one lock, so no other thread sees a new one paired with
        // an old one. A null argument switches that answer off.
        const std::lock_guard lock(mutex_);
        saved_ = read.Proxy(0);
        loaded_ = read.Proxy(1);
        return JavaValue();
    });
    DefineMethod("QxSavedGamesGPGSLoadGameProgress", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxSavedGamesGPGSLoadGameProgress", arguments, 0);
        // The progress is read at the time of the call, so a save made before the answer is
        // delivered does not change the text it carries.
        const std::optional<std::string> progress = account.SignedIn() ? account.Progress() : std::nullopt;
        const std::lock_guard lock(mutex_);
        if (JavaProxyRef proxy = loaded_) {
            Answer([proxy, progress] { proxy->CallFromJava("OnCallback", {JavaString(progress)}); });
        }
        return JavaValue();
    });
    DefineMethod("QxSavedGamesGPGSSaveGameProgress", [this, &account](const std::vector<JavaValue>& arguments) {
        const std::optional<std::string> progress =
            JavaArguments(Name(), "QxSavedGamesGPGSSaveGameProgress", arguments, 1).String(0);
        // A null text is refused even while signed in, and the saved proxy then hears false. An
        // empty text is still a value and is passed on to the account.
        const bool taken = account.SignedIn() && progress.has_value();
        if (taken) {
            account.SaveProgress(*progress);
        }
        const std::lock_guard lock(mutex_);
        if (JavaProxyRef proxy = saved_) {
            Answer([proxy, taken] { proxy->CallFromJava("OnCallback", {taken}); });
        }
        return JavaValue();
    });
    DefineMethod("QxSavedGamesGPGSDeleteGameProgress", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxSavedGamesGPGSDeleteGameProgress", arguments, 0);
        // Deleting reports to neither proxy, and the sign-in state is not checked here.
        account.DeleteProgress();
        return JavaValue();
    });
}

void QxSavedGamesGPGSPlugin::Reset() {
    JavaClass::Reset();
    GpgsAccount::Shared().Reset();
    const std::lock_guard lock(mutex_);
    // After a reset, loads and saves stay unanswered until the callbacks are set again.
    saved_ = nullptr;
    loaded_ = nullptr;
}

} // namespace Platform::Java::Tarnkit
