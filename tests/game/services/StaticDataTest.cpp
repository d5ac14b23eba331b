/*
 * Checks the game's shipped data assets as the data hub loads them, so a wrong edit to the content
 * fails here as well as a wrong edit to the code. The fixture points the resources at the
 * repository's content, and the tests then go through the one shared hub. HubAssets lists the
 * getters in the order of the hub's own path table, and two tests walk that list. The others look
 * closely at the levels, the boss records, the target weights and the report on missing assets.
 */
#include "game/services/BossLevelAssetData.h"
#include "game/services/DataHub.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/IDataAssetCheck.h"
#include "game/services/TargetTypeExtension.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brindle::Data;
using Brindle::Level::LevelType;
using Brindle::ShootingGallery::Targets::TargetType;

// Adds nothing to the shipped content fixture; it gives these tests a suite name of their own.
class StaticDataTest : public Brindle::Testing::ShippedContentTest {
protected:
};

// Level indices wrap by the count of their kind: with 21 default levels, index 21 gives 21 % 21 =
// 0, the first record again. A negative index is refused instead of wrapped, and a kind with no
// levels of its own, None, is a missing key.
TEST_F(StaticDataTest, TheHubLoadsEachAssetOnceAndTheLevelsWrapAroundTheirKindsCount) {
    auto& hub = DataHub::Instance();
    const auto levels = hub.Levels();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(hub.Levels(), levels);
    EXPECT_EQ(hub.Targets(), hub.Targets());
    // The number is the count in the shipped content, so adding or removing a default level means
    // changing it here, together with the wrapping index on the next line.
    ASSERT_EQ(levels->GetCount(LevelType::Default), 21);
    EXPECT_EQ(levels->Get(LevelType::Default, 21), levels->Get(LevelType::Default, 0));
    EXPECT_NE(levels->Get(LevelType::Default, 1), levels->Get(LevelType::Default, 0));
    EXPECT_THROW(levels->Get(LevelType::Default, -1), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(levels->Get(LevelType::None, 0), Runtime::KeyNotFoundError);
}

// Each getter of the hub with the asset type it must answer, in the hub's table order.
struct HubAsset {
    // Serves as both the expected name in the path table and the expected type name of the loaded
    // object.
    const char* asset;
    std::function<std::shared_ptr<Engine::Object>(DataHub&)> get;
};

// The rows are compared with DataHub::AssetPaths() index by index, so a new asset has to go in at
// the same position as in the hub's table. Each lambda's pointer is converted to the common
// Engine::Object type.
std::vector<HubAsset> HubAssets() {
    return {{"CameraData", [](DataHub& hub) { return hub.Camera(); }},
            {"JudgesData", [](DataHub& hub) { return hub.Judges(); }},
            {"GrindablesData", [](DataHub& hub) { return hub.Grindables(); }},
            {"ShootingGalleryData", [](DataHub& hub) { return hub.ShootingGallery(); }},
            {"LevelsData", [](DataHub& hub) { return hub.Levels(); }},
            {"LobbyData", [](DataHub& hub) { return hub.Lobby(); }},
            {"ShopData", [](DataHub& hub) { return hub.Shop(); }},
            {"GuiData", [](DataHub& hub) { return hub.Gui(); }},
            {"TargetsData", [](DataHub& hub) { return hub.Targets(); }},
            {"ChestsData", [](DataHub& hub) { return hub.Chests(); }}};
}

TEST_F(StaticDataTest, EveryGetterLoadsItsShippedAssetOnce) {
    auto& hub = DataHub::Instance();
    const auto assets = HubAssets();
    // Stops the test when the lists differ in length, since the loop uses one index for both.
    ASSERT_EQ(assets.size(), DataHub::AssetPaths().size());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        SCOPED_TRACE(assets[i].asset);
        const auto first = assets[i].get(hub);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(DataHub::AssetPaths()[i].asset, assets[i].asset);
        EXPECT_EQ(first->GetType().Name(), assets[i].asset);
        EXPECT_EQ(assets[i].get(hub), first);
    }
}

TEST_F(StaticDataTest, EveryShippedAssetPassesItsOwnCheck) {
    auto& hub = DataHub::Instance();
    // Counts the assets that offer a check. Without it, an asset that stopped implementing the
    // interface would be skipped by the cast below and the test would still pass.
    int checked = 0;
    for (const HubAsset& entry : HubAssets()) {
        const auto asset = entry.get(hub);
        ASSERT_NE(asset, nullptr) << entry.asset;
        // The check interface is separate from the asset's object type, so it takes a runtime cast
        // to find it; null means the asset has no check.
        if (const auto* check = dynamic_cast<const IDataAssetCheck*>(asset.get())) {
            ++checked;
            for (const std::string& problem : check->Validate()) {
                // Adds one failure for each problem and goes on, so a single run lists everything
                // wrong with the content.
                ADD_FAILURE() << entry.asset << ": " << problem;
            }
        }
    }
    // Every asset with rules of its own has its check: all but the GUI's, the levels' and the targets' (whose
    // records the tests above check).
    EXPECT_EQ(checked, 7);
}

