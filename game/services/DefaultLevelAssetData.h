#pragma once
// DefaultLevelAssetData: the record of one default or bonus level: the bonus grindable, the row's money step, its
// ordinary and finishing target slots (the row has as many targets as both lists), the level scene, the shot
// camera mode when the level entry gives none, and the sky.

#include "engine/assets/ScriptableObject.h"
#include "game/services/GrindableType.h"
#include "game/services/ILevelData.h"
#include "game/services/TargetInfo.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <vector>

namespace Brindle::Data::Levels {

class DefaultLevelAssetData final : public Engine::ScriptableObject,
                                    public Level::ILevelData,
                                    public Level::ISkyboxProvider {
public:
    BRINDLE_OBJECT(DefaultLevelAssetData)

    Grinding::GrindableType GrindableType() const { return grindableType; }
    std::int32_t TargetMoneyReward() const { return targetMoneyReward; }
    const std::vector<TargetInfo>& Targets() const { return targets; }
    const std::vector<TargetInfo>& FinishTargets() const { return finishTargets; }
    Level::EnvironmentType GetEnvironmentType() const override { return environmentType; }
    Cameras::ShootingGalleryCameraMode GetShootingGalleryCameraMode() const override {
        return shootingGalleryCameraMode;
    }
    std::shared_ptr<Engine::Material> GetSkyboxMaterial() const override { return skyboxMaterial; }

    Grinding::GrindableType grindableType = Grinding::GrindableType::None;
    std::int32_t targetMoneyReward = 0;
    std::vector<TargetInfo> targets = std::vector<TargetInfo>(9);
    std::vector<TargetInfo> finishTargets = std::vector<TargetInfo>(3);
    Level::EnvironmentType environmentType = Level::EnvironmentType::None;
    Cameras::ShootingGalleryCameraMode shootingGalleryCameraMode = Cameras::ShootingGalleryCameraMode::None;
    std::shared_ptr<Engine::Material> skyboxMaterial;

    BRINDLE_FIELDS(DefaultLevelAssetData, BRINDLE_FIELD(grindableType), BRINDLE_FIELD(targetMoneyReward),
                   BRINDLE_FIELD(targets), BRINDLE_FIELD(finishTargets), BRINDLE_FIELD(environmentType),
                   BRINDLE_FIELD(shootingGalleryCameraMode), BRINDLE_FIELD(skyboxMaterial))
};
BRINDLE_TYPE(DefaultLevelAssetData, "Brindle.Data.Levels", "DefaultLevelAssetData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Levels
