/*
 * Maps three chest events to one-shot sounds. Awake stores the sounds service and the event hub,
 * OnEnable and OnDisable add and remove the same three handlers, and a handler does no more than
 * pick a key and play it. Both services are used without a null test, so the hub has to supply
 * them before the component is enabled.
 */
#include "game/ui/sound/ChestsScreenSoundsController.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/ServicesHub.h"
#include "game/ui/sound/AudioKeys.h"
#include "game/ui/sound/CueSubscriptions.h"

#include <algorithm>
#include <string>

BRINDLE_COMPONENT(Brindle::Sounds::ChestsScreenSoundsController);

namespace Brindle::Sounds {

void ChestsScreenSoundsController::Awake() {
    const Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    soundsService = hub.SoundsService();
    gameEventService = hub.GameEventService();
}

void ChestsScreenSoundsController::OnEnable() {
    Services::Events::ChestEvents& events = gameEventService->GetChestEvents();
    Subscribe(events.ChestOpenBegan, this, &ChestsScreenSoundsController::ChestEvents_OnChestOpenBegan);
    Subscribe(events.ChestItemClaimed, this, &ChestsScreenSoundsController::ChestEvents_OnChestItemClaimed);
    Subscribe(events.KeyShowed, this, &ChestsScreenSoundsController::ChestEvents_OnKeyShowed);
}

void ChestsScreenSoundsController::OnDisable() {
    Services::Events::ChestEvents& events = gameEventService->GetChestEvents();
    // The handler is built afresh from owner and member, so each pair here has to match one in
    // OnEnable or that subscription stays.
    Unsubscribe(events.ChestOpenBegan, this, &ChestsScreenSoundsController::ChestEvents_OnChestOpenBegan);
    Unsubscribe(events.ChestItemClaimed, this, &ChestsScreenSoundsController::ChestEvents_OnChestItemClaimed);
    Unsubscribe(events.KeyShowed, this, &ChestsScreenSoundsController::ChestEvents_OnKeyShowed);
}

void ChestsScreenSoundsController::ChestEvents_OnChestOpenBegan() {
    soundsService->Play(std::string(AudioKeys::Ui::ChestOpen), {});
}

void ChestsScreenSoundsController::ChestEvents_OnChestItemClaimed(
    const Services::Events::ChestEvents::ChestItemClaimInfo& /*info*/) {
    soundsService->Play(std::string(AudioKeys::Ui::ConfettiDrop), {});
}

void ChestsScreenSoundsController::ChestEvents_OnKeyShowed(std::int32_t keyIndex) {
    // An index below 0 would read before the table; it takes the first sound.
    const auto last = static_cast<std::int32_t>(KeySounds.size()) - 1;
    // With three sounds last is 2, so index 1 stays 1, 5 becomes 2 and -1 becomes 0. The table
    // needs at least one entry, since std::clamp requires the lower bound not to exceed the upper.
    const std::int32_t index = std::clamp(keyIndex, 0, last);
    soundsService->Play(std::string(KeySounds.at(static_cast<std::size_t>(index))), {});
}

} // namespace Brindle::Sounds
