/*
 * Puts the sign-in methods over the process-wide GpgsAccount, so the object holds no player state
 * of its own and a sign-in made here is seen by the other classes over that account.
 */
#include "platform/java/tarnkit/QxLocalUserGPGSPlugin.h"

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/tarnkit/GpgsAccount.h"

#include <string>

namespace Platform::Java::Tarnkit {

QxLocalUserGPGSPlugin::QxLocalUserGPGSPlugin(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    GpgsAccount& account = GpgsAccount::Shared();
    DefineMethod("QxLocalUserGPGSAuthenticate", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaProxyRef proxy = JavaArguments(Name(), "QxLocalUserGPGSAuthenticate", arguments, 1).Proxy(0);
        // The sign-in runs on the calling thread before the answer is handed over, and with a null
        // proxy it still takes place. The closure carries the result by value, so a later sign-out
        // does not alter what is reported.
        const bool signedIn = account.SignIn();
        if (proxy != nullptr) {
            Answer([proxy, signedIn] { proxy->CallFromJava("OnCallback", {signedIn}); });
        }
        return JavaValue();
    });
    DefineMethod("QxLocalUserGPGSGetCurrentPlayerJSON", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxLocalUserGPGSGetCurrentPlayerJSON", arguments, 0);
        return JavaString(account.PlayerJson());
    });
    DefineMethod("QxLocalUserGPGSIsAuthenticated", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxLocalUserGPGSIsAuthenticated", arguments, 0);
        return JavaValue(account.SignedIn());
    });
    DefineMethod("QxLocalUserGPGSIsUnderage", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxLocalUserGPGSIsUnderage", arguments, 0);
        return JavaValue(false);
    });
}

void QxLocalUserGPGSPlugin::Reset() {
    JavaClass::Reset();
    // The account is shared, so this also resets what the social and saved-games classes work on.
    GpgsAccount::Shared().Reset();
}

} // namespace Platform::Java::Tarnkit
