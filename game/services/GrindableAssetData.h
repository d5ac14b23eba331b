#pragma once
// GrindableAssetData: the record of one grindable kind: the material of the faces its cuts expose, the chips
// effect's path and whether the grinder also throws sparks and smoke, the limit height (the share of the mesh's
// height, from its top, that is to be ground away), the volumes that count as full correct and full incorrect
// progress, the progress at which lifting the finger launches, the attack angles, the steering hint's weight and
// margin, and the colour of the limit line's upper blink.
//
// Validate() answers what the set-up and the progress rely on: the kind set, a limit ratio strictly between 0 and
// 1, positive volumes, a launch progress within (0, 1], positive attack angles, a hint weight of 0 or more, and a
// hint margin that is a number. The margin is the depth below the limit line that the hint's lean reaches; a
// negative one stops the lean that far above the line, so that a full push grinds down to the line without
// touching the part to save.
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/math/Color.h"
#include "game/services/GrindableType.h"
#include "game/services/IDataAssetCheck.h"
#include "runtime/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle::Data::Grindables {

class GrindableAssetData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(GrindableAssetData)

    Grinding::GrindableType GrindableType() const { return grindableType; }
    const std::shared_ptr<Engine::Material>& SliceMaterial() const { return sliceMaterial; }
    const std::string& PartsVfxPath() const { return partsVfxPath; }
    bool ShouldPlaySparksAndSmokeVfx() const { return shouldPlaySparksAndSmokeVfx; }
    float GrindLimitHeightRatio() const { return grindLimitHeightRatio; }
    float VolumeToCut() const { return volumeToCut; }
    float ManualVolumeToSave() const { return manualVolumeToSave; }
    float AutoRotateAndTiltVolumeToSave() const { return autoRotateAndTiltVolumeToSave; }
    float AutoLaunchProgress() const { return autoLaunchProgress; }
    float ManualMaxAttackAngle() const { return manualMaxAttackAngle; }
    float AutoAttackAngleLimit() const { return autoAttackAngleLimit; }
    float HintPower() const { return hintPower; }
    float HintSafeArea() const { return hintSafeArea; }
    Engine::Color LimitLineUpperBlinkColor() const { return limitLineUpperBlinkColor; }

    std::vector<std::string> Validate() const override;

    Grinding::GrindableType grindableType = Grinding::GrindableType::None;
    std::shared_ptr<Engine::Material> sliceMaterial;
    std::string partsVfxPath;
    bool shouldPlaySparksAndSmokeVfx = false;
    float grindLimitHeightRatio = 0.0F;
    float volumeToCut = 0.0F;
    float manualVolumeToSave = 0.0F;
    float autoRotateAndTiltVolumeToSave = 0.0F;
    float autoLaunchProgress = 0.0F;
    float manualMaxAttackAngle = 0.0F;
    float autoAttackAngleLimit = 0.0F;
    float hintPower = 1.0F;
    float hintSafeArea = 0.0F;
    Engine::Color limitLineUpperBlinkColor;

    BRINDLE_FIELDS(GrindableAssetData, BRINDLE_FIELD(grindableType), BRINDLE_FIELD(sliceMaterial),
                   BRINDLE_FIELD(partsVfxPath), BRINDLE_FIELD(shouldPlaySparksAndSmokeVfx),
                   BRINDLE_FIELD(grindLimitHeightRatio), BRINDLE_FIELD(volumeToCut), BRINDLE_FIELD(manualVolumeToSave),
                   BRINDLE_FIELD(autoRotateAndTiltVolumeToSave), BRINDLE_FIELD(autoLaunchProgress),
                   BRINDLE_FIELD(manualMaxAttackAngle), BRINDLE_FIELD(autoAttackAngleLimit), BRINDLE_FIELD(hintPower),
                   BRINDLE_FIELD(hintSafeArea), BRINDLE_FIELD(limitLineUpperBlinkColor))
};
BRINDLE_TYPE(GrindableAssetData, "Brindle.Data.Grindables", "GrindableAssetData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Grindables
