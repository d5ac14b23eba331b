/*
 * Keeps the active platform in one function-local holder, built on first use, so code running
 * during static initialisation can already read or replace it.
 */
#include "bridge/gpgs/Social.h"

#include "bridge/gpgs/SharedInstance.h"

#include <utility>

namespace SocialPlatforms {

namespace {

SharedInstance<ISocialPlatform>& ActivePlatform() {
    static SharedInstance<ISocialPlatform> platform;
    return platform;
}

} // namespace

std::shared_ptr<ISocialPlatform> Social::Active() {
    return ActivePlatform().Get();
}

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) {
    ActivePlatform().Set(std::move(platform));
}

} // namespace SocialPlatforms
