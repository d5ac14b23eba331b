#pragma once
// LobbyItemAssetData: the record of one lobby decoration item: its price in money.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "runtime/Reflection.h"

#include <cstdint>

namespace Brindle::Data::Lobby {

class LobbyItemAssetData final : public Engine::ScriptableObject {
public:
    BRINDLE_OBJECT(LobbyItemAssetData)

    std::int32_t Price() const { return price; }

    std::int32_t price = 0;

    BRINDLE_FIELDS(LobbyItemAssetData, BRINDLE_FIELD(price))
};
BRINDLE_TYPE(LobbyItemAssetData, "Brindle.Data.Lobby", "LobbyItemAssetData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Lobby
