/*
 * The A/B-test record is checked in three states: untouched, filled with good remote JSON and
 * filled with bad JSON. Fill writes the JSON into the fixture's record, OneRecordService hands
 * that same object out, and AbTestServiceExtension::GetAbTestData returns it to the reader, by
 * which time values outside their ranges have been replaced by defaults. Because one object is
 * shared along this path, the tests can look at it through either pointer. The last test covers
 * the mapping from a control mode to its input mode, grinding mode and Russian label.
 */
#include "game/services/abtest/AbTestData.h"
#include "game/services/abtest/AbTestServiceExtension.h"
#include "game/services/abtest/ControlModeExtension.h"

#include "engine/json/JsonReader.h"
#include "engine/json/JsonSerializer.h"
#include "monetization/abtest/AbTestDataEntry.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gx::Services;
using Gx::Services::AbTest::ControlMode;
namespace ControlModeExtension = Gx::Services::AbTest::ControlModeExtension;
using Ua::InputMode;
using Ua::Grinding::GrindingMode;

// An A/B-test service that holds one record, as the real one does once it is ready.
class OneRecordService final : public Modules::General::Abstraction::IAbTestService {
public:
    BRINDLE_OBJECT(OneRecordService)
    explicit OneRecordService(std::shared_ptr<AbTestData> record) : record_(std::move(record)) {}
    // The type is compared by address, which relies on TypeOf giving the same TypeInfo object for
    // a type at each call. A request for another type throws, so a reader asking for the wrong
    // record cannot pass unnoticed.
    std::shared_ptr<Modules::General::Abstraction::IAbTestData> GetTestData(const Runtime::TypeInfo& type) override {
        if (&type != &Runtime::TypeOf<AbTestData>()) {
            throw Runtime::KeyNotFoundError("no such record");
        }
        return record_;
    }

private:
    std::shared_ptr<AbTestData> record_;
};

// GoogleTest builds a new fixture for each test, so values filled in by one test do not reach the
// next.
class AbTestDataTest : public Framework::Testing::FrameworkTest {
protected:
    // Fills the record the way the A/B-test service does.
    void Fill(const std::string& json) {
        const auto entry = ::AbTest::AbTestDataEntry::Of(record);
        entry.fill(*record, Engine::Json::JsonReader::Parse(json), Engine::Json::JsonSerializer());
    }
    std::shared_ptr<AbTestData> record = std::make_shared<AbTestData>();
};

TEST_F(AbTestDataTest, WithoutRemoteValuesEveryReaderSeesTheDefaults) {
    const auto data = AbTestServiceExtension::GetAbTestData(std::make_shared<OneRecordService>(record));
    // Pointer equality: the reader gets the service's record itself, not a copy.
    EXPECT_EQ(data, record);
    EXPECT_EQ(data->attackAngleExpandTime, 0.0F);
    EXPECT_EQ(data->autoAttackAngleSpeedDegreesPerSecond, -20.0F);
    EXPECT_EQ(data->cannonShotDamageMultiplier, 1.1F);
    EXPECT_FALSE(data->isNeedShow9ChestInterstitialBefore);
    EXPECT_FALSE(data->isNeedShow9ChestInterstitialAfter);
    EXPECT_TRUE(data->is9ChestOpenChestInterstitial);
    EXPECT_EQ(data->controlMode, ControlMode::InvisibleStick);
    EXPECT_EQ(data->mainCharacterType, MainCharacterType::Pemo);
    EXPECT_EQ(data->bestPrizeOpenIndices, (std::vector<std::int32_t>{2, 4, 6, 3, 8, 1, 4, 4, 4}));
    // The list of levels is compared only at its two ends: the first nine characters and the last
    // four.
    EXPECT_EQ(data->levels.substr(0, 9), "a1s,a2aa,");
    EXPECT_EQ(data->levels.substr(data->levels.size() - 4), ",c3j");
    // No warning means that the defaults pass their own range checks, the negative angle speed of
    // -20 among them.
    EXPECT_TRUE(Warnings().empty());
    EXPECT_THROW(AbTestServiceExtension::GetAbTestData(nullptr), Runtime::ArgumentNullError);
}

TEST_F(AbTestDataTest, RemoteValuesFillByMemberNameWithEnumsByNameAndArraysReplacedWhole) {
    Fill(R"({"controlMode": "AutoRotate", "mainCharacterType": "Kerrow", "bestPrizeOpenIndices": [5, 1],
             "levelRewardTickets": 50, "levels": "a1s,c1j"})");
    const auto data = AbTestServiceExtension::GetAbTestData(std::make_shared<OneRecordService>(record));
    // One remote mode answers two questions: AutoRotate is steered with the invisible stick and
    // grinds with GrindingMode::AutoRotate.
    EXPECT_EQ(ControlModeExtension::GetInputMode(data->controlMode), InputMode::InvisibleStick);
    EXPECT_EQ(ControlModeExtension::GetGrindingMode(data->controlMode), GrindingMode::AutoRotate);
    EXPECT_EQ(data->mainCharacterType, MainCharacterType::Kerrow);
    // Two remote entries leave a list of two; the other seven of the nine default entries do not
    // remain behind them.
    EXPECT_EQ(data->bestPrizeOpenIndices, (std::vector<std::int32_t>{5, 1}));
    EXPECT_EQ(data->levelRewardTickets, 50);
    EXPECT_EQ(data->levels, "a1s,c1j");
}

