#pragma once
// ShootingService: IShootingService. It hears ShootEvents::AimFinished for the rest of the run and sets the damage
// of the new shot from the active level (read through its IShootingLevel, the component on the level's root that
// implements it):
//   default and bonus levels: (p x m) x (1 - k[zone] / n), with p the grind's correct progress, m the A/B data's
//     cannonShotDamageMultiplier and n the number of targets; k is 0, 1, 2, 3, 6, 9 from Green to Yellow3 (0 for
//     None and any other value), the number of targets a perfect grind at m = 1 leaves standing in that zone;
//   boss levels: the boss level record's damage for the zone (a zone missing there fails with its error).
// A level with neither mode (or one whose root answers no IShootingLevel) fails with
// Runtime::InvalidOperationError when the player fires; with no active level at all the shot carries 0.
//
// The inputs and the result are kept sound: p is taken within 0 .. 1 and m at 0 or more, the zone factor
// 1 - k / n within 0 .. 1 (1 when the row is empty, since no target can then take damage), and a result that is
// negative or not a number is 0; so a poor grind, few targets or a bad remote value never give a damage that
// heals a target. The boss damage is kept at 0 or more likewise.
//
// Thread: the main thread only.

#include "game/services/AimZone.h"
#include "game/services/ILevelService.h"
#include "game/services/IShootingLevel.h"
#include "game/services/IShootingService.h"
#include "game/services/events/IGameEventService.h"

#include <memory>

namespace Gx::Services {

class ShootingService final : public IShootingService {
public:
    BRINDLE_OBJECT(ShootingService)

    ShootingService(std::shared_ptr<Brindle::Level::ILevelService> levelService,
                    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService);
    // The hub keeps the service for the life of the process; one made and dropped by a test takes its handler
    // away with it.
    ~ShootingService() override;
    ShootingService(const ShootingService&) = delete;
    ShootingService& operator=(const ShootingService&) = delete;

    float Damage() const override { return damage; }
    void DecreaseDamage(float v) override;

    // The zone factor k of the default damage.
    static float ZoneFactor(AimZone zone) noexcept;
    // The default damage for a grind progress, a multiplier, a row of targetsCount and a zone, kept sound as the
    // header says.
    static float GetDefaultDamage(float correctProgress, float multiplier, int targetsCount, AimZone zone) noexcept;

private:
    void ShootEvents_OnAimFinished(const Brindle::Services::Events::AimFinishEventInfo& info);

    std::shared_ptr<Brindle::Level::ILevelService> levelService;
    std::shared_ptr<Brindle::Services::Events::IGameEventService> gameEventService;
    float damage = 0.0F;
};
BRINDLE_TYPE(ShootingService, "Gx.Services", "ShootingService", Bases<IShootingService>);

} // namespace Gx::Services
