#pragma once
// Social: the process's active social platform (see IUserProfile.h), none until one is made active.
//
// Thread safety: any thread (the platform is swapped and read under a lock).

#include "bridge/gpgs/ISocialPlatform.h"

#include <memory>

namespace SocialPlatforms {

class Social final {
public:
    Social() = delete;

    static std::shared_ptr<ISocialPlatform> Active();
    static void SetActive(std::shared_ptr<ISocialPlatform> platform);
};

} // namespace SocialPlatforms
