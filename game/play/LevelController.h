#pragma once
// LevelController: the component that runs one level, added by the level service to the new level scene's root.
// Initialize(info), once, right after it was added, in this order: keeps the entry; takes the trophy of the
// record's environment (None for default levels); checks the record against the entry's kind (a boss entry needs a
// boss record, a default or bonus entry a default record, else Runtime::InvalidCastError) and takes the shot
// camera mode to start with (the entry's when not None, else the record's); adds the GrindingController, then the
// mode controller of the kind (BossModeController with the boss record, else DefaultModeController with the kind and
// the record: each creates its first grindable), then LevelSkybox. Every component it adds wakes and is enabled at
// once. The other gameplay controllers (shooting gallery, judges, the cameras, vibration and sounds) join at their
// places in that order as they are built.
//
// There is no teardown of its own: the level service destroys the whole level, and each component lets go of
// what it holds when it is disabled.
//
// LevelControllerExtension::GetAnchors / GetBossAnchors: the LevelAnchors / BossAnchors on the level's root
// (nullptr when the level scene has none); GetGrindingController and the active level's, likewise.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "game/services/ILevelController.h"
#include "game/services/ShootingGalleryCameraMode.h"
#include "game/services/TrophyType.h"
#include "runtime/Reflection.h"

#include <memory>

namespace Brindle::Grinding {
class GrindingController;
}

namespace Brindle::Level {

class ILevelService;
class LevelAnchors;
class BossAnchors;

class LevelController final : public Engine::Behaviour, public ILevelController {
public:
    BRINDLE_OBJECT(LevelController)

    void Initialize(std::shared_ptr<const LevelInfo> info) override;
    const std::shared_ptr<const Level::LevelInfo>& GetLevelInfo() const override { return levelInfo; }

    Cameras::ShootingGalleryCameraMode StartShootingGalleryCameraMode() const noexcept { return startCameraMode; }
    Trophies::TrophyType TrophyType() const noexcept { return trophyType; }

    static Cameras::ShootingGalleryCameraMode
    ResolveStartShootingGalleryCameraMode(Cameras::ShootingGalleryCameraMode levelDataCameraMode,
                                          const Level::LevelInfo& levelInfo);

private:
    std::shared_ptr<const Level::LevelInfo> levelInfo;
    Cameras::ShootingGalleryCameraMode startCameraMode = Cameras::ShootingGalleryCameraMode::None;
    Trophies::TrophyType trophyType = Trophies::TrophyType::None;

    BRINDLE_FIELDS(LevelController)
};
BRINDLE_TYPE(LevelController, "Brindle.Level", "LevelController", Bases<Engine::Behaviour>);

namespace LevelControllerExtension {
LevelAnchors* GetAnchors(const LevelController& level);
BossAnchors* GetBossAnchors(const LevelController& level);
// The GrindingController on the level's root (nullptr without one).
Grinding::GrindingController* GetGrindingController(const LevelController& level);
// The active level of the service as a LevelController (nullptr without an active level).
LevelController* GetActiveLevel(ILevelService& levelService);
// The active level's grinding controller (nullptr without an active level or controller).
Grinding::GrindingController* GetActiveGrindingController(ILevelService& levelService);
} // namespace LevelControllerExtension

} // namespace Brindle::Level
