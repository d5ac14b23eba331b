/*
 * Plays one cue through the sounds service whenever the gallery event GridItemsShowBegan is raised
 * while this component is enabled. Awake fetches both services from the hub and has to run first,
 * since the other methods use them without a null check.
 */
#include "game/ui/sound/ShopSoundsController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"
#include "game/ui/sound/CueSubscriptions.h"

BRINDLE_COMPONENT(Brindle::Sounds::ShopSoundsController);

namespace Brindle::Sounds {

void ShopSoundsController::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    soundsService = hub.SoundsService();
    gameEventService = hub.GameEventService();
}

void ShopSoundsController::OnEnable() {
    Subscribe(gameEventService->GetGalleryEvents().GridItemsShowBegan, this,
              &ShopSoundsController::GalleryEvents_OnGridItemsShowBegan);
}

void ShopSoundsController::OnDisable() {
    // Names the same event, object and method as OnEnable, so the handler added there is removed.
    Unsubscribe(gameEventService->GetGalleryEvents().GridItemsShowBegan, this,
                &ShopSoundsController::GalleryEvents_OnGridItemsShowBegan);
}

void ShopSoundsController::GalleryEvents_OnGridItemsShowBegan() {
    soundsService->Play(std::string(AudioKeys::Ui::ShopObjectRespawn), {});
}

} // namespace Brindle::Sounds
