// The static data records' own checks and lookups: for each record a sound fixture that passes its check, and a
// table of single faults, each of which must be named; then the lookups whose rules the readers rely on.

#include "game/services/CameraData.h"
#include "game/services/GrindableAssetData.h"
#include "game/services/GrindablesData.h"
#include "game/services/JudgesData.h"
#include "game/services/ShootingGalleryCameraModeExtension.h"
#include "game/services/ShootingGalleryData.h"
#include "game/services/assets/LobbyData.h"
#include "game/services/assets/LobbyItemAssetData.h"
#include "game/services/shop/CannonSkinUnlockItemAsset.h"
#include "game/services/shop/GrinderSkinUnlockItemAsset.h"
#include "game/services/shop/ShopData.h"
#include "game/services/shop/TargetUnlockItemAsset.h"

#include "engine/assets/Resources.h"
#include "framework/runtime/Services.h"
#include "game/services/abtest/AbTestData.h"
#include "runtime/Errors.h"
#include "tests/game/services/DataAssetChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using DataAssetChecksTests::DataAssetChecksTest;
using DataAssetChecksTests::ExpectFaultsNamed;
using namespace Brindle::Data;
using Brindle::Cameras::ShootingGalleryCameraMode;
using Brindle::Cameras::ShootingGalleryCameraModeExtension;
using Brindle::Grinding::GrindableType;
using Brindle::ShootingGallery::Targets::TargetType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;
using Gx::Services::AimZone;
namespace CJ = Brindle::Characters::Judges;

// An A/B-test service that is ready and holds the game's record.
class ReadyAbTestService final : public Modules::General::Abstraction::IAbTestService {
public:
    BRINDLE_OBJECT(ReadyAbTestService)
    std::shared_ptr<Gx::Services::AbTestData> data = std::make_shared<Gx::Services::AbTestData>();
    // The requested type is ignored and the same shared record is returned on each call, so a test
    // that edits data changes what the next reader gets without registering the service again.
    std::shared_ptr<Modules::General::Abstraction::IAbTestData> GetTestData(const Runtime::TypeInfo&) override {
        return data;
    }
};
BRINDLE_TYPE(ReadyAbTestService, "DataAssetChecksTests", "ReadyAbTestService",
             Bases<Modules::General::Abstraction::IAbTestService>);

// [SECTION] Camera

Camera::CameraData::ConfigMap FollowConfigs() {
    // The map holds default configs for the numbers 1 to 16 without a gap. Mode 2, StayNearCannon,
    // is included although FollowDistantlyModes leaves it out, because ValidateConfigs refuses a
    // map without it.
    Camera::CameraData::ConfigMap configs;
    for (int mode = 1; mode <= 16; ++mode) {
        configs[static_cast<ShootingGalleryCameraMode>(mode)] = {};
    }
    return configs;
}

// The combined modes come from the extension's own list, so a mode added there gets its configs
// here too. Each receives two configs, the count the lookup test expects back; the row that pops
// one leaves a single config, which must be reported under the mode's name.
std::shared_ptr<Camera::CameraData> SoundCameraData() {
    auto data = std::make_shared<Camera::CameraData>();
    data->configs = FollowConfigs();
    for (ShootingGalleryCameraMode mode : ShootingGalleryCameraModeExtension::CombinedModes()) {
        data->combinedConfigs[mode] = std::vector<Brindle::Cameras::CameraFollowDistantlyConfig>(2);
    }
    // All four shake values have to pass together, because the rows below spoil one of them at a
    // time and the untouched record must give no problem at all.
    data->grindingShake = {0.15F, 0.03F, 20, 6};
    return data;
}

TEST_F(DataAssetChecksTest, CameraDataNamesEachMissingOrMisplacedMode) {
    using Mode = ShootingGalleryCameraMode;
    // The record type is spelled out because it cannot be deduced from a plain function and a
    // braced list. The maker runs again for each row, so an erased mode does not carry over into
    // the next one. Three rows share the prefix "configs:", so they prove that the map is refused
    // but not which mode the message mentions.
    ExpectFaultsNamed<Camera::CameraData>(
        SoundCameraData,
        {{"a follow mode left out", [](auto& d) { d.configs.erase(Mode::FollowLeft); }, "configs:"},
         {"a combined mode among the follow configs", [](auto& d) { d.configs[Mode::FollowBackFarBack] = {}; },
          "configs:"},
         {"None among the follow configs", [](auto& d) { d.configs[Mode::None] = {}; }, "configs:"},
         {"a combined mode with one config",
          [](auto& d) { d.combinedConfigs[Mode::FollowLeftAngledRightAngled].pop_back(); },
          "combinedConfigs.FollowLeftAngledRightAngled:"},
         {"a combined mode left out", [](auto& d) { d.combinedConfigs.erase(Mode::FollowBackLeftFar); },
          "combinedConfigs.FollowBackLeftFar:"},
         {"a still shake", [](auto& d) { d.grindingShake.duration = 0; }, "grindingShake.duration:"},
         {"no amplitude", [](auto& d) { d.grindingShake.amplitude = 0; }, "grindingShake.amplitude:"},
         {"no vibrato", [](auto& d) { d.grindingShake.vibrato = 0; }, "grindingShake.vibrato:"},
         {"a negative delay", [](auto& d) { d.grindingShake.stopFramesDelay = -1; },
          "grindingShake.stopFramesDelay:"}});
}

