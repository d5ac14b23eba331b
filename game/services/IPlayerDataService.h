#pragma once
// IPlayerDataService: the player's progress: the level to play next ("current_level", 1 when missing), the levels
// finished since install ("matches_played", 0) and the level at which a destroyed target last gave keys
// ("latest_key_earn_level", -1).
//
// The progress follows the result events: PreparingResultEnter counts a match; PreparingLevelExit stores the next
// level and then raises CurrentLevelChanged with the level just left. Skins() is the store of the selected skins
// (shop/Skins.h), made once over the same prefs.
//
// Thread: the main thread only.

#include "game/services/shop/Skins.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>

namespace Gx::Services {

class IPlayerDataService : public virtual Runtime::Object {
public:
    // Raised with the level number before the change.
    virtual Runtime::Event<std::int32_t>& CurrentLevelChanged() = 0;
    virtual std::int32_t CurrentLevel() = 0;
    virtual std::int32_t MatchesPlayed() = 0;
    virtual std::shared_ptr<Gx::Services::Skins> Skins() = 0;
    virtual std::int32_t KeyEarnLatestLevel() = 0;
    // Stores the current level number as the latest key-earning level.
    virtual void WriteKeyEarnLatestLevel() = 0;
};
BRINDLE_TYPE(IPlayerDataService, "Gx.Services", "IPlayerDataService", Interface);

} // namespace Gx::Services
