#pragma once
// AnnouncerEmotionType: the faces the announcer shows beside its phrases: three negative ones for a grind that goes
// wrong and five positive ones for good shots. Every value but None has an icon (AnnouncerAssetService).

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Gui::Announcer {

enum class AnnouncerEmotionType : std::int32_t {
    None = 0,
    Negative_00 = 1,
    Negative_01 = 2,
    Negative_02 = 3,
    Positive_00 = 4,
    Positive_01 = 5,
    Positive_02 = 6,
    Positive_03 = 7,
    Positive_04 = 8,
};
BRINDLE_ENUM(AnnouncerEmotionType, "Gui.Announcer", "AnnouncerEmotionType", None, Negative_00, Negative_01, Negative_02,
             Positive_00, Positive_01, Positive_02, Positive_03, Positive_04);

} // namespace Gui::Announcer
