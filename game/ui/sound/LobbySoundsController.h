#pragma once
// LobbySoundsController: the lobby room's cue, added by the room's controller when it initializes:
// "lobby_item_unlock" each time a bought item is shown after its unlock (LobbyEvents::ItemShowedAfterUnlock).
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"
#include "runtime/Reflection.h"

#include <memory>
#include <string>

namespace Brindle::Sounds {

class LobbySoundsController final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LobbySoundsController)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LobbyEvents_OnItemShowedAfterUnlock(const std::string& itemId);

    std::shared_ptr<Gx::Services::ISoundsService> soundsService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;

    BRINDLE_FIELDS(LobbySoundsController)
};
BRINDLE_TYPE(LobbySoundsController, "Brindle.Sounds", "LobbySoundsController", Bases<Engine::Behaviour>);

} // namespace Brindle::Sounds
