/*
 * Signs the player in through static methods of the plug-in's Java class and keeps the one shared
 * player object. Authenticate passes a proxy to Java; when its answer comes back true, the handler
 * fetches the player's record, copies it into the object and then calls the caller's delegate.
 * Sign-in and age status are not stored here but asked of Java on each call.
 */
#include "bridge/gpgs/QxLocalUserGPGS.h"

#include "bridge/QxAndroidJavaCallback.h"
#include "bridge/gpgs/GpgsJavaClass.h"
#include "bridge/gpgs/QxNativeUserProfile.h"
#include "bridge/gpgs/SharedInstance.h"
#include "framework/data/vantry/JSONParser.h"
#include "platform/java/JavaVm.h"

#include <optional>
#include <string>

namespace {

// A function-local static is built on the first call, and C++ makes that construction happen once
// even with several threads.
SharedInstance<QxLocalUserGPGS>& TheInstance() {
    static SharedInstance<QxLocalUserGPGS> instance;
    return instance;
}

Platform::Java::JavaClassHandle ClassLocalUser() {
    return GpgsJavaClass<QxLocalUserGPGS>();
}

} // namespace

std::shared_ptr<QxLocalUserGPGS> QxLocalUserGPGS::Instance() {
    return TheInstance().GetOrMake();
}

void QxLocalUserGPGS::ResetForTests() {
    // Code that kept a pointer from Instance() still holds the earlier player.
    TheInstance().Set(std::make_shared<QxLocalUserGPGS>());
}

void QxLocalUserGPGS::Authenticate(AuthenticateCallback callback) {
    // Keeps the player alive until the answer; a shared pointer has to own it already, or this
    // throws std::bad_weak_ptr.
    const std::shared_ptr<QxLocalUserGPGS> user = shared_from_this();
    auto proxy = QxAndroidJavaCallback::ProxyCallback(
        Runtime::Delegate<void(bool)>([user, callback](bool result) {
            if (result) {
                const std::optional<std::string> json = Platform::Java::JavaVm::Current().CallStaticString(
                    ClassLocalUser(), METHOD_GET_CURRENT_PLAYER_JSON, {});
                if (json.has_value() && !json->empty()) {
                    if (const auto profile = Vantry::JSONParser::Parse<QxNativeUserProfile>(*json)) {
                        user->CopyFields(*profile);
                    }
                }
            }
            // Runs after CopyFields so the delegate can already read the new id and name; result
            // is passed on unchanged even if no record was read.
            if (callback) {
                callback(result);
            }
        }),
        -1.0F);
    Platform::Java::JavaVm::Current().CallStaticVoid(ClassLocalUser(), METHOD_AUTHENTICATE,
                                                     {Platform::Java::JavaProxyRef(std::move(proxy))});
}

void QxLocalUserGPGS::Authenticate(AuthenticateMessageCallback /*callback*/) {
    throw Runtime::NotImplementedError("The method or operation is not implemented.");
}

void QxLocalUserGPGS::LoadFriends(AuthenticateCallback /*callback*/) {
    throw Runtime::NotImplementedError("The method or operation is not implemented.");
}

std::vector<std::shared_ptr<SocialPlatforms::IUserProfile>> QxLocalUserGPGS::friends() const {
    throw Runtime::NotImplementedError("The method or operation is not implemented.");
}

bool QxLocalUserGPGS::authenticated() const {
    return Platform::Java::JavaVm::Current().CallStaticBoolean(ClassLocalUser(), METHOD_IS_AUTHENTICATED, {});
}

bool QxLocalUserGPGS::underage() const {
    return Platform::Java::JavaVm::Current().CallStaticBoolean(ClassLocalUser(), METHOD_IS_UNDERAGE, {});
}
