#pragma once
// ChestsScreenSoundsController: the nine-chests screen's cues, added by the screen when it wakes: "chest_open"
// when a chest begins to open, "confetti_drop" when a prize is claimed, and for each key icon shown the key-row
// sound of its index (KeySounds; the third sound for the third key and every one after it, the first for an
// index below 0).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Brindle::Sounds {

class ChestsScreenSoundsController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ChestsScreenSoundsController)

    static constexpr std::array<std::string_view, 3> KeySounds{"star_mini_01", "star_mini_02", "star_mini_03"};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChestEvents_OnChestOpenBegan();
    void ChestEvents_OnChestItemClaimed(const Services::Events::ChestEvents::ChestItemClaimInfo& info);
    void ChestEvents_OnKeyShowed(std::int32_t keyIndex);

    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;

    BRINDLE_FIELDS(ChestsScreenSoundsController)
};
BRINDLE_TYPE(ChestsScreenSoundsController, "Brindle.Sounds", "ChestsScreenSoundsController", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
