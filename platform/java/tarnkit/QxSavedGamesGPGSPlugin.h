#pragma once
// QxSavedGamesGPGSPlugin: the plug-in's saved-games class, com.tarnkit.QxSocialGPGS.QxSavedGamesGPGS, on the
// desktop, over the shared in-memory account (GpgsAccount.h).
//
// Native methods: "QxSavedGamesGPGSInit"; "QxSavedGamesGPGSSetCallbacks" (proxy bool saved, proxy string loaded)
// keeps the two proxies; "QxSavedGamesGPGSLoadGameProgress" answers the loaded proxy with the saved progress
// JSON (null when nothing is saved or no player is signed in); "QxSavedGamesGPGSSaveGameProgress" (progress JSON)
// keeps it while signed in and answers the saved proxy whether it did; "QxSavedGamesGPGSDeleteGameProgress".
// Answers come on the class's thread.
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"
#include "platform/java/JavaValue.h"

#include <mutex>
#include <string_view>

namespace Platform::Java::Tarnkit {

class QxSavedGamesGPGSPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxSocialGPGS.QxSavedGamesGPGS";

    explicit QxSavedGamesGPGSPlugin(JavaVm& vm);

    void Reset() override;

private:
    std::mutex mutex_;
    JavaProxyRef saved_;
    JavaProxyRef loaded_;
};

} // namespace Platform::Java::Tarnkit
