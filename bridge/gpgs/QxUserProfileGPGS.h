#pragma once
// QxUserProfileGPGS: a game-services player (SocialPlatforms::IUserProfile): an id and a user name; never a
// friend, never a picture, always Online. Made from the plug-in's player record (QxNativeUserProfile) or filled
// from one by CopyFields: the id from "id", the user name from "displayName"; nothing else is kept.
//
// Thread safety: any thread. The id and name are replaced together under a lock (the signed-in player's are
// written on the plug-in's thread and read on the main thread).

#include "bridge/gpgs/IUserProfile.h"
#include "bridge/gpgs/QxNativeUserProfile.h"

#include <memory>
#include <mutex>
#include <string>

class QxUserProfileGPGS : public virtual SocialPlatforms::IUserProfile {
public:
    QxUserProfileGPGS() = default;
    explicit QxUserProfileGPGS(const QxNativeUserProfile& profile);

    void CopyFields(const QxNativeUserProfile& profile);

    std::string id() const override;
    std::string userName() const override;
    std::shared_ptr<Engine::Texture2D> image() const override { return nullptr; }
    bool isFriend() const override { return false; }
    SocialPlatforms::UserState state() const override { return SocialPlatforms::UserState::Online; }

private:
    mutable std::mutex mutex_;
    std::string _id;
    std::string _userName;
};
