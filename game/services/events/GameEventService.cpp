#include "game/services/events/GameEventService.h"

namespace Brindle::Services::Events {

// The domains are made in the order the interface lists them.
GameEventService::GameEventService()
    : grindEvents(std::make_unique<GrindEvents>()), shootEvents(std::make_unique<ShootEvents>()),
      resultEvents(std::make_unique<ResultEvents>()), bossEvents(std::make_unique<BossEvents>()),
      lobbyEvents(std::make_unique<LobbyEvents>()), galleryEvents(std::make_unique<GalleryEvents>()),
      shopEvents(std::make_unique<ShopEvents>()), chestEvents(std::make_unique<ChestEvents>()),
      currencyEvents(std::make_unique<CurrencyEvents>()) {}

} // namespace Brindle::Services::Events
