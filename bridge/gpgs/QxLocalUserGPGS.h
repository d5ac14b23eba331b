#pragma once
// QxLocalUserGPGS: the game-services platform's signed-in player (SocialPlatforms::ILocalUser), over the plug-in's
// class com.tarnkit.QxSocialGPGS.QxLocalUserGPGS, whose handle is made once on first use and called directly, on
// the caller's thread (the main thread, or the plug-in's inside a callback; both are attached to Java).
//
// Authenticate(callback) calls "QxLocalUserGPGSAuthenticate" with a proxy (shape bool, at once on the plug-in's
// thread). On a success it asks "QxLocalUserGPGSGetCurrentPlayerJSON" and, when the text is not empty and reads as
// a player record, takes the id and the display name from it (an empty or unreadable text leaves both as they
// were, and the success still stands); then the callback, when given, gets the result, on the plug-in's thread.
// authenticated and underage ask the plug-in on every read. friends, LoadFriends and the sign-in with a message
// are Runtime::NotImplementedError.
//
// Thread safety: any thread.

#include "bridge/gpgs/ILocalUser.h"
#include "bridge/gpgs/QxUserProfileGPGS.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <vector>

class QxLocalUserGPGS final : public QxUserProfileGPGS,
                              public SocialPlatforms::ILocalUser,
                              public std::enable_shared_from_this<QxLocalUserGPGS> {
public:
    static constexpr const char* METHOD_AUTHENTICATE = "QxLocalUserGPGSAuthenticate";
    static constexpr const char* METHOD_GET_CURRENT_PLAYER_JSON = "QxLocalUserGPGSGetCurrentPlayerJSON";
    static constexpr const char* METHOD_IS_AUTHENTICATED = "QxLocalUserGPGSIsAuthenticated";
    static constexpr const char* METHOD_IS_UNDERAGE = "QxLocalUserGPGSIsUnderage";
    static constexpr const char* METHOD_LOAD_FRIENDS = "QxLocalUserGPGSLoadFriends";
    static constexpr const char* METHOD_FRIENDS = "QxLocalUserGPGSFriends";

    // The one signed-in player, made on first use.
    static std::shared_ptr<QxLocalUserGPGS> Instance();

    // The player must be held by a shared pointer (the answer keeps it alive).
    void Authenticate(AuthenticateCallback callback) override;
    void Authenticate(AuthenticateMessageCallback callback) override;
    void LoadFriends(AuthenticateCallback callback) override;
    std::vector<std::shared_ptr<SocialPlatforms::IUserProfile>> friends() const override;
    bool authenticated() const override;
    bool underage() const override;

    // A new player in place of the one instance (tests).
    static void ResetForTests();
};
BRINDLE_TYPE(QxLocalUserGPGS, "", "QxLocalUserGPGS");
