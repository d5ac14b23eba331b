#pragma once
// AdPlacementType: the names of the ad placements the framework knows. Placement names are plain strings
// everywhere; these constants only spare the callers typing them.

#include <string_view>

namespace Modules::General::Abstraction {

struct AdPlacementType {
    static constexpr std::string_view GalleryOpen = "GalleryOpen";
    static constexpr std::string_view GalleryClose = "GalleryClose";
    static constexpr std::string_view SettingsOpen = "SettingsOpen";
    static constexpr std::string_view SettingsClose = "SettingsClose";
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view Inactivity = "Inactivity";
    static constexpr std::string_view BeforeResult = "BeforeResult";
    static constexpr std::string_view AfterResult = "AfterResult";
    static constexpr std::string_view InGameRestart = "InGameRestart";
    static constexpr std::string_view NineChests = "9ChestInterstitial";
    static constexpr std::string_view DefaultPlacement = "Default";
    static constexpr std::string_view DefaultPlacementWithoutTimeAndMinLevelLimit =
        "Default_WithoutTimeAndMinLevelLimit";
};

} // namespace Modules::General::Abstraction