// Both edges and a gap are covered: 0 and 17 lie just outside the range, and taking out 2 leaves
// 15 entries whose lowest and highest modes are still right. A check that looked only at the ends
// would accept that last map.
TEST_F(DataAssetChecksTest, TheFollowConfigCheckWantsExactlyTheModesOneToSixteen) {
    using Mode = ShootingGalleryCameraMode;
    struct Case {
        const char* name;
        std::function<void(Camera::CameraData::ConfigMap&)> change;
        bool valid;
    };
    const std::vector<Case> cases{
        {"the modes 1 to 16", [](auto&) {}, true},
        {"plus 17", [](auto& c) { c[Mode::FollowBackFarBack] = {}; }, false},
        {"plus 0", [](auto& c) { c[Mode::None] = {}; }, false},
        {"without 2", [](auto& c) { c.erase(Mode::StayNearCannon); }, false},
    };
    for (const Case& entry : cases) {
        // A new map for each case keeps the changes apart; with a shared one, the added 17 would
        // still be there when the case without 2 runs, and that case could fail for the wrong
        // reason.
        auto configs = FollowConfigs();
        entry.change(configs);
        EXPECT_EQ(Camera::CameraData::ValidateConfigs(configs), entry.valid) << entry.name;
    }
    // An absent map is refused as well, which differs from passing an empty one: the parameter can
    // hold no map at all.
    EXPECT_FALSE(Camera::CameraData::ValidateConfigs(std::nullopt));

    const auto data = SoundCameraData();
    // Comparing addresses shows that the lookup hands out the stored config itself and not a copy,
    // so the reference depends on the record staying alive and the entry staying in the map.
    EXPECT_EQ(&data->GetFollowDistantlyConfig(Mode::FollowTop), &data->configs.at(Mode::FollowTop));
    // The two getters do not fall back on each other. FollowBackFarBack has only combined configs
    // and FollowTop only a single one, so asking the wrong getter throws instead of giving a
    // default config.
    EXPECT_THROW(data->GetFollowDistantlyConfig(Mode::FollowBackFarBack), Runtime::KeyNotFoundError);
    EXPECT_EQ(data->GetFollowDistantlyCombinedConfig(Mode::FollowBackFarBack).size(), 2U);
    EXPECT_THROW(data->GetFollowDistantlyCombinedConfig(Mode::FollowTop), Runtime::KeyNotFoundError);
}

