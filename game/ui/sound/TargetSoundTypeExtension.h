#pragma once
// TargetSound: which family of break sounds a target makes (set in the target's template), and
// TargetSoundTypeExtension::GetRandomAudioKey, which picks a target's break key so that no key comes again within
// three picks in a row.
//
// GetRandomAudioKey(type): among the type's five keys (BreakSoundsByType) it leaves out the keys in LatestSounds
// (the last two picked, of any type), picks one of the rest uniformly with the engine's random generator, and
// remembers it (the oldest of three is forgotten). A type without its own keys uses None's.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

namespace TargetSoundTypeExtension {

inline constexpr std::size_t LatestSoundsCount = 2;

const std::map<TargetSoundType, std::array<std::string_view, 5>>& BreakSoundsByType();
// The keys picked last, oldest first (at most LatestSoundsCount), shared by every type.
std::vector<std::string>& LatestSounds();
std::string GetRandomAudioKey(TargetSoundType type);

} // namespace TargetSoundTypeExtension

} // namespace Brindle::Sounds
