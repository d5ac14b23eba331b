#pragma once
// The confetti of a won level: the effect "Prefabs/VFX/VFX_Confetti_00" made under the game manager's GUI root and
// destroyed 4 s later. Without a game manager, or while the game has no confetti effect, nothing shows (a warning
// is logged for the missing effect): a level ends the same with or without it.
//
// Thread: the main thread only.

namespace Brindle::Modes {

inline constexpr float ConfettiLifetime = 4.0F;

void ShowConfetti();

} // namespace Brindle::Modes