TEST_F(DataAssetChecksTest, TheModeListsSplitTheEnumerationWithoutNoneAndTheCannonMode) {
    std::vector<int> follow;
    for (ShootingGalleryCameraMode mode : ShootingGalleryCameraModeExtension::FollowDistantlyModes()) {
        follow.push_back(static_cast<int>(mode));
    }
    // The gap between 1 and 3 is StayNearCannon. It has an entry in the config map but is not a
    // mode that follows at a distance, so code that walks this list skips it.
    EXPECT_EQ(follow, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    const auto& combined = ShootingGalleryCameraModeExtension::CombinedModes();
    // The size is asserted, not just expected, because front and back on an empty list would be
    // undefined behaviour; a wrong count ends the test here.
    ASSERT_EQ(combined.size(), 15U);
    EXPECT_EQ(combined.front(), ShootingGalleryCameraMode::FollowBackFarBack);
    EXPECT_EQ(combined.back(), ShootingGalleryCameraMode::FollowBackLeftFar);
}

// [SECTION] Judges

std::shared_ptr<Judges::JudgesData> SoundJudgesData() {
    auto data = std::make_shared<Judges::JudgesData>();
    // One reaction per score from 0 to 10 gives 11 entries in which position equals score. The
    // rows below depend on that: erasing begin() + 4 removes exactly the score 4, and pop_back
    // removes the score 10.
    for (int score = 0; score <= 10; ++score) {
        data->Reactions.push_back({score, CJ::JudgeReactionType::Neutral, 1});
    }
    data->ReactionIds = {0, 1, 2};
    data->Camera = {{1.0F, Engine::Ease::OutSine}, {1.0F, Engine::Ease::Linear}};
    // These two lists are the stock that the environments draw from. Witch and PiratesHook are
    // left out on purpose, so adding either to an environment makes it refer to something the
    // record does not define.
    data->Judges = {{CJ::JudgeType::Bee}, {CJ::JudgeType::Elf}, {CJ::JudgeType::King}, {CJ::JudgeType::Cook_00}};
    data->Items = {{Brindle::Characters::ItemType::Regular, CJ::JudgeItemType::ScoreTable},
                   {Brindle::Characters::ItemType::Silly, CJ::JudgeItemType::Fish},
                   {Brindle::Characters::ItemType::Silly, CJ::JudgeItemType::KitchenPan}};
    // Position matters here: the rows below reach None as entry 0 and the kitchen as entry 1. None
    // has exactly one regular item, ScoreTable, and one silly item, Fish, so replacing its list
    // with ScoreTable alone leaves no silly item to draw.
    data->Environments = {{Brindle::Level::EnvironmentType::None,
                           {CJ::JudgeType::Bee, CJ::JudgeType::Elf, CJ::JudgeType::King},
                           {CJ::JudgeItemType::ScoreTable, CJ::JudgeItemType::Fish},
                           0.2F},
                          // Always silly, so it needs no regular item.
                          {Brindle::Level::EnvironmentType::BonusKitchen,
                           {CJ::JudgeType::Cook_00},
                           {CJ::JudgeItemType::KitchenPan},
                           0.99F}};
    return data;
}

TEST_F(DataAssetChecksTest, JudgesDataNamesEachBrokenExpectationOfTheShow) {
    // A row passes once some problem starts with its text, so further problems caused by the same
    // change do no harm. The last row lowers the kitchen's silly chance from 0.99 to 0.5: the
    // regular kind can then be drawn, and the list that holds only KitchenPan is no longer enough.
    ExpectFaultsNamed<Judges::JudgesData>(
        SoundJudgesData,
        {{"a score without its reaction", [](auto& d) { d.Reactions.erase(d.Reactions.begin() + 4); },
          "Reactions: no entry for the score 4"},
         {"a top score below the best shot's", [](auto& d) { d.Reactions.pop_back(); },
          "Reactions: needs an entry for every score from 0 to 10"},
         {"too few variants for three judges", [](auto& d) { d.ReactionIds.pop_back(); }, "ReactionIds: needs"},
         {"a variant twice",
          [](auto& d) {
              // The list keeps its three entries, so the count still suffices for three judges and
              // the repeated 1 is what remains to be reported. The row before covers the opposite
              // case, two distinct variants for three judges.
              d.ReactionIds = {0, 1, 1};
          },
          "ReactionIds: a variant"},
         {"a camera motion of no length", [](auto& d) { d.Camera.FrontMotion.Time = 0; }, "Camera:"},
         {"a negative delay", [](auto& d) { d.MaxReactionDelay = -1; }, "MaxReactionDelay:"},
         {"a chance above 1", [](auto& d) { d.UpDownGradeJudgeReactionChance = 1.5F; },
          "UpDownGradeJudgeReactionChance:"},
         {"no fallback environment", [](auto& d) { d.Environments.erase(d.Environments.begin()); },
          "Environments: no entry for None"},
         {"an unknown judge", [](auto& d) { d.Environments[0].JudgeTypes.push_back(CJ::JudgeType::Witch); },
          "Environments.None: the judge Witch"},
         {"an unknown item",
          [](auto& d) { d.Environments[0].JudgeItemTypes.push_back(CJ::JudgeItemType::PiratesHook); },
          "Environments.None: the item PiratesHook"},
         {"no silly item", [](auto& d) { d.Environments[0].JudgeItemTypes = {CJ::JudgeItemType::ScoreTable}; },
          "Environments.None: no silly item"},
         {"no regular item while the regular kind can be drawn",
          [](auto& d) { d.Environments[1].SillyItemChance = 0.5F; }, "Environments.BonusKitchen: no regular item"}});
}

// [SECTION] Grindables

std::shared_ptr<Grindables::GrindableAssetData> SoundGrindable(GrindableType kind) {
    // Only the kind varies, so the same values serve for Bat, Bone and Candle. hintSafeArea keeps
    // its default, which therefore has to pass the check too. The height ratio must lie strictly
    // between 0 and 1, since the rows below reject both ends.
    auto record = std::make_shared<Grindables::GrindableAssetData>();
    record->grindableType = kind;
    record->grindLimitHeightRatio = 0.35F;
    record->volumeToCut = 0.2F;
    record->manualVolumeToSave = 0.1F;
    record->autoRotateAndTiltVolumeToSave = 0.2F;
    record->autoLaunchProgress = 0.9F;
    record->manualMaxAttackAngle = 45;
    record->autoAttackAngleLimit = 50;
    return record;
}

TEST_F(DataAssetChecksTest, AGrindableRecordNamesEachValueTheSplitAndTheProgressCannotUse) {
    // The lambda is needed because the maker takes no arguments while SoundGrindable wants a kind.
    // The last row uses NaN because it compares false with every number: a plain test such as
    // value < 0 would let it through, so this row holds the check to noticing it.
    ExpectFaultsNamed<Grindables::GrindableAssetData>(
        [] { return SoundGrindable(GrindableType::Bat); },
        {{"no kind", [](auto& r) { r.grindableType = GrindableType::None; }, "grindableType:"},
         {"a limit at the top", [](auto& r) { r.grindLimitHeightRatio = 0; }, "grindLimitHeightRatio:"},
         {"a limit at the bottom", [](auto& r) { r.grindLimitHeightRatio = 1; }, "grindLimitHeightRatio:"},
         {"nothing to cut", [](auto& r) { r.volumeToCut = 0; }, "volumeToCut:"},
         {"nothing to save by hand", [](auto& r) { r.manualVolumeToSave = 0; }, "manualVolumeToSave:"},
         {"nothing to save under the automatic tilt", [](auto& r) { r.autoRotateAndTiltVolumeToSave = -1; },
          "autoRotateAndTiltVolumeToSave:"},
         {"a launch beyond full progress", [](auto& r) { r.autoLaunchProgress = 1.5F; }, "autoLaunchProgress:"},
         {"no tilt", [](auto& r) { r.manualMaxAttackAngle = 0; }, "manualMaxAttackAngle:"},
         {"a hint margin that is no number", [](auto& r) { r.hintSafeArea = std::nanf(""); }, "hintSafeArea:"}});
}

// Two grindables whose records sit in memory under "Test/Grindables/".
std::shared_ptr<Grindables::GrindablesData> SoundGrindablesData() {
    // The path is built from the enumerator's name, so it has to agree with the literal paths
    // given to grindableAssetDataPaths further down. As a maker this function runs once per row,
    // and each run adds the same paths again with equal records.
    for (GrindableType kind : {GrindableType::Bat, GrindableType::Bone}) {
        Engine::Resources::AddAsset("Test/Grindables/" + Runtime::EnumName(kind), SoundGrindable(kind));
    }
    // Candle's record has a limit ratio of 1, which its own check rejects. It is stored but
    // appears in neither the order nor the paths, so the data stays sound until a row lists it.
    auto broken = SoundGrindable(GrindableType::Candle);
    broken->grindLimitHeightRatio = 1;
    Engine::Resources::AddAsset("Test/Grindables/Broken", broken);
    auto data = std::make_shared<Grindables::GrindablesData>();
    // The order and the path map must name the same kinds: a kind without a path and a path
    // without a kind are both reported. Anyone adding a kind here has to add its path and its
    // stored record as well.
    data->order = {GrindableType::Bat, GrindableType::Bone};
    data->grindableAssetDataPaths = {{GrindableType::Bat, "Test/Grindables/Bat"},
                                     {GrindableType::Bone, "Test/Grindables/Bone"}};
    data->controlSensitivity = 4;
    data->grinderCutOffset = 0.1F;
    data->grinderIdleOffset = 0.6F;
    data->limitLineWidth = 0.04F;
    return data;
}

TEST_F(DataAssetChecksTest, GrindablesDataNamesEachKindWithoutASoundRecordOfItsOwn) {
    ExpectFaultsNamed<Grindables::GrindablesData>(
        SoundGrindablesData,
        {{"an empty order",
          [](auto& d) {
              // Both containers are cleared together. With the order alone emptied, the paths of
              // Bat and Bone would belong to kinds outside the order and add problems of their
              // own.
              d.order.clear();
              d.grindableAssetDataPaths.clear();
          },
          "order: lists no grindable"},
         {"a kind twice", [](auto& d) { d.order.push_back(GrindableType::Bat); }, "order: a grindable"},
         {"a kind without a path", [](auto& d) { d.order.push_back(GrindableType::Candle); },
          "grindableAssetDataPaths: no path for Candle"},
         {"a path for a kind outside the order",
          [](auto& d) { d.grindableAssetDataPaths[GrindableType::Pin] = "Test/Grindables/Bat"; },
          "grindableAssetDataPaths.Pin: the kind is not in the order"},
         {"a path without a record",
          [](auto& d) { d.grindableAssetDataPaths[GrindableType::Bone] = "Test/Grindables/Nothing"; },
          "grindableAssetDataPaths.Bone: no GrindableAssetData"},
         {"a record of another kind",
          [](auto& d) { d.grindableAssetDataPaths[GrindableType::Bone] = "Test/Grindables/Bat"; },
          "grindableAssetDataPaths.Bone: the record at 'Test/Grindables/Bat' is of Bat"},
         {"a record that fails its own check",
          [](auto& d) {
              // Candle gets both an order entry and a path, so the one thing left to report is the
              // record itself. The expected text shows how a nested problem is passed on: the
              // path's key comes first, then the record's own message about grindLimitHeightRatio.
              d.order.push_back(GrindableType::Candle);
              d.grindableAssetDataPaths[GrindableType::Candle] = "Test/Grindables/Broken";
          },
          "grindableAssetDataPaths.Candle: grindLimitHeightRatio:"},
         {"no sensitivity", [](auto& d) { d.controlSensitivity = 0; }, "controlSensitivity:"},
         {"no line", [](auto& d) { d.limitLineWidth = 0; }, "limitLineWidth:"}});
}

TEST_F(DataAssetChecksTest, GrindablesDataLooksUpRecordsHintsAndSensitivity) {
    const auto data = SoundGrindablesData();
    // The lookup gives the very object that the resources hold, so a change made through one would
    // be seen through the other.
    EXPECT_EQ(data->Get(GrindableType::Bone),
              Engine::Resources::Load<Grindables::GrindableAssetData>("Test/Grindables/Bone"));
    // Get fails in two ways that callers must tell apart: a kind without a path throws, while a
    // kind whose path leads to no record gives null.
    EXPECT_THROW(data->Get(GrindableType::Pin), Runtime::KeyNotFoundError);
    data->grindableAssetDataPaths[GrindableType::Pin] = "Test/Grindables/Nothing";
    EXPECT_EQ(data->Get(GrindableType::Pin), nullptr);

    // The curve runs from -1 to 2; the power is clamped to 0 .. 1 on both sides.
    data->hintPowerByAngleDiff = Engine::AnimationCurve({{-10, -1}, {0, 0.5F}, {10, 2}});
    // The samples are taken exactly at the curve's keys, so the results do not depend on how it
    // interpolates between them. The raw values -1, 0.5 and 2 come out as 0, 0.5 and 1.
    EXPECT_FLOAT_EQ(data->GetHintPower(-10), 0);
    EXPECT_FLOAT_EQ(data->GetHintPower(0), 0.5F);
    EXPECT_FLOAT_EQ(data->GetHintPower(10), 1);
    // Without an A/B-test service the built-in multiplier 1 applies.
    EXPECT_FLOAT_EQ(data->ControlSensitivity(), 4);
}

// [SECTION] Shooting gallery

std::shared_ptr<ShootingGallery::ShootingGalleryData> SoundShootingGalleryData() {
    auto data = std::make_shared<ShootingGallery::ShootingGalleryData>();
    data->cannonShootVelocity = 30;
    // The thresholds rise strictly, so each zone owns a band of its own: the second takes powers
    // above 0.1 up to 0.2. The zones are numbered from 1, hence the index zone - 1.
    const float thresholds[] = {0.1F, 0.2F, 0.4F, 0.6F, 0.8F, 1.0F};
    for (int zone = 1; zone <= 6; ++zone) {
        const auto key = static_cast<AimZone>(zone);
        data->aimZonesToAngleProgress[key] = thresholds[zone - 1];
        // Each table gets values that differ by zone, so a lookup of the wrong zone shows. Yellow1
        // is zone 4, which gives a yaw of 4 * 2 = 8 and a ticket share of 1 - 0.4 = 0.6.
        data->aimZonesToCannonAngleY[key] = static_cast<float>(zone) * 2;
        data->aimZonesToTicketsRewardProgress[key] = 1.0F - static_cast<float>(zone) * 0.1F;
    }
    data->shotShakeDuration = 0.6F;
    data->shotShakeAttackAngleLimit = 12;
    data->shotShakeVibrato = 10;
    data->distanceBetweenTargetsVisual = 10;
    data->distanceBetweenTargets = 4;
    data->bossTargetDistance = 12;
    return data;
}

TEST_F(DataAssetChecksTest, ShootingGalleryDataNamesEachZoneThatCannotBeHitOrLookedUp) {
    // The hidden zone row sets LightGreen1 to 0.1, the same as Green. Every power up to 0.1 then
    // goes to Green and no power is left for LightGreen1, so equal thresholds count as a problem,
    // not just falling ones.
    ExpectFaultsNamed<ShootingGallery::ShootingGalleryData>(
        SoundShootingGalleryData,
        {{"a zone without a yaw", [](auto& d) { d.aimZonesToCannonAngleY.erase(AimZone::Yellow2); },
          "aimZonesToCannonAngleY: no value for Yellow2"},
         {"a zone without a ticket share", [](auto& d) { d.aimZonesToTicketsRewardProgress.erase(AimZone::Green); },
          "aimZonesToTicketsRewardProgress: no value for Green"},
         {"a zone without a threshold", [](auto& d) { d.aimZonesToAngleProgress.erase(AimZone::Yellow1); },
          "aimZonesToAngleProgress: no value for Yellow1"},
         {"a zone hidden behind a better one", [](auto& d) { d.aimZonesToAngleProgress[AimZone::LightGreen1] = 0.1F; },
          "aimZonesToAngleProgress.LightGreen1:"},
         {"a threshold beyond the swing", [](auto& d) { d.aimZonesToAngleProgress[AimZone::Yellow3] = 1.5F; },
          "aimZonesToAngleProgress.Yellow3:"},
         {"a share above 1", [](auto& d) { d.aimZonesToTicketsRewardProgress[AimZone::Yellow1] = 1.5F; },
          "aimZonesToTicketsRewardProgress.Yellow1:"},
         {"a shot that does not fly", [](auto& d) { d.cannonShootVelocity = 0; }, "cannonShootVelocity:"},
         {"a wobble without vibrato", [](auto& d) { d.shotShakeVibrato = 0; }, "shotShakeVibrato:"},
         {"targets on one spot", [](auto& d) { d.distanceBetweenTargets = 0; }, "distanceBetweenTargets:"}});
}

TEST_F(DataAssetChecksTest, ThePowerPicksTheZoneWithTheSmallestThresholdNotBelowIt) {
    const auto data = SoundShootingGalleryData();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float power;
        AimZone zone;
    };
    // The sign of the power is dropped, so -0.15 lands where 0.15 does. A power equal to a
    // threshold still belongs to that zone, as 0.1 does to Green. Whatever no threshold covers,
    // such as 1.5 or NaN, ends in Yellow3 and does not throw.
    for (const Case& entry : {Case{0, AimZone::Green}, Case{0.1F, AimZone::Green}, Case{0.15F, AimZone::LightGreen1},
                              Case{-0.15F, AimZone::LightGreen1}, Case{0.95F, AimZone::Yellow3},
                              Case{1.5F, AimZone::Yellow3}, Case{nan, AimZone::Yellow3}}) {
        EXPECT_EQ(data->GetAimZone(entry.power), entry.zone) << entry.power;
    }
    // Of two equal thresholds the better zone, walked first, wins; a threshold that is no number never wins.
    data->aimZonesToAngleProgress[AimZone::LightGreen2] = 0.2F;
    // With Green's threshold unusable, the power 0.05 has two candidates left, both at 0.2. Had
    // Green kept its 0.1 it would have won, so the answer LightGreen1 proves the skipped NaN and
    // the tie rule at once.
    data->aimZonesToAngleProgress[AimZone::Green] = nan;
    EXPECT_EQ(data->GetAimZone(0.05F), AimZone::LightGreen1);
    // An empty threshold table still gives a zone, Yellow3. The yaw lookup below is stricter and
    // throws when its zone has no entry.
    data->aimZonesToAngleProgress.clear();
    EXPECT_EQ(data->GetAimZone(0), AimZone::Yellow3);

    EXPECT_FLOAT_EQ(data->GetCannonAngleY(AimZone::Yellow1), 8);
    // Validate reports a share above 1, yet the getter also limits what it returns: 1.5 reads as 1
    // and -0.5 as 0, so a reader gets a share from 0 to 1 even from a record that fails its check.
    data->aimZonesToTicketsRewardProgress[AimZone::Green] = 1.5F;
    data->aimZonesToTicketsRewardProgress[AimZone::Yellow3] = -0.5F;
    EXPECT_FLOAT_EQ(data->GetTicketsRewardProgress(AimZone::Green), 1);
    EXPECT_FLOAT_EQ(data->GetTicketsRewardProgress(AimZone::Yellow3), 0);
    data->aimZonesToCannonAngleY.erase(AimZone::Yellow1);
    EXPECT_THROW(data->GetCannonAngleY(AimZone::Yellow1), Runtime::KeyNotFoundError);
    EXPECT_FLOAT_EQ(data->CannonShootVelocity(), 30);
}

