#pragma once
// TargetSoundTypeExtension::GetRandomAudioKey: picks a target's break key, of the break-sound family its TargetSound
// names (game/play/targets/TargetSound.h), so that no key comes again within three picks in a row.
//
// GetRandomAudioKey(type): among the type's five keys (BreakSoundsByType) it leaves out the keys in LatestSounds
// (the last two picked, of any type), picks one of the rest uniformly with the engine's random generator, and
// remembers it (the oldest of three is forgotten). A type without its own keys uses None's.
//
// Thread: the main thread only.

#include "game/play/targets/TargetSound.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Sounds::TargetSoundTypeExtension {

inline constexpr std::size_t LatestSoundsCount = 2;

const std::map<TargetSoundType, std::array<std::string_view, 5>>& BreakSoundsByType();
// The keys picked last, oldest first (at most LatestSoundsCount), shared by every type.
std::vector<std::string>& LatestSounds();
std::string GetRandomAudioKey(TargetSoundType type);

} // namespace Brindle::Sounds::TargetSoundTypeExtension
