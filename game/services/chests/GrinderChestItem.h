#pragma once
// GrinderChestItem: a chest prize that unlocks a grinder skin; its own data asset. An item prize pays no tickets.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/GrinderSkinType.h"
#include "game/services/chests/IChestItem.h"
#include "runtime/Reflection.h"

#include <cstdint>

namespace Brindle::Data::Chests {

class GrinderChestItem final : public Engine::ScriptableObject, public IChestItem {
public:
    BRINDLE_OBJECT(GrinderChestItem)

    std::int32_t RewardAmount() const override { return 0; }

    Upgrade::GrinderSkinType skinType = Upgrade::GrinderSkinType::None;

    BRINDLE_FIELDS(GrinderChestItem, BRINDLE_FIELD(skinType))
};
BRINDLE_TYPE(GrinderChestItem, "Brindle.Data.Chests", "GrinderChestItem", Bases<Engine::ScriptableObject, IChestItem>);

} // namespace Brindle::Data::Chests