TEST_F(DataAssetChecksTest, TheRemoteMultipliersScaleTheSensitivityAndTheShotSpeedAtEveryRead) {
    // Both records are made before the service is registered, so the multipliers cannot have been
    // taken over at construction and must be looked up when the value is read.
    const auto grindables = SoundGrindablesData();
    const auto gallery = SoundShootingGalleryData();
    auto service = std::make_shared<ReadyAbTestService>();
    // The registration is global and lasts beyond this test's body; the fixture's TearDown resets
    // the services, which lets the other tests count on the built-in multiplier of 1.
    Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAbTestService,
                                                       ReadyAbTestService>(service);
    service->data->controlSensitivityMultiplier = 2;
    service->data->cannonShotSpeedMultiplier = 0.5F;
    // The stored sensitivity 4 times 2 gives 8, and the stored velocity 30 times 0.5 gives 15.
    EXPECT_FLOAT_EQ(grindables->ControlSensitivity(), 8);
    EXPECT_FLOAT_EQ(gallery->CannonShootVelocity(), 15);
    // The second multiplier tells a fresh calculation from an accumulated one: 30 * 3 is 90,
    // whereas scaling the earlier result would give 15 * 3 = 45.
    service->data->cannonShotSpeedMultiplier = 3;
    EXPECT_FLOAT_EQ(gallery->CannonShootVelocity(), 90);
}

