/*
 * Declares a player data service that holds no numbers of its own, only the services it works
 * with, the skins and the level change event. The counters advance through the two private
 * handlers, which the event hub calls, while the public side reads them and records the level of
 * the latest key.
 */
#pragma once
// PlayerDataServiceImpl: IPlayerDataService over the prefs service; it subscribes to the result events when it is
// built and stays subscribed for the life of the process.

#include "game/services/IPlayerDataService.h"
#include "game/services/IPrefsService.h"
#include "game/services/events/IGameEventService.h"

#include <memory>

namespace Gx::Services {

class PlayerDataServiceImpl final : public IPlayerDataService {
public:
    BRINDLE_OBJECT(PlayerDataServiceImpl)

    PlayerDataServiceImpl(std::shared_ptr<IPrefsService> prefsService,
                          std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService);
    ~PlayerDataServiceImpl() override;
    // The subscriptions belong to this object's address; a copy would have none, yet its
    // destructor would still try to remove them.
    PlayerDataServiceImpl(const PlayerDataServiceImpl&) = delete;
    PlayerDataServiceImpl& operator=(const PlayerDataServiceImpl&) = delete;

    Runtime::Event<std::int32_t>& CurrentLevelChanged() override { return currentLevelChanged; }
    std::int32_t CurrentLevel() override;
    std::int32_t MatchesPlayed() override;
    std::shared_ptr<Gx::Services::Skins> Skins() override { return skins; }
    std::int32_t KeyEarnLatestLevel() override;
    void WriteKeyEarnLatestLevel() override;

private:
    void ResultEvents_OnPreparingResultEnter();
    void ResultEvents_OnPreparingLevelExit();

    std::shared_ptr<IPrefsService> prefsService;
    // Shared ownership keeps the hub alive until the destructor has removed the handlers from it.
    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    std::shared_ptr<Gx::Services::Skins> skins;
    Runtime::Event<std::int32_t> currentLevelChanged;
};
BRINDLE_TYPE(PlayerDataServiceImpl, "Gx.Services", "PlayerDataServiceImpl", Bases<IPlayerDataService>);

} // namespace Gx::Services
