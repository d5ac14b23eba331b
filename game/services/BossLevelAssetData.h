#pragma once
// BossLevelAssetData: the record of one boss level. Its scene is the boss target's environment (Boss_Phone gives
// BossPhone, and so on: the target's value less 9980); a record whose target is no boss fails GetEnvironmentType
// with Runtime::InvalidOperationError. moneyPerUnusedGrindable is kept with the record; nothing reads it.

#include "engine/assets/ScriptableObject.h"
#include "game/services/IBossLevelData.h"
#include "game/services/ILevelData.h"
#include "runtime/Reflection.h"

#include <map>

namespace Brindle::Data::Levels {

class BossLevelAssetData final : public Engine::ScriptableObject,
                                 public Boss::IBossLevelData,
                                 public Level::ILevelData {
public:
    BRINDLE_OBJECT(BossLevelAssetData)

    const std::vector<Grinding::GrindableType>& GetGrindables() const override { return grindables; }
    Grinding::GrindableType GetExtraTryGrindable() const override { return extraGrindableType; }
    Brindle::ShootingGallery::Targets::TargetType GetBossTargetType() const override { return bossTargetType; }
    float GetDamageByZone(Gx::Services::AimZone zone) const override;
    float GetBossHealth() const override { return bossHealth; }
    std::int32_t GetMoneyPerBossDestroy() const override { return moneyPerBossDestroy; }
    Level::EnvironmentType GetEnvironmentType() const override;
    Cameras::ShootingGalleryCameraMode GetShootingGalleryCameraMode() const override {
        return shootingGalleryCameraMode;
    }

    Brindle::ShootingGallery::Targets::TargetType bossTargetType =
        Brindle::ShootingGallery::Targets::TargetType::Boss_Phone;
    float bossHealth = 0.0F;
    std::map<Gx::Services::AimZone, float> damages;
    std::vector<Grinding::GrindableType> grindables;
    Grinding::GrindableType extraGrindableType = Grinding::GrindableType::None;
    std::int32_t moneyPerBossDestroy = 0;
    std::int32_t moneyPerUnusedGrindable = 0;
    Cameras::ShootingGalleryCameraMode shootingGalleryCameraMode = Cameras::ShootingGalleryCameraMode::None;

    BRINDLE_FIELDS(BossLevelAssetData, BRINDLE_FIELD(bossTargetType), BRINDLE_FIELD(bossHealth), BRINDLE_FIELD(damages),
                   BRINDLE_FIELD(grindables), BRINDLE_FIELD(extraGrindableType), BRINDLE_FIELD(moneyPerBossDestroy),
                   BRINDLE_FIELD(moneyPerUnusedGrindable), BRINDLE_FIELD(shootingGalleryCameraMode))
};
BRINDLE_TYPE(BossLevelAssetData, "Brindle.Data.Levels", "BossLevelAssetData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Levels
