#pragma once
// GrindablesData: the grindables data asset: the kinds in catalogue order, the resource path of each kind's
// GrindableAssetData, the stick sensitivity, the steering hint's strength by angle difference, the automatic tilt
// that ends a grind when the finger lifts, the grindable's distance from the grinder while cutting and while idle,
// and the limit line's width, colours and upper blink speed.
//
// ControlSensitivity() is the field times the A/B data's controlSensitivityMultiplier, read from the locator's A/B
// service at every call (the built-in multiplier 1 when the locator holds no A/B service or record; the service's
// errors, before it is ready, pass through). GetHintPower(angleDiff) evaluates the curve and clamps to 0 .. 1.
// Get(type) loads the kind's record from the resources at every call (the engine caches the load); a kind without a
// path fails with Runtime::KeyNotFoundError, a path without a record answers nullptr.
//
// Validate() answers: the order non-empty and without repeats, a path for every kind of the order and only for
// those, every path naming a record of its own kind that passes its own Validate, and positive sensitivity,
// offsets and line width.
//
// Thread: the main thread only.

#include "engine/assets/ScriptableObject.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Color.h"
#include "game/services/GrindableAssetData.h"
#include "game/services/GrindableType.h"
#include "game/services/IDataAssetCheck.h"
#include "runtime/Reflection.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindle::Data::Grindables {

class GrindablesData final : public Engine::ScriptableObject, public IDataAssetCheck {
public:
    BRINDLE_OBJECT(GrindablesData)

    const std::vector<Grinding::GrindableType>& Order() const { return order; }
    float ControlSensitivity() const;
    float GetHintPower(float angleDiff) const;
    float AutoRotateAndTiltAutoLaunchToleranceAngleDeg() const { return autoRotateAndTiltAutoLaunchToleranceAngleDeg; }
    float GrinderCutOffset() const { return grinderCutOffset; }
    float GrinderIdleOffset() const { return grinderIdleOffset; }
    float LimitLineWidth() const { return limitLineWidth; }
    Engine::Color LimitLineColor() const { return limitLineColor; }
    Engine::Color LimitBlinkColor() const { return limitBlinkColor; }
    float LimitLineUpperBlinkSpeed() const { return limitLineUpperBlinkSpeed; }

    std::shared_ptr<GrindableAssetData> Get(Grinding::GrindableType grindableType) const;

    std::vector<std::string> Validate() const override;

    std::vector<Grinding::GrindableType> order;
    std::map<Grinding::GrindableType, std::string> grindableAssetDataPaths;
    float controlSensitivity = 0.0F;
    Engine::AnimationCurve hintPowerByAngleDiff;
    float autoRotateAndTiltAutoLaunchToleranceAngleDeg = 0.0F;
    float grinderCutOffset = 0.0F;
    float grinderIdleOffset = 0.0F;
    float limitLineWidth = 0.0F;
    Engine::Color limitLineColor;
    Engine::Color limitBlinkColor;
    float limitLineUpperBlinkSpeed = 0.0F;

    BRINDLE_FIELDS(GrindablesData, BRINDLE_FIELD(order), BRINDLE_FIELD(grindableAssetDataPaths),
                   BRINDLE_FIELD(controlSensitivity), BRINDLE_FIELD(hintPowerByAngleDiff),
                   BRINDLE_FIELD(autoRotateAndTiltAutoLaunchToleranceAngleDeg), BRINDLE_FIELD(grinderCutOffset),
                   BRINDLE_FIELD(grinderIdleOffset), BRINDLE_FIELD(limitLineWidth), BRINDLE_FIELD(limitLineColor),
                   BRINDLE_FIELD(limitBlinkColor), BRINDLE_FIELD(limitLineUpperBlinkSpeed))
};
BRINDLE_TYPE(GrindablesData, "Brindle.Data.Grindables", "GrindablesData", Bases<Engine::ScriptableObject>);

} // namespace Brindle::Data::Grindables
