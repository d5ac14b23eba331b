#pragma once
// TicketsChestItem: a chest prize of money (tickets to the player); its own data asset.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/chests/IChestItem.h"
#include "runtime/Reflection.h"

#include <cstdint>

namespace Brindle::Data::Chests {

class TicketsChestItem final : public Engine::ScriptableObject, public IChestItem {
public:
    BRINDLE_OBJECT(TicketsChestItem)

    std::int32_t RewardAmount() const override { return rewardAmount; }

    std::int32_t rewardAmount = 0;

    BRINDLE_FIELDS(TicketsChestItem, BRINDLE_FIELD(rewardAmount))
};
BRINDLE_TYPE(TicketsChestItem, "Brindle.Data.Chests", "TicketsChestItem", Bases<Engine::ScriptableObject, IChestItem>);

} // namespace Brindle::Data::Chests
