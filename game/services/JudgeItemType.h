#pragma once
// JudgeItemType: the items a judge may raise at the end of the show (the score table and the silly ones); the
// value picks the item's object template.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Characters::Judges {

enum class JudgeItemType : std::int32_t {
    None = 0,
    ScoreTable = 1,
    Chicken = 2,
    Fish = 3,
    ToiletPaper = 4,
    KitchenPan = 5,
    KitchenSticks = 6,
    PiratesBottle = 7,
    PiratesHook = 8,
    PiratesParrot = 9,
    PiratesSword = 10,
};
BRINDLE_ENUM(JudgeItemType, "Brindle.Characters.Judges", "JudgeItemType", None, ScoreTable, Chicken, Fish, ToiletPaper,
             KitchenPan, KitchenSticks, PiratesBottle, PiratesHook, PiratesParrot, PiratesSword);

} // namespace Brindle::Characters::Judges
