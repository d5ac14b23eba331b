#pragma once
// AdvertisingNecessaryInfoImpl: the facts about the player that the advertising manager asks of the game, read
// from the player data service. Personal data is never deleted in this game, so IsPersonalDataDeleted is always
// false and OnPersonalDataDeletingDetect is never raised. The first subscriber to OnPlayerLevelUpdate makes this
// object listen to the player data's level changes (for the rest of its life); each change raises
// OnPlayerLevelUpdate with the level read anew.
//
// Thread: the main thread.

#include "framework/runtime/abstraction/IAdvertisingNecessaryInfo.h"
#include "game/services/IPlayerDataService.h"
#include "runtime/Event.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>

namespace Gx::Services {

class AdvertisingNecessaryInfoImpl final : public Modules::General::Abstraction::IAdvertisingNecessaryInfo {
public:
    BRINDLE_OBJECT(AdvertisingNecessaryInfoImpl)

    explicit AdvertisingNecessaryInfoImpl(std::shared_ptr<IPlayerDataService> playerDataService);
    AdvertisingNecessaryInfoImpl(const AdvertisingNecessaryInfoImpl&) = delete;
    AdvertisingNecessaryInfoImpl& operator=(const AdvertisingNecessaryInfoImpl&) = delete;
    AdvertisingNecessaryInfoImpl(AdvertisingNecessaryInfoImpl&&) = delete;
    AdvertisingNecessaryInfoImpl& operator=(AdvertisingNecessaryInfoImpl&&) = delete;
    ~AdvertisingNecessaryInfoImpl() override;

    bool IsPersonalDataDeleted() const override { return false; }
    void AddOnPersonalDataDeletingDetect(PersonalDataDeletingHandler handler) override;
    void RemoveOnPersonalDataDeletingDetect(const PersonalDataDeletingHandler& handler) override;
    int CurrentPlayerLevel() const override;
    void AddOnPlayerLevelUpdate(PlayerLevelHandler handler) override;
    void RemoveOnPlayerLevelUpdate(const PlayerLevelHandler& handler) override;

    // The stored count of matches played (not reset at start).
    std::int32_t MatchesCountSinceAppStart() const;

private:
    void PlayerDataService_CurrentLevelChanged(std::int32_t previousLevel);

    Runtime::Event<int> playerLevelUpdate;
    std::shared_ptr<IPlayerDataService> playerDataService;
    bool isListeningForLevelChange = false;
    Runtime::Event<> onPersonalDataDeletingDetect;
};
BRINDLE_TYPE(AdvertisingNecessaryInfoImpl, "Gx.Services", "AdvertisingNecessaryInfoImpl",
             Bases<Modules::General::Abstraction::IAdvertisingNecessaryInfo>);

} // namespace Gx::Services
