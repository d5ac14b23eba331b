#pragma once
// SoundType: which switch of the sound player governs a sound: Common (a sound effect, the sound switch) or Music
// (the music switch).
//
// Thread: any (a value type).

#include "runtime/EnumInfo.h"

namespace Modules::Sound {

enum class SoundType { Common = 0, Music = 1 };
BRINDLE_ENUM(SoundType, "Modules.Sound", "SoundType", Common, Music);

} // namespace Modules::Sound
