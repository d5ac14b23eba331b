#pragma once
// TargetSettings: the build-target settings asset (resource "TargetSettings"), with one section per platform.
// Its static properties read the Android section; the iOS section is stored but nothing reads it.
//
// Thread: the main thread only (AssetSingleton).

#include "framework/runtime/AssetSingleton.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>

class TargetSettings final : public AssetSingleton<TargetSettings> {
public:
    BRINDLE_OBJECT(TargetSettings)

    // The fields both sections have.
    struct PlatformSettings {
        // The application's package identifier.
        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        // The project id of the engine's online services.
        std::string engineProjectId;
        std::string versionName;

        BRINDLE_FIELDS(PlatformSettings, BRINDLE_FIELD(applicationIdentifier), BRINDLE_FIELD(applicationName),
                       BRINDLE_FIELD(applicationCompany), BRINDLE_FIELD(engineProjectId), BRINDLE_FIELD(versionName))
    };
    struct IosSettings : PlatformSettings {
        BRINDLE_DERIVED_FIELDS(IosSettings, PlatformSettings)
    };
    struct AndroidSettings : PlatformSettings {
        BRINDLE_DERIVED_FIELDS(AndroidSettings, PlatformSettings)
    };

    IosSettings iosSettings;
    AndroidSettings androidSettings;

    static std::string ApplicationIdentifier() { return Instance()->androidSettings.applicationIdentifier; }
    static std::string ApplicationName() { return Instance()->androidSettings.applicationName; }
    static std::string ApplicationCompany() { return Instance()->androidSettings.applicationCompany; }
    static std::string EngineProjectId() { return Instance()->androidSettings.engineProjectId; }
    static std::string VersionName() { return Instance()->androidSettings.versionName; }

private:
    BRINDLE_FIELDS(TargetSettings, BRINDLE_FIELD(iosSettings), BRINDLE_FIELD(androidSettings))
};
BRINDLE_TYPE(TargetSettings, "", "TargetSettings");
BRINDLE_NESTED_TYPE(TargetSettings::PlatformSettings, TargetSettings, "PlatformSettings", ValueType);
BRINDLE_NESTED_TYPE(TargetSettings::IosSettings, TargetSettings, "IosSettings", ValueType);
BRINDLE_NESTED_TYPE(TargetSettings::AndroidSettings, TargetSettings, "AndroidSettings", ValueType);
