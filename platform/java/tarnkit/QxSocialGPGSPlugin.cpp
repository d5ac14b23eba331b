/*
 * Translates the Google Play Games calls into operations on the shared GpgsAccount and sends
 * results back through the proxy given with each call. The account does its work on the calling
 * thread first; the finished value is then copied into a closure for Answer, so later changes do
 * not affect a pending reply. A null proxy suppresses only the reply, not the work. The class
 * holds no state of its own.
 */
#include "platform/java/tarnkit/QxSocialGPGSPlugin.h"

#include "engine/core/Debug.h"
#include "platform/java/JavaArguments.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/tarnkit/GpgsAccount.h"

#include <string>

namespace Platform::Java::Tarnkit {

QxSocialGPGSPlugin::QxSocialGPGSPlugin(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    // The handlers outlive this constructor. Their reference capture binds to the shared account
    // itself, not to this local name, so it remains usable as long as that account exists.
    GpgsAccount& account = GpgsAccount::Shared();
    DefineMethod("QxSocialGPGSInit", [this, &account](const std::vector<JavaValue>& arguments) {
        account.SetWebClientId(JavaArguments(Name(), "QxSocialGPGSInit", arguments, 1).String(0));
        return JavaValue();
    });
    DefineMethod("QxSocialGPGSSubmitScore", [this, &account](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxSocialGPGSSubmitScore", arguments, 3);
        // A null leaderboard id is passed on as an empty text, and whether the score counts is
        // left to the account. Score, id and proxy are arguments 0, 1 and 2.
        const bool taken = account.SubmitScore(read.Long(0), read.String(1).value_or(""));
        if (JavaProxyRef proxy = read.Proxy(2)) {
            Answer([proxy, taken] { proxy->CallFromJava("OnCallback", {taken}); });
        }
        return JavaValue();
    });
    DefineMethod("QxSocialGPGSUnlockAchievement", [this, &account](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxSocialGPGSUnlockAchievement", arguments, 2);
        const bool taken = account.Unlock(read.String(0).value_or(""));
        if (JavaProxyRef proxy = read.Proxy(1)) {
            Answer([proxy, taken] { proxy->CallFromJava("OnCallback", {taken}); });
        }
        return JavaValue();
    });
    DefineMethod("QxSocialGPGSLoadScores", [this, &account](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxSocialGPGSLoadScores", arguments, 5);
        // Arguments 1 and 3 are the leaderboard type and the row count; the time span at index 2
        // plays no part in the text.
        std::string scores = account.ScoresJson(read.String(0).value_or(""), read.Int(1), read.Int(3));
        if (JavaProxyRef proxy = read.Proxy(4)) {
            Answer([proxy, scores] { proxy->CallFromJava("OnCallback", {scores}); });
        }
        return JavaValue();
    });
    DefineMethod("QxSocialGPGSLoadAchievements", [this, &account](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxSocialGPGSLoadAchievements", arguments, 1);
        std::string achievements = account.AchievementsJson();
        if (JavaProxyRef proxy = read.Proxy(0)) {
            Answer([proxy, achievements] { proxy->CallFromJava("OnCallback", {achievements}); });
        }
        return JavaValue();
    });
    // One handler body serves both names. It copies the pointer, not the characters, which works
    // because string literals live for the whole run; a name built at run time would have to be
    // captured as a std::string.
    for (const char* ui : {"QxSocialGPGSShowAchievementsUI", "QxSocialGPGSShowLeaderboardUI"}) {
        DefineMethod(ui, [this, ui](const std::vector<JavaValue>& arguments) {
            JavaArguments(Name(), ui, arguments, 0);
            Engine::Debug::Log(std::string("Google Play Games: ") + ui);
            return JavaValue();
        });
    }
    DefineMethod("QxSocialGPGSGetServerAuthCode", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxSocialGPGSGetServerAuthCode", arguments, 0);
        return JavaString(account.ServerAuthCode());
    });
    DefineMethod("QxSocialGPGSHasPermission", [this, &account](const std::vector<JavaValue>& arguments) {
        return JavaValue(
            account.HasPermission(JavaArguments(Name(), "QxSocialGPGSHasPermission", arguments, 1).Int(0)));
    });
    DefineMethod("QxSocialGPGSRequestPermission", [this, &account](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxSocialGPGSRequestPermission", arguments, 2);
        // The grant is made before the reply is handed over, so a caller that asks for the
        // permission from its callback finds the grant already recorded. The reply is true for any
        // permission number.
        account.Grant(read.Int(0));
        if (JavaProxyRef proxy = read.Proxy(1)) {
            Answer([proxy] { proxy->CallFromJava("OnCallback", {true}); });
        }
        return JavaValue();
    });
    DefineMethod("QxSocialGPGSSignOut", [this, &account](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxSocialGPGSSignOut", arguments, 0);
        // Signing out acts on the shared account, so the saved-games methods then load null and
        // refuse saves.
        account.SignOut();
        return JavaValue();
    });
}

void QxSocialGPGSPlugin::Reset() {
    JavaClass::Reset();
    // Clears the account for the local-user and saved-games classes as well.
    GpgsAccount::Shared().Reset();
}

} // namespace Platform::Java::Tarnkit