// [SECTION] Lobby

std::shared_ptr<Lobby::LobbyData> SoundLobbyData() {
    // The stored paths must match what GetResourcesPath composes: the data folder, then
    // "/Items/Data_Lobby_Items_", then the id. If either side changes alone, the records are no
    // longer found and the sound data fails its check.
    for (const char* id : {"Sofa_00", "Lamp_00", "Tv_00"}) {
        auto item = std::make_shared<Lobby::LobbyItemAssetData>();
        item->price = 300;
        Engine::Resources::AddAsset(std::string("Test/Lobby/Items/Data_Lobby_Items_") + id, item);
    }
    // This item keeps its default price. Its record exists but its id is not listed, so the row
    // that adds Free_00 is reported for the price and not for a missing record.
    auto free = std::make_shared<Lobby::LobbyItemAssetData>();
    Engine::Resources::AddAsset("Test/Lobby/Items/Data_Lobby_Items_Free_00", free);
    auto data = std::make_shared<Lobby::LobbyData>();
    data->dataFolder = "Test/Lobby";
    data->allItemIds = {"Sofa_00", "Lamp_00", "Tv_00"};
    // Tv_00 is left out of the unlock order on purpose: the data must still be sound, and
    // GetUnusedItemIds has exactly one id to find.
    data->unlockItemIdsOrder = {"Lamp_00", "Sofa_00"};
    data->funFairShowLevelInterval = 5;
    data->unlockWelcomePanelShowLevelInterval = 3;
    return data;
}

