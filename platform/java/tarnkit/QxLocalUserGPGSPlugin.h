#pragma once
// QxLocalUserGPGSPlugin: the plug-in's signed-in player class, com.tarnkit.QxSocialGPGS.QxLocalUserGPGS, on the
// desktop, over the shared in-memory account (GpgsAccount.h).
//
// Native methods: "QxLocalUserGPGSAuthenticate" (proxy bool) signs in and answers whether it did, on the class's
// thread; "QxLocalUserGPGSGetCurrentPlayerJSON" → the player's JSON, null while signed out;
// "QxLocalUserGPGSIsAuthenticated" → bool; "QxLocalUserGPGSIsUnderage" → false.
//
// Thread safety: any thread.

#include "platform/java/JavaClass.h"

#include <string_view>

namespace Platform::Java::Tarnkit {

class QxLocalUserGPGSPlugin final : public JavaClass {
public:
    static constexpr std::string_view JavaName = "com.tarnkit.QxSocialGPGS.QxLocalUserGPGS";

    explicit QxLocalUserGPGSPlugin(JavaVm& vm);

    void Reset() override;
};

} // namespace Platform::Java::Tarnkit
