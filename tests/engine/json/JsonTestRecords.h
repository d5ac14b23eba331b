/*
 * Supplies the enums and records that the serializer tests write, read and compare. Each type
 * pairs its C++ declaration with reflection macros that name its fields or enumerators, and the
 * serializer works from those lists. The defaults and the order of the listed fields are part of
 * the tests' expectations, so changing either changes expected text elsewhere.
 */
#pragma once
// Records for the JSON library's tests, shaped like the game's A/B data: enums written by name and by number,
// arrays, nested records, private fields marked for the JSON reader, a renamed member and a derived record.

#include "engine/json/StringEnumConverter.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace JsonTests {

// The numbers matter as well as the names, because the tests read a value from either: 2 must stay
// VisibleStick.
enum class ControlMode { None = 0, InvisibleStick = 1, VisibleStick = 2, AutoRotate = 3, AutoRotateAndTilt = 4 };
// The two strings form the name used in error messages, "JsonTests.ControlMode". The list repeats
// the enumerators, so a new one belongs in both places.
BRINDLE_ENUM(ControlMode, "JsonTests", "ControlMode", None, InvisibleStick, VisibleStick, AutoRotate,
             AutoRotateAndTilt);

enum class ShowState { None = 0, Rewarded = 1, FreeReward = 2 };
BRINDLE_ENUM(ShowState, "JsonTests", "ShowState", None, Rewarded, FreeReward);

// Its own defaults are empty lists and 0, unlike the value AbTestData starts with. The tests tell
// a fresh record from a reused one by that difference.
struct RewardSettings {
    std::vector<ShowState> rewardedMain;
    std::vector<ShowState> rewardedLoop;
    float rewardValue = 0;

    friend bool operator==(const RewardSettings&, const RewardSettings&) = default;
    BRINDLE_FIELDS(RewardSettings, BRINDLE_FIELD(rewardedMain), BRINDLE_FIELD(rewardedLoop), BRINDLE_FIELD(rewardValue))
};
BRINDLE_TYPE(RewardSettings, "JsonTests", "RewardSettings");

class AbTestData {
public:
    float controlSensitivityMultiplier = 1;
    ControlMode controlMode = ControlMode::InvisibleStick;
    int minLevelForRateUsShowing = 2;
    std::string levels = "a1s,a2aa";
    bool is9ChestOpenChestInterstitial = true;
    std::vector<int> bestPrizeOpenIndices = {2, 4, 6, 3, 8, 1, 4, 4, 4};
    ShowState plainState = ShowState::Rewarded;
    std::optional<int> bonus;
    std::map<std::string, int> counters;

    const RewardSettings& SingleChest() const { return singleChestSettings; }
    RewardSettings& SingleChest() { return singleChestSettings; }
    int Cache() const { return cache; }
    void SetCache(int value) { cache = value; }

    friend bool operator==(const AbTestData&, const AbTestData&) = default;

private:
    // The two loop entries are given here and not in RewardSettings, so they are lost when the
    // record is made anew.
    RewardSettings singleChestSettings{{}, {ShowState::None, ShowState::FreeReward}, 0};
    int cache = 7;
    // Private fields are listed too. JsonNamed brings singleChestSettings into the JSON, while
    // cache, marked Private alone, stays out.
    BRINDLE_FIELDS(AbTestData, BRINDLE_FIELD(controlSensitivityMultiplier),
                   BRINDLE_FIELD(controlMode, Tags<Engine::Json::StringEnumConverter>),
                   BRINDLE_FIELD(minLevelForRateUsShowing), BRINDLE_FIELD(levels),
                   BRINDLE_FIELD(is9ChestOpenChestInterstitial), BRINDLE_FIELD(bestPrizeOpenIndices),
                   BRINDLE_FIELD(plainState), BRINDLE_FIELD(bonus), BRINDLE_FIELD(counters),
                   BRINDLE_FIELD(singleChestSettings, Private, JsonNamed), BRINDLE_FIELD(cache, Private))
};
BRINDLE_TYPE(AbTestData, "JsonTests", "AbTestData");

// Covers empty values: the unset optional and the null pointer are both written as null.
struct Manifest {
    std::optional<std::string> ETag;
    std::string groupName = "hardcoded";
    std::shared_ptr<RewardSettings> reward;
    std::vector<std::string> skipped;

    BRINDLE_FIELDS(Manifest, BRINDLE_FIELD(ETag), BRINDLE_FIELD(groupName, JsonName("AbTestGroupName")),
                   BRINDLE_FIELD(reward), BRINDLE_FIELD(skipped, NotSerialized))
};
BRINDLE_TYPE(Manifest, "JsonTests", "Manifest");

struct Base {
    int id = 1;
    int level = 2;
    BRINDLE_FIELDS(Base, BRINDLE_FIELD(id), BRINDLE_FIELD(level))
};
BRINDLE_TYPE(Base, "JsonTests", "Base");

struct Derived : Base {
    int level = 3; // hides Base::level
    std::string name = "d";
    // Names Base so that id is read and written too, ahead of the derived fields.
    BRINDLE_DERIVED_FIELDS(Derived, Base, BRINDLE_FIELD(level), BRINDLE_FIELD(name))
};
BRINDLE_TYPE(Derived, "JsonTests", "Derived", Bases<Base>);

} // namespace JsonTests
