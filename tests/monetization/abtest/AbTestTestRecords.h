/*
 * Gives tests two sample records derived from IAbTestData. Each describes itself through a
 * BRINDLE_FIELDS list inside the class and a BRINDLE_TYPE line after it, so its fields can be
 * found by name at run time. The member initialisers are the values a new record holds until
 * something writes to it.
 */
#pragma once
// Records of the shapes the game registers with the A/B-test service: numbers, a text, a flag, an enum read by
// name, an array, and private nested reward records marked for JSON.

#include "engine/json/StringEnumConverter.h"
#include "framework/runtime/abstraction/IAbTestData.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <vector>

namespace AbTestTests {

enum class TestControlMode { None = 0, InvisibleStick = 1, VisibleStick = 2, AutoRotate = 3 };
BRINDLE_ENUM(TestControlMode, "AbTestTests", "TestControlMode", None, InvisibleStick, VisibleStick, AutoRotate);

class TunedValues final : public Modules::General::Abstraction::IAbTestData {
public:
    BRINDLE_OBJECT(TunedValues)

    float controlSensitivityMultiplier = 1;
    int levelRewardTickets = 35;
    bool isNeedShow9ChestInterstitialBefore = false;
    TestControlMode controlMode = TestControlMode::InvisibleStick;
    std::vector<int> bestPrizeOpenIndices{2, 4, 6};
    std::string levels = "a1s,a2aa";

    // A new member needs an entry here as well as its declaration. The converter tag lets
    // controlMode be given as text such as VisibleStick instead of 2.
    BRINDLE_FIELDS(TunedValues, BRINDLE_FIELD(controlSensitivityMultiplier), BRINDLE_FIELD(levelRewardTickets),
                   BRINDLE_FIELD(isNeedShow9ChestInterstitialBefore),
                   BRINDLE_FIELD(controlMode, Tags<Engine::Json::StringEnumConverter>),
                   BRINDLE_FIELD(bestPrizeOpenIndices), BRINDLE_FIELD(levels))
};
BRINDLE_TYPE(TunedValues, "AbTestTests", "TunedValues", Bases<Modules::General::Abstraction::IAbTestData>);

struct TestRewardSettings {
    std::vector<int> rewardedMain;
    std::vector<int> rewardedLoop;
    float rewardValue = 0;
    BRINDLE_FIELDS(TestRewardSettings, BRINDLE_FIELD(rewardedMain), BRINDLE_FIELD(rewardedLoop),
                   BRINDLE_FIELD(rewardValue))
};
BRINDLE_TYPE(TestRewardSettings, "AbTestTests", "TestRewardSettings");

class RewardValues final : public Modules::General::Abstraction::IAbTestData {
public:
    BRINDLE_OBJECT(RewardValues)

    const TestRewardSettings& SingleChest() const { return singleChestSettings; }

private:
    // Filled by position: rewardedMain stays empty, rewardedLoop gets 0, 2, 0, 1 and rewardValue
    // gets 0. Swapping the two vectors in TestRewardSettings would still compile but change this
    // record.
    TestRewardSettings singleChestSettings{{}, {0, 2, 0, 1}, 0};

    BRINDLE_FIELDS(RewardValues, BRINDLE_FIELD(singleChestSettings, Private, JsonNamed))
};
BRINDLE_TYPE(RewardValues, "AbTestTests", "RewardValues", Bases<Modules::General::Abstraction::IAbTestData>);

} // namespace AbTestTests
