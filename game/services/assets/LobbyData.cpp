/*
 * Finds the records of the lobby's items and checks that the id lists, the records and the
 * intervals agree. The two id lists are plain vectors, so membership and repeats are worked out at
 * each call. Validate goes through GetItemData, which makes it load the record of each non-empty
 * id.
 */
#include "game/services/assets/LobbyData.h"

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"

#include <algorithm>
#include <set>

BRINDLE_DATA_ASSET(Brindle::Data::Lobby::LobbyData);

namespace Brindle::Data::Lobby {

namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A set drops duplicates, so a smaller size means a repeat: "a", "b", "a" gives 2 against 3.
bool HasRepeats(const std::vector<std::string>& ids) {
    return std::set<std::string>(ids.begin(), ids.end()).size() != ids.size();
}

} // namespace

std::string LobbyData::GetResourcesPath(std::string_view itemId) const {
    return dataFolder + "/Items/Data_Lobby_Items_" + std::string(itemId);
}

std::shared_ptr<LobbyItemAssetData> LobbyData::GetItemData(std::string_view itemId) const {
    return Engine::Resources::Load<LobbyItemAssetData>(GetResourcesPath(itemId));
}

bool LobbyData::ValidateIds(const std::vector<std::string>& itemIds) const {
    // Without this test an empty itemIds would pass even when no ids are known, because all_of is
    // true for an empty range. With ids known, an empty itemIds does pass.
    if (allItemIds.empty()) {
        return false;
    }
    return std::all_of(itemIds.begin(), itemIds.end(),
                       [this](const std::string& id) { return Contains(allItemIds, id); });
}

std::vector<std::string> LobbyData::GetUnusedItemIds() const {
    std::vector<std::string> unused;
    for (const std::string& id : allItemIds) {
        if (!Contains(unlockItemIdsOrder, id)) {
            unused.push_back(id);
        }
    }
    return unused;
}

// Gathers the problems in one list instead of stopping at the first; an empty result means that
// none was found.
std::vector<std::string> LobbyData::Validate() const {
    std::vector<std::string> problems;
    if (allItemIds.empty()) {
        problems.emplace_back("allItemIds: lists no item");
    }
    if (HasRepeats(allItemIds)) {
        problems.emplace_back("allItemIds: an id is listed twice");
    }
    if (HasRepeats(unlockItemIdsOrder)) {
        problems.emplace_back("unlockItemIdsOrder: an id is listed twice");
    }
    for (const std::string& id : unlockItemIdsOrder) {
        if (!Contains(allItemIds, id)) {
            problems.push_back("unlockItemIdsOrder: '" + id + "' is not in allItemIds");
        }
    }
    for (const std::string& id : allItemIds) {
        if (id.empty()) {
            problems.emplace_back("allItemIds: an id is empty");
            // An empty id names no record, so the load and the price test are skipped for it.
            continue;
        }
        const auto item = GetItemData(id);
        // The null test must stay ahead of the price test, which reads the record. A price left at
        // its default of 0 is reported as well.
        if (item == nullptr) {
            problems.push_back("allItemIds: '" + id + "' has no LobbyItemAssetData at '" + GetResourcesPath(id) + "'");
        } else if (item->price <= 0) {
            problems.push_back("allItemIds: the price of '" + id + "' must be positive");
        }
    }
    // Both intervals default to 0, so an asset that leaves one unset is reported.
    if (funFairShowLevelInterval <= 0) {
        problems.emplace_back("funFairShowLevelInterval: must be positive");
    }
    if (unlockWelcomePanelShowLevelInterval <= 0) {
        problems.emplace_back("unlockWelcomePanelShowLevelInterval: must be positive");
    }
    return problems;
}

} // namespace Brindle::Data::Lobby