TEST_F(DataAssetChecksTest, LobbyDataNamesEachIdThatCannotBeBoughtOrPlaced) {
    // Piano_00 serves two different rows. In the unlock order alone it is an id that allItemIds
    // does not know; in allItemIds it is known but has no stored record. The first row empties
    // both lists, since ids left in the order would otherwise be unknown ones.
    ExpectFaultsNamed<Lobby::LobbyData>(
        SoundLobbyData,
        {{"no items", [](auto& d) { d.allItemIds.clear(), d.unlockItemIdsOrder.clear(); }, "allItemIds: lists"},
         {"an id twice", [](auto& d) { d.allItemIds.push_back("Tv_00"); }, "allItemIds: an id is listed twice"},
         {"an id bought twice", [](auto& d) { d.unlockItemIdsOrder.push_back("Lamp_00"); },
          "unlockItemIdsOrder: an id is listed twice"},
         {"an unknown id in the order", [](auto& d) { d.unlockItemIdsOrder.push_back("Piano_00"); },
          "unlockItemIdsOrder: 'Piano_00'"},
         {"an id without a record", [](auto& d) { d.allItemIds.push_back("Piano_00"); },
          "allItemIds: 'Piano_00' has no LobbyItemAssetData at 'Test/Lobby/Items/Data_Lobby_Items_Piano_00'"},
         {"an item for nothing", [](auto& d) { d.allItemIds.push_back("Free_00"); },
          "allItemIds: the price of 'Free_00'"},
         {"a fun fair every level or never", [](auto& d) { d.funFairShowLevelInterval = 0; },
          "funFairShowLevelInterval:"},
         {"a welcome panel interval of none", [](auto& d) { d.unlockWelcomePanelShowLevelInterval = -1; },
          "unlockWelcomePanelShowLevelInterval:"}});
}

