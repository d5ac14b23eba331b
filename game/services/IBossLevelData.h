#pragma once
// IBossLevelData: what the boss mode reads of a boss level: the grindables in launch order, the extra try's
// grindable, the boss target with its health and money, and the damage of one shot per aim zone (a zone missing
// from the record fails with Runtime::KeyNotFoundError).

#include "game/services/AimZone.h"
#include "game/services/GrindableType.h"
#include "game/services/TargetType.h"

#include <cstdint>
#include <vector>

namespace Brindle::Data::Boss {

class IBossLevelData {
public:
    virtual ~IBossLevelData() = default;
    virtual const std::vector<Grinding::GrindableType>& GetGrindables() const = 0;
    virtual Grinding::GrindableType GetExtraTryGrindable() const = 0;
    virtual Brindle::ShootingGallery::Targets::TargetType GetBossTargetType() const = 0;
    virtual float GetDamageByZone(Gx::Services::AimZone zone) const = 0;
    virtual float GetBossHealth() const = 0;
    virtual std::int32_t GetMoneyPerBossDestroy() const = 0;

protected:
    IBossLevelData() = default;
    IBossLevelData(const IBossLevelData&) = default;
    IBossLevelData& operator=(const IBossLevelData&) = default;
};

} // namespace Brindle::Data::Boss
