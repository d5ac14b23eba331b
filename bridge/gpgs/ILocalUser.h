#pragma once
// ILocalUser: the platform's signed-in player (see IUserProfile.h): sign-in with a success report (and a form
// with a message beside it), the friends list and its loading, whether the player is signed in and underage.
//
// Thread safety: as the implementation says.

#include "bridge/gpgs/IUserProfile.h"
#include "runtime/Delegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SocialPlatforms {

class ILocalUser : public virtual IUserProfile {
public:
    using AuthenticateCallback = Runtime::Delegate<void(bool success)>;
    using AuthenticateMessageCallback = Runtime::Delegate<void(bool success, std::optional<std::string> message)>;

    virtual void Authenticate(AuthenticateCallback callback) = 0;
    virtual void Authenticate(AuthenticateMessageCallback callback) = 0;
    virtual void LoadFriends(AuthenticateCallback callback) = 0;
    virtual std::vector<std::shared_ptr<IUserProfile>> friends() const = 0;
    virtual bool authenticated() const = 0;
    virtual bool underage() const = 0;
};

} // namespace SocialPlatforms
