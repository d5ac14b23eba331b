#pragma once
// SplashInfo: one loader picture of the chooser (QxSplashManager.h): its name and size in pixels.
//
// Thread safety: a plain record.

#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>

struct SplashInfo {
    std::string splashName;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // The larger side over the smaller one, in floats (infinite or not a number for a side of 0).
    float AspectRatio() const noexcept {
        return static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
    }

    BRINDLE_FIELDS(SplashInfo, BRINDLE_FIELD(splashName), BRINDLE_FIELD(width), BRINDLE_FIELD(height))
};
BRINDLE_TYPE(SplashInfo, "", "SplashInfo", ValueType);