TEST_F(DataAssetChecksTest, LobbyDataFindsItemRecordsAndTheIdsTheOrderLeavesOut) {
    const auto data = SoundLobbyData();
    EXPECT_EQ(data->GetResourcesPath("Tv_00"), "Test/Lobby/Items/Data_Lobby_Items_Tv_00");
    // The assertion guards the next line, which dereferences the result. A missing record gives
    // null here, as Piano_00 shows, so callers have to test for it.
    ASSERT_NE(data->GetItemData("Tv_00"), nullptr);
    EXPECT_EQ(data->GetItemData("Tv_00")->Price(), 300);
    EXPECT_EQ(data->GetItemData("Piano_00"), nullptr);
    EXPECT_EQ(data->GetUnusedItemIds(), std::vector<std::string>{"Tv_00"});
    EXPECT_TRUE(data->ValidateIds({"Tv_00", "Sofa_00"}));
    EXPECT_FALSE(data->ValidateIds({"Tv_00", "Piano_00"}));
    // An empty request contains no unknown id and could pass trivially; the rule is that without
    // any listed items even that request is refused.
    data->allItemIds.clear();
    EXPECT_FALSE(data->ValidateIds({}));
}

// [SECTION] Shop

template <class Asset, class Value> std::shared_ptr<Asset> UnlockItem(Value value, std::int32_t cost) {
    auto item = std::make_shared<Asset>();
    // The assets name their key differently, targetType for targets and skinType for the two
    // skins. The branch must be chosen at compile time, because an ordinary if would have to
    // compile both assignments for every asset type.
    if constexpr (std::is_same_v<Asset, Shop::UnlockOrders::TargetUnlockItemAsset>) {
        item->targetType = value;
    } else {
        item->skinType = value;
    }
    item->cost = cost;
    return item;
}

