/*
 * Keeps one accessor for the whole program and calls it anew on each request, so no player pointer
 * is cached here.
 */
#include "game/services/feedback/SoundPlayerAccess.h"

#include <utility>

namespace Gx::Services {

namespace {

// Built on first use, so it is ready even for a caller that runs during static initialization.
SoundPlayerAccess::Accessor& Stored() {
    static SoundPlayerAccess::Accessor accessor;
    return accessor;
}

} // namespace

void SoundPlayerAccess::SetAccessor(Accessor accessor) {
    Stored() = std::move(accessor);
}

Modules::General::Abstraction::ISoundManager* SoundPlayerAccess::Player() {
    const Accessor& accessor = Stored();
    return accessor ? accessor() : nullptr;
}

} // namespace Gx::Services
