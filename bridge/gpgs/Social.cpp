#include "bridge/gpgs/Social.h"

#include <mutex>
#include <utility>

namespace SocialPlatforms {

namespace {

std::mutex& ActiveMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ISocialPlatform>& ActivePlatform() {
    static std::shared_ptr<ISocialPlatform> platform;
    return platform;
}

} // namespace

std::shared_ptr<ISocialPlatform> Social::Active() {
    const std::lock_guard lock(ActiveMutex());
    return ActivePlatform();
}

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) {
    std::shared_ptr<ISocialPlatform> previous;
    const std::lock_guard lock(ActiveMutex());
    previous = std::exchange(ActivePlatform(), std::move(platform));
}

} // namespace SocialPlatforms
