#pragma once
// QxAppsFlyerSettings: the attribution SDK's settings asset (resource "QxAppsFlyerSettings", one shared
// instance through AssetSingleton): the app id, the developer key and the build-settings block, with the two
// Gradle dependency lines the SDK needs. The key stays a setting of the content; nothing logs it, and the test
// screen masks it (MaskedDevKey).
//
// Thread: the main thread (the shared instance is loaded there).

#include "bridge/AndroidBuildSettings.h"
#include "framework/runtime/AssetSingleton.h"
#include "monetization/analytics/appsflyer/AppsFlyerSettings.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Modules::AppsFlyer {

class QxAppsFlyerSettings final : public AssetSingleton<QxAppsFlyerSettings> {
public:
    BRINDLE_OBJECT(QxAppsFlyerSettings)

    static constexpr const char* DEPENDENCIES_GRADLE_ELEMENTS =
        "implementation 'com.appsflyer:af-android-sdk:5.4.0'\t"
        "implementation 'com.android.installreferrer:installreferrer:1.1'";

    static std::string AppID();
    static std::string DevKey();
    static std::string ImpressionEndpoint();
    static std::string ClickEndpoint();
    // The key with every character but the last four shown as '*'.
    static std::string MaskedDevKey();
    static AndroidBuildSettings AndroidSettings();
    static void SetAndroidSettings(const AndroidBuildSettings& value);
    static std::vector<std::string> DependenciesGradleElements();
    static AppsFlyerSettings GetAppsFlyerSettings(std::optional<bool> isDebug = std::nullopt);

private:
    std::string appID;
    std::string devKey;
    AndroidBuildSettings androidSettings;
    std::string impressionEndpoint;
    std::string clickEndpoint;

    BRINDLE_FIELDS(QxAppsFlyerSettings, BRINDLE_FIELD(appID, Private, SerializedPrivate),
                   BRINDLE_FIELD(devKey, Private, SerializedPrivate),
                   BRINDLE_FIELD(androidSettings, Private, SerializedPrivate),
                   BRINDLE_FIELD(impressionEndpoint, Private, SerializedPrivate),
                   BRINDLE_FIELD(clickEndpoint, Private, SerializedPrivate))
};
BRINDLE_TYPE(QxAppsFlyerSettings, "Modules.AppsFlyer", "QxAppsFlyerSettings");

} // namespace Modules::AppsFlyer
