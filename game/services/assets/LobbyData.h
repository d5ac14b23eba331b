#pragma once
// LobbyData: the lobby data asset: the folder of the item records, every decoration item id, the ids in the order
// the player buys them, and the level intervals between two fun-fair shows and between two unlock welcome panels.
//
// GetResourcesPath(id) is dataFolder + "/Items/Data_Lobby_Items_" + id; GetItemData(id) loads the record there at
// every call (nullptr when there is none). ValidateIds(ids) is false while allItemIds is empty (no ids known) and
// otherwise tells whether every given id is among them; GetUnusedItemIds() lists, in allItemIds order, the ids the
// unlock order leaves out.
//
// Validate() answers: ids neither empty nor repeated, every id of the order among allItemIds, every id with a
// record of a positive price, and positive intervals.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/assets/LobbyItemAssetData.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Data::Lobby {

class LobbyData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(LobbyData)

    const std::vector<std::string>& AllItemItemIds() const { return allItemIds; }
    const std::vector<std::string>& UnlockItemIdsOrder() const { return unlockItemIdsOrder; }
    std::int32_t FunFairShowLevelInterval() const { return funFairShowLevelInterval; }
    std::int32_t UnlockWelcomePanelShowLevelInterval() const { return unlockWelcomePanelShowLevelInterval; }

    std::string GetResourcesPath(std::string_view itemId) const;
    std::shared_ptr<LobbyItemAssetData> GetItemData(std::string_view itemId) const;
    bool ValidateIds(const std::vector<std::string>& itemIds) const;
    std::vector<std::string> GetUnusedItemIds() const;

    std::vector<std::string> Validate() const override;

    std::string dataFolder;
    std::vector<std::string> allItemIds;
    std::vector<std::string> unlockItemIdsOrder;
    std::int32_t funFairShowLevelInterval = 0;
    std::int32_t unlockWelcomePanelShowLevelInterval = 0;

    BRINDLE_FIELDS(LobbyData, BRINDLE_FIELD(dataFolder), BRINDLE_FIELD(allItemIds), BRINDLE_FIELD(unlockItemIdsOrder),
                   BRINDLE_FIELD(funFairShowLevelInterval), BRINDLE_FIELD(unlockWelcomePanelShowLevelInterval))
};
BRINDLE_TYPE(LobbyData, "Brindle.Data.Lobby", "LobbyData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Lobby
