#pragma once
// GrindebleChestItem: a chest prize that unlocks a grindable; its own data asset. An item prize pays no tickets.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/GrindableType.h"
#include "game/services/chests/IChestItem.h"
#include "runtime/Reflection.h"

#include <cstdint>

namespace Brindle::Data::Chests {

class GrindebleChestItem final : public Engine::ScriptableObject, public IChestItem {
public:
    BRINDLE_OBJECT(GrindebleChestItem)

    std::int32_t RewardAmount() const override { return 0; }

    Grinding::GrindableType grindableType = Grinding::GrindableType::None;

    BRINDLE_FIELDS(GrindebleChestItem, BRINDLE_FIELD(grindableType))
};
BRINDLE_TYPE(GrindebleChestItem, "Brindle.Data.Chests", "GrindebleChestItem",
             Bases<Engine::ScriptableObject, IChestItem>);

} // namespace Brindle::Data::Chests
