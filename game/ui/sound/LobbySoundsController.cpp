/*
 * Plays one sound when the hub reports an item shown after its unlock. The subscription lasts from
 * OnEnable to OnDisable, so a disabled component stays silent; Awake has to have stored both
 * services by then.
 */
#include "game/ui/sound/LobbySoundsController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"
#include "game/ui/sound/CueSubscriptions.h"

BRINDLE_COMPONENT(Brindle::Sounds::LobbySoundsController);

namespace Brindle::Sounds {

void LobbySoundsController::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    soundsService = hub.SoundsService();
    gameEventService = hub.GameEventService();
}

void LobbySoundsController::OnEnable() {
    Subscribe(gameEventService->GetLobbyEvents().ItemShowedAfterUnlock, this,
              &LobbySoundsController::LobbyEvents_OnItemShowedAfterUnlock);
}

void LobbySoundsController::OnDisable() {
    // Has to name the same owner and member as OnEnable, because the handler is rebuilt for the
    // removal, not stored.
    Unsubscribe(gameEventService->GetLobbyEvents().ItemShowedAfterUnlock, this,
                &LobbySoundsController::LobbyEvents_OnItemShowedAfterUnlock);
}

void LobbySoundsController::LobbyEvents_OnItemShowedAfterUnlock(const std::string& /*itemId*/) {
    soundsService->Play(std::string(AudioKeys::Ui::LobbyItemUnlock), {});
}

} // namespace Brindle::Sounds