TEST_F(AbTestDataTest, OutOfRangeRemoteValuesAreLoggedAndGoBackToTheirDefaults) {
    // Nine of these eleven values are refused. An empty list and an empty string count as out of
    // range, as do the number 9, which names no control mode, and the character "None", although
    // it is written as a name.
    Fill(R"({"cannonAngleArrowSpeedMultiplier": 0, "attackAngleExpandStiffness": -2, "controlMode": 9,
             "attackAngleExpandTime": -1, "bestPrizeOpenIndices": [], "levels": "", "levelRewardTickets": -5,
             "controlSensitivityMultiplier": 2.5, "attackAngleStart": 95, "mainCharacterType": "None",
             "incorrectProgressSpeedMultiplier": 0})");
    const auto data = AbTestServiceExtension::GetAbTestData(std::make_shared<OneRecordService>(record));
    EXPECT_EQ(data->cannonAngleArrowSpeedMultiplier, 1.0F);
    EXPECT_EQ(data->attackAngleExpandStiffness, 4.0F);
    EXPECT_EQ(data->controlMode, ControlMode::InvisibleStick);
    EXPECT_EQ(data->attackAngleExpandTime, 0.0F);
    EXPECT_EQ(data->bestPrizeOpenIndices.size(), 9U);
    EXPECT_EQ(data->levels, AbTestData::DefaultLevels);
    EXPECT_EQ(data->levelRewardTickets, 35);
    EXPECT_EQ(data->attackAngleStart, 20.0F);
    EXPECT_EQ(data->mainCharacterType, MainCharacterType::Pemo);
    // Values inside their ranges stay, 0 among them where it is no divisor.
    EXPECT_EQ(data->controlSensitivityMultiplier, 2.5F);
    EXPECT_EQ(data->incorrectProgressSpeedMultiplier, 0.0F);
    const auto warnings = Warnings();
    // One warning for each refused value: eleven were filled in, and controlSensitivityMultiplier
    // and incorrectProgressSpeedMultiplier were kept.
    EXPECT_EQ(warnings.size(), 9U);
    // The search accepts the message at any position, so the order in which members are checked is
    // left open, but its text must match exactly, with six decimals in both numbers.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "[AbTestData] The remote value 0.000000 of 'cannonAngleArrowSpeedMultiplier' is out of range; "
                        "the default 1.000000 stays."),
              warnings.end())
        << ::testing::PrintToString(warnings);
    // Once checked, nothing is left to fix.
    EXPECT_EQ(record->Validate(), 0);
}

TEST(ControlModeExtensionTest, EachModeHasItsInputSteeringAndLabel) {
    struct Case {
        ControlMode mode;
        InputMode input;
        GrindingMode grinding;
        std::string label;
    };
    // Three modes share the InvisibleStick input and differ in the grinding mode alone, so neither
    // lookup can stand in for the other.
    for (const Case& test :
         {Case{ControlMode::None, InputMode::None, GrindingMode::None, "Выключено"},
          Case{ControlMode::InvisibleStick, InputMode::InvisibleStick, GrindingMode::Manual, "Невидимый джойстик"},
          Case{ControlMode::VisibleStick, InputMode::VisibleStick, GrindingMode::Manual, "Видимый джойстик"},
          Case{ControlMode::AutoRotate, InputMode::InvisibleStick, GrindingMode::AutoRotate, "Автовращение"},
          Case{ControlMode::AutoRotateAndTilt, InputMode::InvisibleStick, GrindingMode::AutoRotateAndTilt,
               "Автовращение и автонаклон"}}) {
        EXPECT_EQ(ControlModeExtension::GetInputMode(test.mode), test.input);
        EXPECT_EQ(ControlModeExtension::GetGrindingMode(test.mode), test.grinding);
        EXPECT_EQ(ControlModeExtension::GetRussian(test.mode), test.label);
    }
    // The value 5 names no mode. The two mode lookups answer None for it, while the label lookup
    // throws and names its parameter.
    const auto outside = static_cast<ControlMode>(5);
    EXPECT_EQ(ControlModeExtension::GetInputMode(outside), InputMode::None);
    EXPECT_EQ(ControlModeExtension::GetGrindingMode(outside), GrindingMode::None);
    try {
        ControlModeExtension::GetRussian(outside);
        ADD_FAILURE();
    } catch (const Runtime::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "controlMode");
    }
}

} // namespace
