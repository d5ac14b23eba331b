#pragma once
// IAchievementDescription: what an achievement is (see IUserProfile.h): its id, title, picture, the texts shown
// before and after it is achieved, whether it is hidden and the points it gives.
//
// Thread safety: as the implementation says.

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace SocialPlatforms {

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;

    virtual std::string id() const = 0;
    virtual void setId(std::string value) = 0;
    virtual std::string title() const = 0;
    virtual std::shared_ptr<Engine::Texture2D> image() const = 0;
    virtual std::string achievedDescription() const = 0;
    virtual std::string unachievedDescription() const = 0;
    virtual bool hidden() const = 0;
    virtual int points() const = 0;
};

} // namespace SocialPlatforms
