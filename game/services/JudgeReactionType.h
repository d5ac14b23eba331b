#pragma once
// JudgeReactionType: how a judge reacts to a score; the number is what the judges' animation controller reads.

#include "runtime/EnumInfo.h"

#include <cstdint>

namespace Brindle::Characters::Judges {

enum class JudgeReactionType : std::int32_t {
    Positive = 0,
    Neutral = 1,
    Negative = 2,
};
BRINDLE_ENUM(JudgeReactionType, "Brindle.Characters.Judges", "JudgeReactionType", Positive, Neutral, Negative);

} // namespace Brindle::Characters::Judges
