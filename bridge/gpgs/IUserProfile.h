#pragma once
// The social-platform contract the game-services part implements (namespace SocialPlatforms): a platform
// (ISocialPlatform, made active through Social), its signed-in player (ILocalUser) and other players
// (IUserProfile), achievements with their descriptions (IAchievement, IAchievementDescription), leaderboards and
// scores (ILeaderboard, IScore). The engine has no platform of its own, so the contract stands here, beside its one
// implementation.
//
// This header: IUserProfile (a player: id, name, picture, friend flag, presence) and UserState.
//
// Thread safety: as the implementation says.

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace SocialPlatforms {

enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual std::string id() const = 0;
    virtual std::string userName() const = 0;
    virtual std::shared_ptr<Engine::Texture2D> image() const = 0;
    virtual bool isFriend() const = 0;
    virtual UserState state() const = 0;
};

} // namespace SocialPlatforms
