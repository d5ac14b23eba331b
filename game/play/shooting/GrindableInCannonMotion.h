#pragma once
// GrindableInCannonMotion: the motion that carries the ground grindable from where it is into the cannon's muzzle,
// one per mode controller. Run() first raises GrindEvents::GrindableMovingToCannonBegan (0.8 s and the default
// ease), then builds and returns one sequence (id: this object) from the values read now, with g the active
// grindable, B the level's before-shot anchor and S the cannon's muzzle node:
//   0    .. 0.8   g moves to B's world position and turns to S's world rotation (default ease);
//   0.58          GrindEvents::GrindableLoadSoundBegan;
//   0.8  .. 0.98  g moves to (B.x, S.y, B.z) and turns to S's world rotation again;
//   0.98 .. 1.16  g moves to S's world position (InCirc).
// The level is the one given to the constructor, else the level service's active level.
// The caller appends its own completion step (the mode raises GrindableLoadedInCannon there). Clear() kills the
// motion without completing it (the mode controller calls it when it is destroyed; the destructor does it too, so
// no step runs after the object is gone). Run fails at once when there is
// no active level, grindable or anchor.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/services/ILevelService.h"
#include "game/services/events/IGameEventService.h"

#include <memory>

namespace Brindle::Level {
class LevelController;
} // namespace Brindle::Level

namespace Brindle::ShootingGallery {

class GrindableInCannonMotion final {
public:
    static constexpr float MoveToBeforeShotDuration = 0.8F;
    static constexpr float AlignDuration = 0.18F;
    static constexpr float IntoMuzzleDuration = 0.18F;
    static constexpr float LoadSoundTime = 0.58F;

    // Takes the level service and the event hub from ServicesHub::Instance().
    GrindableInCannonMotion();
    GrindableInCannonMotion(std::shared_ptr<Level::ILevelService> levelService,
                            std::shared_ptr<Services::Events::IGameEventService> gameEventService);
    // For the level's own mode controller: that level's grindable and anchors, whichever level the service holds.
    explicit GrindableInCannonMotion(const Level::LevelController& level);
    ~GrindableInCannonMotion();
    GrindableInCannonMotion(const GrindableInCannonMotion&) = delete;
    GrindableInCannonMotion& operator=(const GrindableInCannonMotion&) = delete;

    Engine::Sequence Run();
    void Clear();

private:
    std::shared_ptr<Level::ILevelService> levelService;
    std::shared_ptr<Services::Events::IGameEventService> gameEventService;
    Engine::Ref<const Level::LevelController> level;
};

} // namespace Brindle::ShootingGallery
