#pragma once
// AbTestData: the game's remotely tunable values, each with the built-in default that applies when the A/B-test
// server sends nothing. A field's name is its key in the remote configuration; controlMode and mainCharacterType
// travel by name; an array from the configuration replaces the default one whole.
//
// Remote values are checked against the ranges the game can play with (Validate): a value outside its range (a
// zero or negative divisor or multiplier, a control mode or character that is no value of its enumeration, a level
// sequence that LevelGroups cannot play (a piece without a level number from 1 that fits 32 bits, such as the empty
// piece of a trailing comma), an empty prize-place list, a negative count, a value that is not finite) is logged
// with the field's name and the value, and the field goes back to its default. AbTestServiceExtension::GetAbTestData
// validates before it hands the record out, so every reader sees checked values; after the first time there is
// nothing left to fix. attackAngleExpandTime keeps its default 0 (a divisor there: its user guards the division).
//
// Thread: the main thread only.

#include "engine/json/StringEnumConverter.h"
#include "framework/runtime/abstraction/IAbTestData.h"
#include "game/services/abtest/ControlMode.h"
#include "game/services/abtest/MainCharacterType.h"
#include "runtime/Reflection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gx::Services {

class AbTestData final : public Modules::General::Abstraction::IAbTestData {
public:
    BRINDLE_OBJECT(AbTestData)

    static constexpr const char* DefaultLevels =
        "a1s,a2aa,b1y,a3w,a4ab,b2t,a5q,a6u,a7ac,c1j,a8z,a9ad,b3x,a10v,a11r,b4ae,a12z,a13s,a14t,c2j,a15aa,a16y,b5ab,"
        "a17w,a18u,b6x,a19v,a20ad,a21q,c3j";

    float controlSensitivityMultiplier = 1;
    float autoRotateSpeedDegreesPerSecond = 1440;
    float autoAttackAngleSpeedDegreesPerSecond = -20;
    AbTest::ControlMode controlMode = AbTest::ControlMode::InvisibleStick;
    float incorrectProgressSpeedMultiplier = 1;
    float attackAngleExpandTime = 0;
    float attackAngleStart = 20;
    float attackAngleExpandStiffness = 4;
    float cannonAngleArrowSpeedMultiplier = 1;
    float cannonShotSpeedMultiplier = 1;
    float cannonShotDamageMultiplier = 1.1F;
    std::int32_t minLevelForRateUsShowing = 2;
    std::string levels = DefaultLevels;
    std::int32_t levelRewardTickets = 35;
    bool isNeedShow9ChestInterstitialBefore = false;
    bool isNeedShow9ChestInterstitialAfter = false;
    bool is9ChestOpenChestInterstitial = true;
    std::vector<std::int32_t> bestPrizeOpenIndices{2, 4, 6, 3, 8, 1, 4, 4, 4};
    MainCharacterType mainCharacterType = MainCharacterType::Pemo;

    // Puts every out-of-range field back to its default, logging each (see the header); answers how many.
    int Validate();

    BRINDLE_FIELDS(AbTestData, BRINDLE_FIELD(controlSensitivityMultiplier),
                   BRINDLE_FIELD(autoRotateSpeedDegreesPerSecond), BRINDLE_FIELD(autoAttackAngleSpeedDegreesPerSecond),
                   BRINDLE_FIELD(controlMode, Tags<Engine::Json::StringEnumConverter>),
                   BRINDLE_FIELD(incorrectProgressSpeedMultiplier), BRINDLE_FIELD(attackAngleExpandTime),
                   BRINDLE_FIELD(attackAngleStart), BRINDLE_FIELD(attackAngleExpandStiffness),
                   BRINDLE_FIELD(cannonAngleArrowSpeedMultiplier), BRINDLE_FIELD(cannonShotSpeedMultiplier),
                   BRINDLE_FIELD(cannonShotDamageMultiplier), BRINDLE_FIELD(minLevelForRateUsShowing),
                   BRINDLE_FIELD(levels), BRINDLE_FIELD(levelRewardTickets),
                   BRINDLE_FIELD(isNeedShow9ChestInterstitialBefore), BRINDLE_FIELD(isNeedShow9ChestInterstitialAfter),
                   BRINDLE_FIELD(is9ChestOpenChestInterstitial), BRINDLE_FIELD(bestPrizeOpenIndices),
                   BRINDLE_FIELD(mainCharacterType, Tags<Engine::Json::StringEnumConverter>))
};
BRINDLE_TYPE(AbTestData, "Gx.Services", "AbTestData", Bases<Modules::General::Abstraction::IAbTestData>);

} // namespace Gx::Services
