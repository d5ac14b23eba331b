#pragma once
// MoPubBannerSettings: how the mediation SDK places its banner: the size type, the position, the custom size (used
// with BaneerType_Custom) and whether the banner keeps inside the screen's safe area.
//
// Thread: the main thread.

#include "engine/core/math/Vector2.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <cstdint>

namespace Modules::MoPub {

class MoPubBannerSettings {
public:
    enum class MoPubBannerSizeType : std::int32_t {
        BannerType_320x50 = 0,
        BannerType_300x250 = 1,
        BannerType_728x90 = 2,
        BannerType_160x600 = 3,
        BaneerType_Custom = 4,
    };
    enum class MoPubBannerPosition : std::int32_t {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5,
    };

    bool isNeedUseSafeArea = true;
    MoPubBannerSizeType sizeType = MoPubBannerSizeType::BannerType_320x50;
    MoPubBannerPosition position = MoPubBannerPosition::Top;
    // x is the width, y the height.
    Engine::Vector2 customBannerSize;

    MoPubBannerSettings() = default;
    MoPubBannerSettings(MoPubBannerSizeType size, MoPubBannerPosition bannerPosition, bool useSafeArea,
                        Engine::Vector2 customSize)
        : isNeedUseSafeArea(useSafeArea), sizeType(size), position(bannerPosition), customBannerSize(customSize) {}

    BRINDLE_FIELDS(MoPubBannerSettings, BRINDLE_FIELD(isNeedUseSafeArea), BRINDLE_FIELD(sizeType),
                   BRINDLE_FIELD(position), BRINDLE_FIELD(customBannerSize))
};
BRINDLE_TYPE(MoPubBannerSettings, "Modules.MoPub", "MoPubBannerSettings");
BRINDLE_NESTED_ENUM(MoPubBannerSettings::MoPubBannerSizeType, MoPubBannerSettings, "MoPubBannerSizeType",
                    BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600, BaneerType_Custom);
BRINDLE_NESTED_ENUM(MoPubBannerSettings::MoPubBannerPosition, MoPubBannerSettings, "MoPubBannerPosition", Top, Bottom,
                    TopLeft, TopRight, BottomLeft, BottomRight);

} // namespace Modules::MoPub