std::shared_ptr<Shop::ShopData> SoundShopData() {
    using namespace Shop::UnlockOrders;
    auto data = std::make_shared<Shop::ShopData>();
    // The three entries fill the positions 0 to 2, so an item appended by a row is reported as
    // unlockOrder[3]. Entry 1 must stay the grinder skin, because the row for a free entry casts
    // it to that type without a check.
    data->unlockOrder = {UnlockItem<TargetUnlockItemAsset>(TargetType::Common_Target_XL, 3),
                         UnlockItem<GrinderSkinUnlockItemAsset>(GrinderSkinType::Brown, 3),
                         UnlockItem<CannonSkinUnlockItemAsset>(CannonSkinType::Hat_Violet, 4)};
    data->adReward = 150;
    data->openNewTicketsCost = 500;
    return data;
}

TEST_F(DataAssetChecksTest, ShopDataNamesEachUnlockThatIsNoCatalogueItemOrCostsNothing) {
    using namespace Shop::UnlockOrders;
    // The appended items have a cost above zero, so their kind is what gets reported and not their
    // price. The repeated Brown costs 9 where the first costs 3, which shows that duplicates are
    // recognised by the skin and not by comparing whole entries.
    ExpectFaultsNamed<Shop::ShopData>(
        SoundShopData,
        {{"an empty order", [](auto& d) { d.unlockOrder.clear(); }, "unlockOrder: lists no item"},
         {"a missing entry", [](auto& d) { d.unlockOrder.push_back(nullptr); }, "unlockOrder[3]: no unlock item"},
         {"a free entry",
          [](auto& d) { std::static_pointer_cast<GrinderSkinUnlockItemAsset>(d.unlockOrder[1])->cost = 0; },
          "unlockOrder[1]: the cost"},
         {"a bonus cannon",
          [](auto& d) {
              // Bonus_Kitchen is a real cannon skin, unlike None in the next row, so the check
              // must ask whether the shop offers a skin and not merely whether one is set.
              d.unlockOrder.push_back(UnlockItem<CannonSkinUnlockItemAsset>(CannonSkinType::Bonus_Kitchen, 5));
          },
          "unlockOrder[3]: Cannon Bonus_Kitchen is not in the shop's catalogue"},
         {"no cannon",
          [](auto& d) { d.unlockOrder.push_back(UnlockItem<CannonSkinUnlockItemAsset>(CannonSkinType::None, 5)); },
          "unlockOrder[3]: Cannon None is not"},
         {"a bonus grinder",
          [](auto& d) {
              d.unlockOrder.push_back(UnlockItem<GrinderSkinUnlockItemAsset>(GrinderSkinType::BonusPirates, 5));
          },
          "unlockOrder[3]: Grinder BonusPirates is not"},
         {"a kitchen target",
          [](auto& d) { d.unlockOrder.push_back(UnlockItem<TargetUnlockItemAsset>(TargetType::Kitchen_Cake, 5)); },
          "unlockOrder[3]: Target Kitchen_Cake is not"},
         {"a target every player owns from the start",
          [](auto& d) { d.unlockOrder.push_back(UnlockItem<TargetUnlockItemAsset>(TargetType::Common_Target_L, 5)); },
          "unlockOrder[3]: Target Common_Target_L is not"},
         {"an entry twice",
          [](auto& d) { d.unlockOrder.push_back(UnlockItem<GrinderSkinUnlockItemAsset>(GrinderSkinType::Brown, 9)); },
          "unlockOrder[3]: Grinder Brown is listed twice"},
         {"a video that pays nothing", [](auto& d) { d.adReward = 0; }, "adReward:"},
         {"a free random unlock", [](auto& d) { d.openNewTicketsCost = 0; }, "openNewTicketsCost:"}});
}

} // namespace
