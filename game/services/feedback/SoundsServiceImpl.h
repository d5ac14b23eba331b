#pragma once
// SoundsServiceImpl: the hub's sounds service (ISoundsService.h). It pushes the stored switches to the sound
// player when it is made and after every change of a switch (music first, then sound); every other call goes
// straight to the player (Pause and Unpause with no reason). PauseMusic sets only the player's music flag off.
//
// Thread: the main thread only.

#include "game/services/IPrefsService.h"
#include "game/services/events/IGameEventService.h"
#include "game/services/feedback/ISoundsService.h"

#include <memory>

namespace Gx::Services {

class SoundsServiceImpl final : public ISoundsService {
public:
    BRINDLE_OBJECT(SoundsServiceImpl)

    // The event hub is taken as the hub's order asks and not kept.
    SoundsServiceImpl(std::shared_ptr<IPrefsService> prefsService,
                      const std::shared_ptr<Brindle::Services::Events::IGameEventService>& gameEventService);

    bool IsMusicEnabled() override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() override;
    void SetIsSoundEnabled(bool value) override;
    Handle Play(const std::string& key, FinishCallback finishPlayCallback) override;
    void Pause(const Handle& handle) override;
    void Unpause(const Handle& handle) override;
    void Stop(const Handle& handle) override;
    void PauseMusic() override;
    void UnpauseMusic() override;
    void MuteAll(const std::string& reason) override;
    void UnmuteAll(const std::string& reason) override;

private:
    void UpdateSwitches();

    std::shared_ptr<IPrefsService> prefsService;
};
BRINDLE_TYPE(SoundsServiceImpl, "Gx.Services", "SoundsServiceImpl", Bases<ISoundsService>);

} // namespace Gx::Services
