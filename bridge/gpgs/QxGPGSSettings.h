#pragma once
// QxGPGSSettings: the game-services part's settings asset (resource "QxGPGSSettings", one shared instance through
// AssetSingleton): the app id, the web client id that server authorisation codes need (empty for none) and the
// part's build-settings block; with the build's dependency lines. Without an asset both ids are empty, so the
// platform is activated without a web client id.
//
// Thread safety: the main thread (the shared instance is loaded there).

#include "bridge/AndroidBuildSettings.h"
#include "framework/runtime/AssetSingleton.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

class QxGPGSSettings final : public AssetSingleton<QxGPGSSettings> {
public:
    BRINDLE_OBJECT(QxGPGSSettings)

    // Three dependency lines separated by tabs: the sign-in library, the game-services library, the fragment
    // library.
    static constexpr const char* DEPENDENCIES_GRADLE_ELEMENTS =
        "implementation 'com.google.android.gms:play-services-auth:16.0.1'\t"
        "implementation 'com.google.android.gms:play-services-games:17.0.0'\t"
        "implementation 'androidx.fragment:fragment:1.1.0'";

    static std::string AppId();
    static std::string WebClientId();
    static AndroidBuildSettings AndroidSettings();
    static void SetAndroidSettings(const AndroidBuildSettings& value);
    // DEPENDENCIES_GRADLE_ELEMENTS split at the tabs.
    static std::vector<std::string> DependenciesGradleElements();

private:
    std::string appId;
    std::string webClientId;
    AndroidBuildSettings androidSettings;

    BRINDLE_FIELDS(QxGPGSSettings, BRINDLE_FIELD(appId, Private, SerializedPrivate),
                   BRINDLE_FIELD(webClientId, Private, SerializedPrivate),
                   BRINDLE_FIELD(androidSettings, Private, SerializedPrivate))
};
BRINDLE_TYPE(QxGPGSSettings, "", "QxGPGSSettings");
