#pragma once
// SoundPlayerAccess: the way to the scene's single sound player for the sounds service. The player lives in the
// presentation room, above this one, so that room sets the accessor when the program starts (its
// SoundManager.cpp); the accessor makes the player when there is none yet. Without an accessor (a program
// without the presentation room) Player() answers none and the sounds service plays nothing.
//
// Thread: the main thread only.

#include "framework/runtime/abstraction/ISoundManager.h"

#include <functional>

namespace Gx::Services {

class SoundPlayerAccess final {
public:
    using Accessor = std::function<Modules::General::Abstraction::ISoundManager*()>;

    SoundPlayerAccess() = delete;

    static void SetAccessor(Accessor accessor);
    // The player, or none.
    static Modules::General::Abstraction::ISoundManager* Player();
};

} // namespace Gx::Services