TEST_F(StaticDataTest, EveryShippedLevelRecordLoadsAsItsKindWithASceneAndEveryBossZoneDamaged) {
    const auto levels = DataHub::Instance().Levels();
    ASSERT_NE(levels, nullptr);
    // None is left out because it has no records and Get throws for it.
    for (LevelType kind : {LevelType::Default, LevelType::Bonus, LevelType::Boss}) {
        for (int i = 0; i < levels->GetCount(kind); ++i) {
            SCOPED_TRACE(Runtime::EnumName(kind) + " " + std::to_string(i));
            const auto record = levels->Get(kind, i);
            ASSERT_NE(record, nullptr);
            EXPECT_NE(record->GetEnvironmentType(), Brindle::Level::EnvironmentType::None);
            if (kind == LevelType::Boss) {
                const auto boss = std::dynamic_pointer_cast<Levels::BossLevelAssetData>(record);
                ASSERT_NE(boss, nullptr);
                // Zones are numbered from 1 to 6 here. A zone set to 0 fails the comparison, and
                // one with no entry in the record fails by throwing.
                for (int zone = 1; zone <= 6; ++zone) {
                    EXPECT_GT(boss->GetDamageByZone(static_cast<Gx::Services::AimZone>(zone)), 0.0F);
                }
                EXPECT_FALSE(boss->GetGrindables().empty());
            } else {
                const auto level = std::dynamic_pointer_cast<Levels::DefaultLevelAssetData>(record);
                ASSERT_NE(level, nullptr);
                // Ordinary and finish targets together make up the row of 12.
                EXPECT_EQ(level->Targets().size() + level->FinishTargets().size(), 12U);
                // Holds in both directions: a bonus level must name a grindable, and a default
                // level must have None.
                EXPECT_EQ(level->GrindableType() != Brindle::Grinding::GrindableType::None, kind == LevelType::Bonus);
            }
        }
    }
}

// The record is made by hand, without an asset. Its scene follows from the boss target type, so a
// common target has no scene to give and throws; its damage table is empty, and asking it for a
// zone throws instead of giving 0.
TEST_F(StaticDataTest, ABossRecordWhoseTargetIsNoBossFailsToNameItsScene) {
    Levels::BossLevelAssetData record;
    record.bossTargetType = TargetType::Boss_Safe;
    EXPECT_EQ(record.GetEnvironmentType(), Brindle::Level::EnvironmentType::BossSafe);
    record.bossTargetType = TargetType::Common_WC;
    EXPECT_THROW(record.GetEnvironmentType(), Runtime::InvalidOperationError);
    EXPECT_THROW(record.GetDamageByZone(Gx::Services::AimZone::Green), Runtime::KeyNotFoundError);
}

TEST_F(StaticDataTest, TheShippedWeightsTableCoversEveryDrawableKindAndParsesOnce) {
    const auto targets = DataHub::Instance().Targets();
    ASSERT_NE(targets, nullptr);
    const auto& table = targets->WeightsTable();
    // The same address on a second call shows that the table is kept, not parsed again. The
    // reference belongs to the targets asset, which the local pointer holds.
    EXPECT_EQ(&targets->WeightsTable(), &table);
    std::vector<TargetType> kinds;
    using Brindle::ShootingGallery::Targets::TargetTypeExtension;
    using Brindle::ShootingGallery::Targets::TargetTypeSet;
    for (TargetTypeSet set :
         {TargetTypeSet::Common, TargetTypeSet::Kitchen, TargetTypeSet::Pirates, TargetTypeSet::Surprise}) {
        for (TargetType kind : TargetTypeExtension::GetTypesBySet(set)) {
            kinds.push_back(kind);
        }
    }
    // Each kind is tried as the source against the whole pool. A sum above 0 means the source has
    // weight for at least one kind there, so a weighted draw has something to pick.
    for (TargetType source : kinds) {
        EXPECT_GT(table.GetPoolAbsoluteWeightsSum(source, kinds), 0.0F) << Runtime::EnumName(source);
    }
    EXPECT_FALSE(targets->TargetsUnlockedByDefault().empty());
}

TEST_F(StaticDataTest, TheStartUpCheckLogsEachMissingAssetByNameAndPath) {
    // A folder that does not exist makes every asset missing. The fixture's TearDown sets the
    // resource folder back.
    Engine::Resources::SetRootDirectory(::testing::TempDir() + "/no-such-resources");
    const auto missing = DataHub::Instance().CheckAssets();
    EXPECT_EQ(missing.size(), 10U);
    const auto errors = Errors();
    // Also guards the index below. Errors come in table order, so entry 4 is the fifth row,
    // LevelsData.
    ASSERT_EQ(errors.size(), 10U);
    EXPECT_EQ(errors[4], "[DataHub] The data asset LevelsData is missing at 'Data/Levels/Data_Levels'.");
}

} // namespace
