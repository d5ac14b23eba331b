#pragma once
// TargetSound: which family of break sounds a target makes (TargetSoundType), set in the target's template. The
// shooting gallery's sound cue reads it from the destroyed target (on it or below it) and picks the family's break
// key (game/ui/sound/TargetSoundTypeExtension.h); a target without one breaks with the None family.
//
// It lives with the targets rather than with the sound cues because the target templates carry it: every program
// that builds targets (the play room's tests among them) must know the component their templates name.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

namespace Brindle::Sounds {

enum class TargetSoundType { None = 0, Organic = 1, Wood = 2 };
BRINDLE_ENUM(TargetSoundType, "Brindle.Sounds", "TargetSoundType", None, Organic, Wood);

class TargetSound final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(TargetSound)

    Sounds::TargetSoundType TargetSoundType() const noexcept { return targetSoundType; }

    Sounds::TargetSoundType targetSoundType = Sounds::TargetSoundType::None;

    BRINDLE_FIELDS(TargetSound, BRINDLE_FIELD(targetSoundType))
};
BRINDLE_TYPE(TargetSound, "Brindle.Sounds", "TargetSound", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
