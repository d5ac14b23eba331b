#pragma once
// ChestEvents: the events of the chests domain of the game event hub, one event per occurrence and one raise
// method per event, named by its verb. Raising runs the handlers at once (GameEvent.h).
//
// Thread: the main thread only.

#include "game/services/events/GameEvent.h"
#include <cstdint>
#include <optional>
#include <string>

namespace Brindle::Services::Events {

class ChestEvents final {
public:
    // The payload of ChestItemClaimed: the placement through which the prize was taken (none for a chest opened
    // with a key, "9ChestInterstitial" after the keys interstitial, "single_chest") and the prize in its analytics
    // form (an item's text form, "tickets_" and an amount, or empty).
    struct ChestItemClaimInfo {
        std::optional<std::string> adPlacement;
        std::string rewardName;
    };

    GameEvent<const std::string&> AdKeysReceived{"AdKeysReceived"};
    GameEvent<const ChestItemClaimInfo&> ChestItemClaimed{"ChestItemClaimed"};
    GameEvent<> ChestOpenBegan{"ChestOpenBegan"};
    GameEvent<std::int32_t> KeyShowed{"KeyShowed"};

    void AdReceiveKeys(const std::string& adPlacement) const { AdKeysReceived.Invoke(adPlacement); }
    void ClaimChestItem(const ChestItemClaimInfo& info) const { ChestItemClaimed.Invoke(info); }
    void BeginChestOpen() const { ChestOpenBegan.Invoke(); }
    void ShowKey(std::int32_t keyIndex) const { KeyShowed.Invoke(keyIndex); }
    // Calls visit(event) for every event of the domain, in declaration order (the scenario harness listens to
    // all of them by name).
    template <class Visitor> void ForEachEvent(Visitor&& visit) {
        visit(AdKeysReceived);
        visit(ChestItemClaimed);
        visit(ChestOpenBegan);
        visit(KeyShowed);
    }
};

} // namespace Brindle::Services::Events
