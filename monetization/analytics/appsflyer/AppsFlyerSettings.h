#pragma once
// AppsFlyerSettings: what the attribution SDK is started with: the app id (kept, never sent), the developer key
// and the SDK's debug flag. The developer key is a credential: it is passed to the SDK only, never logged or
// shown whole.
//
// Thread: a plain value.

#include "framework/runtime/CustomDebug.h"

#include <optional>
#include <string>
#include <utility>

namespace Modules::AppsFlyer {

struct AppsFlyerSettings {
    std::string ApplicationIdentifier;
    std::string DeveloperKey;
    bool IsDebugEnabled = false;

    AppsFlyerSettings() = default;
    // The debug flag is `isDebug` when given, else the development-build switch of the log.
    AppsFlyerSettings(std::string appId, std::string devKey, std::optional<bool> isDebug = std::nullopt)
        : ApplicationIdentifier(std::move(appId)), DeveloperKey(std::move(devKey)),
          IsDebugEnabled(isDebug.value_or(CustomDebug::Enable())) {}
};

} // namespace Modules::AppsFlyer
