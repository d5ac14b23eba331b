#pragma once
// QxSplashSettings: the loader pictures' settings asset (resource "QxSplashSettings", one shared instance through
// AssetSingleton): the list of pictures the chooser picks from (QxSplashManager.h), and two values it does not
// read (the pictures' names and whether additional screens exist).
//
// Thread safety: the main thread (the shared instance is loaded there).

#include "bridge/SplashInfo.h"
#include "framework/runtime/AssetSingleton.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

class QxSplashSettings final : public AssetSingleton<QxSplashSettings> {
public:
    BRINDLE_OBJECT(QxSplashSettings)

    const std::vector<std::string>& SplashNames() const noexcept { return splashNames; }
    void SetSplashNames(std::vector<std::string> value) { splashNames = std::move(value); }
    bool AdditionalScreens() const noexcept { return additionalScreens; }
    // The list itself, so the chooser's sort changes the asset's order.
    std::vector<SplashInfo>& SplashInfos() noexcept { return splashInfos; }
    void SetSplashInfos(std::vector<SplashInfo> value) { splashInfos = std::move(value); }

private:
    std::vector<std::string> splashNames;
    bool additionalScreens = false;
    std::vector<SplashInfo> splashInfos;

    BRINDLE_FIELDS(QxSplashSettings, BRINDLE_FIELD(splashNames, Private, SerializedPrivate),
                   BRINDLE_FIELD(additionalScreens, Private, SerializedPrivate),
                   BRINDLE_FIELD(splashInfos, Private, SerializedPrivate))
};
BRINDLE_TYPE(QxSplashSettings, "", "QxSplashSettings");
