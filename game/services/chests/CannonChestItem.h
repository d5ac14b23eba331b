#pragma once
// CannonChestItem: a chest prize that unlocks a cannon skin; its own data asset. An item prize pays no tickets.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/CannonSkinType.h"
#include "game/services/chests/IChestItem.h"
#include "runtime/Reflection.h"

#include <cstdint>

namespace Brindle::Data::Chests {

class CannonChestItem final : public Engine::ScriptableObject, public IChestItem {
public:
    BRINDLE_OBJECT(CannonChestItem)

    std::int32_t RewardAmount() const override { return 0; }

    Upgrade::CannonSkinType skinType = Upgrade::CannonSkinType::None;

    BRINDLE_FIELDS(CannonChestItem, BRINDLE_FIELD(skinType))
};
BRINDLE_TYPE(CannonChestItem, "Brindle.Data.Chests", "CannonChestItem", Bases<Engine::ScriptableObject, IChestItem>);

} // namespace Brindle::Data::Chests
