#pragma once
// ShopSoundsController: the shop screen's cue, added by the shop screen when it wakes: "shop_object_respawn" each
// time a page of the shop starts popping its items in (GalleryEvents::GridItemsShowBegan).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Sounds {

class ShopSoundsController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ShopSoundsController)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GalleryEvents_OnGridItemsShowBegan();

    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;

    BRINDLE_FIELDS(ShopSoundsController)
};
BRINDLE_TYPE(ShopSoundsController, "Brindle.Sounds", "ShopSoundsController", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
