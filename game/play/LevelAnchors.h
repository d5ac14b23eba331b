#pragma once
// LevelAnchors: on the root of every level scene, the places every gameplay part works at: where the ground
// grindable is shown and where it waits before the cannon, the cannon holder, the parent of the row of targets,
// the judges' seats and area, and the six camera poses. All are set in the level scene; the gameplay parts rely on
// them without checking (the content check makes sure every level scene sets them).
//
// The five cannon getters read the cannon the cannon holder built (Cannon.h): the muzzle node, the yaw and pitch
// roots, the shot animation and the physics root; they fail at once (Runtime::ObjectDisposedError) when the holder
// or its cannon is missing.
//
// GetJudgesBounds(): the judges' area, centred on judgeBounds' world position, its size judgeBounds' local scale.
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Bounds.h"
#include "game/play/CannonSkinController.h"
#include "runtime/Reflection.h"

#include <vector>

namespace Brindle::Level {

class LevelAnchors final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(LevelAnchors)

    Engine::Transform* GrindableDemoRoot() const { return grindableDemoRoot.Get(); }
    Engine::Transform* GrindableBeforeShotRoot() const { return grindableBeforeShotRoot.Get(); }
    Upgrade::CannonSkinController* CannonSkinController() const { return cannonSkinController.Get(); }
    Engine::Transform* GrindableOnShotRoot() const;
    Engine::Transform* CannonRotateYawRoot() const;
    Engine::Transform* CannonRotatePitchRoot() const;
    ShootingGallery::Cannon::CannonAnimation* CannonAnimation() const;
    Engine::Transform* CannonPhysicsRoot() const;
    Engine::Transform* TargetsRoot() const { return targetsRoot.Get(); }
    const std::vector<Engine::Ref<Engine::Transform>>& JudgeAnchors() const { return judgeAnchors; }
    Engine::Transform* CameraGrinderIdle() const { return cameraGrinderIdle.Get(); }
    Engine::Transform* CameraGrinderCut() const { return cameraGrinderCut.Get(); }
    Engine::Transform* CameraDemo() const { return cameraDemo.Get(); }
    Engine::Transform* CameraBeforeShot() const { return cameraBeforeShot.Get(); }
    Engine::Transform* CameraBeforeShotSide() const { return cameraBeforeShotSide.Get(); }
    Engine::Transform* CameraJudgesFace() const { return cameraJudgesFace.Get(); }
    Engine::Bounds GetJudgesBounds() const;

    Engine::Ref<Engine::Transform> grindableDemoRoot;
    Engine::Ref<Engine::Transform> grindableBeforeShotRoot;
    Engine::Ref<Upgrade::CannonSkinController> cannonSkinController;
    Engine::Ref<Engine::Transform> targetsRoot;
    std::vector<Engine::Ref<Engine::Transform>> judgeAnchors;
    Engine::Ref<Engine::Transform> judgeBounds;
    Engine::Ref<Engine::Transform> cameraGrinderIdle;
    Engine::Ref<Engine::Transform> cameraGrinderCut;
    Engine::Ref<Engine::Transform> cameraDemo;
    Engine::Ref<Engine::Transform> cameraBeforeShot;
    Engine::Ref<Engine::Transform> cameraBeforeShotSide;
    Engine::Ref<Engine::Transform> cameraJudgesFace;

    BRINDLE_FIELDS(LevelAnchors, BRINDLE_FIELD(grindableDemoRoot), BRINDLE_FIELD(grindableBeforeShotRoot),
                   BRINDLE_FIELD(cannonSkinController), BRINDLE_FIELD(targetsRoot), BRINDLE_FIELD(judgeAnchors),
                   BRINDLE_FIELD(judgeBounds), BRINDLE_FIELD(cameraGrinderIdle), BRINDLE_FIELD(cameraGrinderCut),
                   BRINDLE_FIELD(cameraDemo), BRINDLE_FIELD(cameraBeforeShot), BRINDLE_FIELD(cameraBeforeShotSide),
                   BRINDLE_FIELD(cameraJudgesFace))
};
BRINDLE_TYPE(LevelAnchors, "Brindle.Level", "LevelAnchors", Bases<Engine::Behaviour>);
} // namespace Brindle::Level
