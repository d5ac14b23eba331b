#pragma once
// Player data whose current level and key level the test sets: what the level service and the targets read of the
// player. It never reports a level change by itself, has played no match and has no skins.

#include "game/services/IPlayerDataService.h"
#include "game/services/shop/Skins.h"
#include "runtime/Event.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>

namespace Brindle::Testing {

class FakePlayerData final : public Gx::Services::IPlayerDataService {
public:
    BRINDLE_OBJECT(FakePlayerData)
    Runtime::Event<std::int32_t>& CurrentLevelChanged() override { return changed; }
    std::int32_t CurrentLevel() override { return level; }
    std::int32_t MatchesPlayed() override { return 0; }
    // Levels and their targets never read the skins.
    std::shared_ptr<Gx::Services::Skins> Skins() override { return nullptr; }
    std::int32_t KeyEarnLatestLevel() override { return keyEarnLatestLevel; }
    void WriteKeyEarnLatestLevel() override { keyEarnLatestLevel = level; }

    std::int32_t level = 1;
    std::int32_t keyEarnLatestLevel = 0;
    Runtime::Event<std::int32_t> changed;
};
BRINDLE_TYPE(FakePlayerData, "Brindle.Testing", "FakePlayerData", Bases<Gx::Services::IPlayerDataService>);

} // namespace Brindle::Testing
