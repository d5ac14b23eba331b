/*
 * Owns the nine event domain objects and hands each out by reference, so a raiser and a listener
 * that ask the same hub meet at the same event. The constructor fills every pointer and nothing
 * replaces one later, which is why the getters dereference without a check and a returned
 * reference stays good as long as the hub lives.
 */
#pragma once
// GameEventService: the game event hub's implementation (IGameEventService.h).

#include "game/services/events/IGameEventService.h"

#include <memory>

namespace Brindle::Services::Events {

class GameEventService final : public IGameEventService {
public:
    BRINDLE_OBJECT(GameEventService)

    GameEventService();

    GrindEvents& GetGrindEvents() override { return *grindEvents; }
    ShootEvents& GetShootEvents() override { return *shootEvents; }
    ResultEvents& GetResultEvents() override { return *resultEvents; }
    BossEvents& GetBossEvents() override { return *bossEvents; }
    LobbyEvents& GetLobbyEvents() override { return *lobbyEvents; }
    GalleryEvents& GetGalleryEvents() override { return *galleryEvents; }
    ShopEvents& GetShopEvents() override { return *shopEvents; }
    ChestEvents& GetChestEvents() override { return *chestEvents; }
    CurrencyEvents& GetCurrencyEvents() override { return *currencyEvents; }

private:
    // Members are built in this declaration order, whatever order the constructor's initializer
    // list has, and destroyed in reverse.
    std::unique_ptr<GrindEvents> grindEvents;
    std::unique_ptr<ShootEvents> shootEvents;
    std::unique_ptr<ResultEvents> resultEvents;
    std::unique_ptr<BossEvents> bossEvents;
    std::unique_ptr<LobbyEvents> lobbyEvents;
    std::unique_ptr<GalleryEvents> galleryEvents;
    std::unique_ptr<ShopEvents> shopEvents;
    std::unique_ptr<ChestEvents> chestEvents;
    std::unique_ptr<CurrencyEvents> currencyEvents;
};
BRINDLE_TYPE(GameEventService, "Brindle.Services.Events", "GameEventService", Bases<IGameEventService>);

} // namespace Brindle::Services::Events
