"""The application's own facts: the store identity of each platform build (TargetSettings) and the build number
that the build records (jenkins_build_info)."""

APPLICATION_IDENTIFIER = "com.brindle.game"
APPLICATION_NAME = "Brindle"
APPLICATION_COMPANY = "Brindle"
ENGINE_PROJECT_ID = ""
VERSION = "0.1.0"
PLATFORMS = ["iosSettings", "androidSettings"]


def build(out):
    platform = {"applicationIdentifier": APPLICATION_IDENTIFIER, "applicationName": APPLICATION_NAME,
                "applicationCompany": APPLICATION_COMPANY, "engineProjectId": ENGINE_PROJECT_ID,
                "versionName": VERSION}
    out.json("TargetSettings.json",
             {"dataAsset": "TargetSettings", "fields": {name: dict(platform) for name in PLATFORMS}})
    out.json("jenkins_build_info.json", {"BuildNumber": VERSION})
