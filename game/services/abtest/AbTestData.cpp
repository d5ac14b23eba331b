/*
 * Checks a record of settings field by field and puts the default in place of a value that breaks
 * its rule. Validate supplies the rule for each field and Check applies it, returning 1 for a
 * replacement and 0 otherwise, so the sum tells the caller how many fields were replaced. Fields
 * are judged separately: one bad value does not discard the others. The defaults come from a
 * freshly constructed AbTestData, so a changed default there also changes the fallback here.
 */
#include "game/services/abtest/AbTestData.h"

#include "engine/core/Debug.h"
#include "game/services/LevelGroups.h"

#include <cmath>
#include <functional>

namespace Gx::Services {

namespace {

// The branch is chosen at compile time, so a new field type needs its own branch unless
// std::to_string accepts it.
template <class T> std::string Text(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Runtime::EnumName(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + value + "\"";
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
        return value.empty() ? "[]" : "[...]";
    } else {
        return std::to_string(value);
    }
}

// One check: a value outside `accepted` goes back to the default and is logged.
template <class T>
int Check(const char* name, T& field, const T& defaultValue, const std::function<bool(const T&)>& accepted) {
    if (accepted(field)) {
        return 0;
    }
    // Logged before the assignment, while the field still holds the refused value.
    Engine::Debug::LogWarning(std::string("[AbTestData] The remote value ") + Text(field) + " of '" + name +
                              "' is out of range; the default " + Text(defaultValue) + " stays.");
    field = defaultValue;
    return 1;
}

bool Finite(float value) {
    return std::isfinite(value);
}
bool Positive(float value) {
    return std::isfinite(value) && value > 0.0F;
}
// Zero passes here but not in Positive: the damage multiplier may be 0, the shot speed multiplier
// may not.
bool NotNegative(float value) {
    return std::isfinite(value) && value >= 0.0F;
}

} // namespace

int AbTestData::Validate() {
    const AbTestData defaults;
    // These are std::function objects because Check cannot deduce T from a bare lambda; the calls
    // below that pass a lambda directly name T themselves.
    const std::function<bool(const float&)> finite = [](const float& v) { return Finite(v); };
    const std::function<bool(const float&)> positive = [](const float& v) { return Positive(v); };
    const std::function<bool(const float&)> notNegative = [](const float& v) { return NotNegative(v); };
    const std::function<bool(const std::int32_t&)> count = [](const std::int32_t& v) { return v >= 0; };
    int fixed = 0;
    fixed += Check("controlSensitivityMultiplier", controlSensitivityMultiplier, defaults.controlSensitivityMultiplier,
                   positive);
    // Only finiteness is required of the two automatic speeds, so 0 and negative values are kept.
    fixed += Check("autoRotateSpeedDegreesPerSecond", autoRotateSpeedDegreesPerSecond,
                   defaults.autoRotateSpeedDegreesPerSecond, finite);
    fixed += Check("autoAttackAngleSpeedDegreesPerSecond", autoAttackAngleSpeedDegreesPerSecond,
                   defaults.autoAttackAngleSpeedDegreesPerSecond, finite);
    // Two separate refusals: None, and a number that names no mode.
    fixed +=
        Check<AbTest::ControlMode>("controlMode", controlMode, defaults.controlMode, [](const AbTest::ControlMode& v) {
            return v != AbTest::ControlMode::None && Runtime::IsEnumDefined(v);
        });
    fixed += Check("incorrectProgressSpeedMultiplier", incorrectProgressSpeedMultiplier,
                   defaults.incorrectProgressSpeedMultiplier, notNegative);
    fixed += Check("attackAngleExpandTime", attackAngleExpandTime, defaults.attackAngleExpandTime, notNegative);
    // Both ends are allowed: 0 and 90 stay, while 90.5 goes back to the default.
    fixed += Check<float>("attackAngleStart", attackAngleStart, defaults.attackAngleStart,
                          [](const float& v) { return Finite(v) && v >= 0.0F && v <= 90.0F; });
    fixed +=
        Check("attackAngleExpandStiffness", attackAngleExpandStiffness, defaults.attackAngleExpandStiffness, positive);
    fixed += Check("cannonAngleArrowSpeedMultiplier", cannonAngleArrowSpeedMultiplier,
                   defaults.cannonAngleArrowSpeedMultiplier, positive);
    fixed +=
        Check("cannonShotSpeedMultiplier", cannonShotSpeedMultiplier, defaults.cannonShotSpeedMultiplier, positive);
    fixed += Check("cannonShotDamageMultiplier", cannonShotDamageMultiplier, defaults.cannonShotDamageMultiplier,
                   notNegative);
    fixed += Check("minLevelForRateUsShowing", minLevelForRateUsShowing, defaults.minLevelForRateUsShowing, count);
    fixed += Check<std::string>("levels", levels, defaults.levels,
                                [](const std::string& v) { return Brindle::Level::LevelGroups::IsValid(v); });
    fixed += Check("levelRewardTickets", levelRewardTickets, defaults.levelRewardTickets, count);
    // Only emptiness is tested; the indices themselves are kept as they came.
    fixed +=
        Check<std::vector<std::int32_t>>("bestPrizeOpenIndices", bestPrizeOpenIndices, defaults.bestPrizeOpenIndices,
                                         [](const std::vector<std::int32_t>& v) { return !v.empty(); });
    fixed += Check<MainCharacterType>(
        "mainCharacterType", mainCharacterType, defaults.mainCharacterType,
        [](const MainCharacterType& v) { return v != MainCharacterType::None && Runtime::IsEnumDefined(v); });
    return fixed;
}

} // namespace Gx::Services
