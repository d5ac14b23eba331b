/*
 * Player facts are read from the player data service at each query, and its level event is relayed
 * to this object's own subscribers. One handler on the service serves them all, and a flag records
 * that it was added so that the destructor knows whether to remove it. The service must not be
 * null, as it is used without a check.
 */
#include "game/services/ads/AdvertisingNecessaryInfoImpl.h"

#include <utility>

namespace Gx::Services {

AdvertisingNecessaryInfoImpl::AdvertisingNecessaryInfoImpl(std::shared_ptr<IPlayerDataService> playerDataService)
    : playerDataService(std::move(playerDataService)) {}

AdvertisingNecessaryInfoImpl::~AdvertisingNecessaryInfoImpl() {
    // The player data service can outlive this object: its event must not keep a handler into freed memory.
    if (isListeningForLevelChange) {
        // This handler must name the same object and method as the one added in
        // AddOnPlayerLevelUpdate, or the removal would not match it.
        playerDataService->CurrentLevelChanged().Remove(Runtime::Event<std::int32_t>::Handler(
            this, &AdvertisingNecessaryInfoImpl::PlayerDataService_CurrentLevelChanged));
    }
}

void AdvertisingNecessaryInfoImpl::AddOnPersonalDataDeletingDetect(PersonalDataDeletingHandler handler) {
    onPersonalDataDeletingDetect.Add(std::move(handler));
}

void AdvertisingNecessaryInfoImpl::RemoveOnPersonalDataDeletingDetect(const PersonalDataDeletingHandler& handler) {
    onPersonalDataDeletingDetect.Remove(handler);
}

int AdvertisingNecessaryInfoImpl::CurrentPlayerLevel() const {
    return playerDataService->CurrentLevel();
}

void AdvertisingNecessaryInfoImpl::AddOnPlayerLevelUpdate(PlayerLevelHandler handler) {
    // Without this flag a second subscriber would add a second handler, and one level change would
    // then notify everyone twice.
    if (!isListeningForLevelChange) {
        isListeningForLevelChange = true;
        playerDataService->CurrentLevelChanged().Add(Runtime::Event<std::int32_t>::Handler(
            this, &AdvertisingNecessaryInfoImpl::PlayerDataService_CurrentLevelChanged));
    }
    playerLevelUpdate.Add(std::move(handler));
}

void AdvertisingNecessaryInfoImpl::RemoveOnPlayerLevelUpdate(const PlayerLevelHandler& handler) {
    // The handler on the service stays even when the last subscriber leaves, so a later one finds
    // the flag set and reuses it.
    playerLevelUpdate.Remove(handler);
}

std::int32_t AdvertisingNecessaryInfoImpl::MatchesCountSinceAppStart() const {
    return playerDataService->MatchesPlayed();
}

void AdvertisingNecessaryInfoImpl::PlayerDataService_CurrentLevelChanged(std::int32_t /*previousLevel*/) {
    // Subscribers get the level the service reports at this moment, so it must store the new level
    // before raising its event.
    playerLevelUpdate.Invoke(playerDataService->CurrentLevel());
}

} // namespace Gx::Services
