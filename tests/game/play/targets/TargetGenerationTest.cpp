/*
 * Runs the target factories on built levels and checks the rows they hand back: which kinds, in
 * what order, where they stand, and with what health and reward. The parts share state through the
 * fixture: the active level picks the pool of kinds, the shop supplies owned kinds and the record
 * of new unlocks, and the player data decides whether a key box ends the row. A level therefore
 * has to be built before a default factory generates. Random draws are tied down by a seeded
 * generator or the run's seed, or the setup leaves one possible outcome.
 */
#include "game/play/targets/BossModeTargetsFactory.h"
#include "game/play/targets/DefaultModeTargetsFactory.h"
#include "game/play/targets/TargetLabel.h"
#include "game/play/targets/TargetTypesPoolFactory.h"
#include "game/play/targets/TargetsInfo.h"

#include "engine/core/Random.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/Transform.h"
#include "game/services/BossLevelAssetData.h"
#include "game/services/DataHub.h"
#include "game/services/DefaultLevelAssetData.h"
#include "game/services/ShootingGalleryData.h"
#include "game/services/TargetsData.h"
#include "runtime/Errors.h"
#include "runtime/StringFormat.h"
#include "tests/game/play/targets/TargetsFixture.h"

namespace Brindle::ShootingGallery::Targets {
namespace {

using Testing::TargetsTest;
using Types = std::vector<TargetType>;

class TargetGenerationTest : public TargetsTest {
protected:
    // Each call makes a new factory whose generator starts afresh, so two factories with one seed
    // draw the same numbers. Shop, player data and level service are shared, so what one factory
    // records there is seen by the next.
    std::unique_ptr<DefaultModeTargetsFactory> Factory(int seed = 7) {
        return std::make_unique<DefaultModeTargetsFactory>(shop, levelService, playerData, targetAssets,
                                                           std::make_shared<Engine::RandomGenerator>(seed));
    }
};

TEST_F(TargetGenerationTest, TheBuiltInLevelsKindsGetTheirRowsAlongTheTargetRoot) {
    const auto& data = *Data::DataHub::Instance().ShootingGallery();
    struct Case {
        int entry;
        Types pool;
    };
    const Case cases[] = {
        // A default level draws from the kinds the player owns: here the ones every player starts with.
        {DefaultLevel,
         [] {
             // Sorted because a level's pool comes in the order of the type values, and the check
             // on the first pick below depends on which kind is last.
             auto owned = Data::DataHub::Instance().Targets()->TargetsUnlockedByDefault();
             std::sort(owned.begin(), owned.end());
             return owned;
         }()},
        {KitchenLevel, TargetTypeExtension::GetTypesBySet(TargetTypeSet::Kitchen)},
        {PiratesLevel, TargetTypeExtension::GetTypesBySet(TargetTypeSet::Pirates)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Level::LevelAnchors& anchors = BuildLevel(c.entry);
        const auto row = Factory()->CreateTargets();
        // Nine target slots and three finish slots in every built-in record; no keys earned yet, so the key box
        // ends the row.
        ASSERT_EQ(row.size(), 12U);
        // The first target must not be the pool's last kind. A kind outside the pool would pass
        // here, since find then returns end(), but the loop checks membership from its first round
        // on.
        ASSERT_NE(std::find(c.pool.begin(), c.pool.end(), row.front()->TargetType()), c.pool.end() - 1);
        for (std::size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(i);
            const TargetDef& target = *row[i];
            const auto number = static_cast<int>(i) + 1;
            if (i + 1 < row.size()) {
                EXPECT_NE(std::find(c.pool.begin(), c.pool.end(), target.TargetType()), c.pool.end());
                // The twelve places share a total of 1 evenly; the key box counts as a place
                // although its own health is 0.
                EXPECT_FLOAT_EQ(target.Health(), 1.0F / 12.0F);
            } else {
                EXPECT_EQ(target.TargetType(), TargetType::Surprise_KeyBox);
                EXPECT_EQ(target.Health(), 0.0F);
                EXPECT_EQ(target.KeysReward(), 1);
            }
            EXPECT_EQ(target.Index(), static_cast<int>(i));
            EXPECT_EQ(target.IsFinish(), i >= 9);
            EXPECT_EQ(target.transform()->parent(), anchors.TargetsRoot());
            // Numbers start at 1, so the first target stands one whole distance from the root, not
            // on it: at a distance of 2 the row runs over z 2, 4, 6 and so on. The label uses a
            // separate visual distance, so its feet need not match z.
            EXPECT_EQ(target.transform()->localPosition(),
                      Engine::Vector3(0, 0, static_cast<float>(number) * data.DistanceBetweenTargets()));
            EXPECT_EQ(target.gameObject()->name(), "Targets_" + Runtime::EnumName(target.TargetType()) + "(Clone)");
            const auto* label = target.GetComponentInChildren<TargetLabel>(true);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->label->text,
                      Runtime::Format("{0} ft", static_cast<float>(number) * data.DistanceBetweenTargetsVisual()));
        }
    }
}

TEST_F(TargetGenerationTest, OneSeedGivesOneRowAndTheMoneyGrowsAlongIt) {
    BuildLevel(DefaultLevel);
    const auto first = Factory(11)->CreateTargets();
    // Fetched as a shared pointer before the level is rebuilt, so the record outlives the level it
    // came from.
    const auto reward = levelService->ActiveLevel()->GetLevelInfo()->LevelData();
    BuildLevel(DefaultLevel);
    const auto second = Factory(11)->CreateTargets();
    ASSERT_EQ(first.size(), second.size());
    const auto& record = dynamic_cast<const Data::Levels::DefaultLevelAssetData&>(*reward);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->TargetType(), second[i]->TargetType()) << i;
        // Grows with the place: a record reward of 5 would give 5, 10, 15 and so on along the row.
        EXPECT_EQ(first[i]->MoneyReward(), static_cast<int>(i + 1) * record.TargetMoneyReward()) << i;
    }
}

// A factory without a generator of its own: in a seeded run every build of a level deals it one row, whatever was
// drawn before, and another run seed another; in a player's run the row changes from one build to the next.
TEST_F(TargetGenerationTest, WithoutAGeneratorTheRowFollowsTheRunsSeedAndTheLevelElseTheClock) {
    // The run's seed is global, so it is cleared on scope exit, by whatever way the test ends; a
    // seed left behind would make later factories without a generator deal fixed rows.
    struct Unseed {
        Unseed() = default;
        Unseed(const Unseed&) = delete;
        Unseed& operator=(const Unseed&) = delete;
        ~Unseed() { Engine::SetRunSeed(std::nullopt); }
    } unseed;
    // Rebuilds the level for each row and keeps just the kinds, as the targets themselves belong
    // to a level that the next call replaces.
    const auto kitchenRow = [this] {
        BuildLevel(KitchenLevel);
        Types kinds;
        for (const auto& target :
             DefaultModeTargetsFactory(shop, levelService, playerData, targetAssets).CreateTargets()) {
            kinds.push_back(target->TargetType());
        }
        return kinds;
    };
    Engine::SetRunSeed(21);
    const Types row = kitchenRow();
    Engine::Random::value();
    Engine::RandomGenerator().Next();
    EXPECT_EQ(kitchenRow(), row);
    Engine::SetRunSeed(22);
    EXPECT_NE(kitchenRow(), row);

    Engine::SetRunSeed(std::nullopt);
    const Types unseeded = kitchenRow();
    bool changed = false;
    // Two rows can be equal by chance, so up to four more are dealt and one that differs is
    // enough.
    for (int i = 0; i < 4 && !changed; ++i) {
        changed = kitchenRow() != unseeded;
    }
    EXPECT_TRUE(changed);
}

TEST_F(TargetGenerationTest, ChainsFollowTheWeightsOfTheirPool) {
    BuildLevel(DefaultLevel);
    // A key earned at the player's present level keeps the key box off the end of the chains; the
    // record made next stops the factory from starting its own.
    playerData->keyEarnLatestLevel = playerData->level;
    shop->CreateUnlockRecord("earlier");
    const auto factory = Factory();
    struct Case {
        const char* what;
        Types pool;
        int count;
        Types chain;
    };
    const Case cases[] = {
        {"one kind: every draw is it", {TargetType::Common_Target_L}, 4, Types(4, TargetType::Common_Target_L)},
        // The shipped table: no kind follows itself, two kinds of one set follow each other; the first pick is
        // never the pool's last kind.
        {"two kinds alternate",
         {TargetType::Common_Target_L, TargetType::Common_Target_M},
         5,
         {TargetType::Common_Target_L, TargetType::Common_Target_M, TargetType::Common_Target_L,
          TargetType::Common_Target_M, TargetType::Common_Target_L}},
        // The key box's column is a share of the row's absolute weights over the pool: none here, so every weight
        // is 0 and the source repeats.
        {"all weights 0: the source repeats",
         {TargetType::Common_Target_L, TargetType::Surprise_KeyBox},
         3,
         Types(3, TargetType::Common_Target_L)},
    };
    // One factory serves all cases and its generator moves on between them, so the chains hold
    // whatever is drawn: the weights leave one choice at each step. With two kinds, the first pick
    // is L, L may not follow itself, so M comes next, and so on.
    for (const Case& c : cases) {
        EXPECT_EQ(factory->GenerateTargetTypes(c.pool, c.count), c.chain) << c.what;
    }
    // Now the key counts as not earned. The box takes one of the three places instead of adding a
    // fourth: two are drawn and the last is the box.
    playerData->keyEarnLatestLevel = 0;
    EXPECT_EQ(factory->GenerateTargetTypes({TargetType::Common_Target_L}, 3),
              (Types{TargetType::Common_Target_L, TargetType::Common_Target_L, TargetType::Surprise_KeyBox}));
}

TEST_F(TargetGenerationTest, AnEmptyPoolOrRowIsRefusedBeforeAnyDraw) {
    BuildLevel(DefaultLevel);
    const auto factory = Factory();
    EXPECT_THROW(factory->GenerateTargetTypes({}, 3), Runtime::InvalidOperationError);
    EXPECT_THROW(factory->GenerateTargetTypes({TargetType::Common_Target_L}, 0), Runtime::InvalidOperationError);
}

TEST_F(TargetGenerationTest, ATargetUnlockedSinceTheLastDefaultRowJoinsItOnce) {
    const Types pool{TargetType::Common_Target_L, TargetType::Common_Target_M};
    playerData->keyEarnLatestLevel = DefaultLevel;
    const auto placed = [](const Types& chain, TargetType type) {
        return std::count(chain.begin(), chain.end(), type);
    };
    BuildLevel(DefaultLevel);
    // The first generation of the run only starts the record.
    const Types first = Factory()->GenerateTargetTypes(pool, 5);
    ASSERT_TRUE(shop->HasUnlockRecord());
    EXPECT_EQ(shop->recordName, "DefaultModeTargetsFactory");
    EXPECT_EQ(placed(first, TargetType::Common_Target_XXL), 0);

    struct Case {
        const char* what;
        Types recorded;
        int expectedXxl;
    };
    // XXL and XL are not in the pool, so any that appear in a chain come from the record.
    const Case cases[] = {
        {"a new kind replaces one entry, never the last", {TargetType::Common_Target_XXL}, 1},
        {"of two unlocks only the earlier is placed", {TargetType::Common_Target_XXL, TargetType::Common_Target_XL}, 1},
        {"a kind the row has already changes nothing", {TargetType::Common_Target_L}, 0},
    };
    // The place that the new kind takes depends on the draws, so the rules are tried with eight
    // seeds.
    for (int seed = 1; seed <= 8; ++seed) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            // Filled anew each time, because a default row empties the record once it has used it,
            // even when the recorded kind changed nothing.
            shop->record = c.recorded;
            const Types chain = Factory(seed)->GenerateTargetTypes(pool, 5);
            EXPECT_EQ(placed(chain, TargetType::Common_Target_XXL), c.expectedXxl);
            EXPECT_EQ(placed(chain, TargetType::Common_Target_XL), 0);
            EXPECT_NE(chain.back(), TargetType::Common_Target_XXL);
            EXPECT_TRUE(shop->record->empty());
        }
    }
    // A bonus level neither uses the record nor clears it.
    BuildLevel(KitchenLevel);
    shop->record = Types{TargetType::Common_Target_XXL};
    const Types kitchen = Factory()->GenerateTargetTypes(TargetTypeExtension::GetTypesBySet(TargetTypeSet::Kitchen), 6);
    EXPECT_EQ(placed(kitchen, TargetType::Common_Target_XXL), 0);
    EXPECT_EQ(shop->record, Types{TargetType::Common_Target_XXL});
}

TEST_F(TargetGenerationTest, ThePoolOfALevel) {
    const auto data = Data::DataHub::Instance().Targets();
    auto defaults = data->TargetsUnlockedByDefault();
    std::sort(defaults.begin(), defaults.end());
    {
        SCOPED_TRACE("bonus levels draw from their whole set, whatever the player owns");
        TargetTypesPoolFactory pools(shop, data);
        const Types kitchen = pools.Create(Level::EnvironmentType::BonusKitchen);
        EXPECT_EQ(kitchen, TargetTypeExtension::GetTypesBySet(TargetTypeSet::Kitchen));
        EXPECT_EQ(kitchen.size(), 17U);
        EXPECT_EQ(pools.Create(Level::EnvironmentType::BonusPirates).size(), 9U);
        EXPECT_TRUE(shop->unlockCalls.empty());
    }
    {
        SCOPED_TRACE("a player who owns no target gets the default kinds, in list order, without new marks");
        TargetTypesPoolFactory pools(shop, data);
        // The pool comes back sorted, while the unlock calls follow the order of the default list.
        EXPECT_EQ(pools.Create(Level::EnvironmentType::DefaultBlue), defaults);
        EXPECT_EQ(shop->unlockCalls, data->TargetsUnlockedByDefault());
        EXPECT_EQ(shop->resets, 1);
        // Owning targets, nothing more is unlocked: the pool is what is owned, in catalogue order.
        shop->unlocked.push_back(TargetType::Common_Llama);
        const Types owned = pools.Create(Level::EnvironmentType::DefaultGreen);
        EXPECT_EQ(owned.size(), defaults.size() + 1);
        EXPECT_TRUE(std::is_sorted(owned.begin(), owned.end()));
        EXPECT_EQ(shop->unlockCalls.size(), defaults.size());
    }
    {
        SCOPED_TRACE("a shop that unlocks nothing leaves the default kinds, with a warning");
        auto refusing = std::make_shared<Testing::FakeShop>();
        refusing->refuse = true;
        TargetTypesPoolFactory pools(refusing, data);
        // Here the list comes back in the order of the data, not sorted as in the block above.
        EXPECT_EQ(pools.Create(Level::EnvironmentType::DefaultBlue), data->TargetsUnlockedByDefault());
        ASSERT_FALSE(Warnings().empty());
        EXPECT_NE(Warnings().back().find("owns no target kind"), std::string::npos);
    }
}

// Hands out a fixed row and counts the calls, so a test can tell which factory was asked.
class FixedFactory final : public ITargetsFactory {
public:
    explicit FixedFactory(std::vector<Engine::Ref<TargetDef>> row) : row(std::move(row)) {}
    std::vector<Engine::Ref<TargetDef>> CreateTargets() override {
        ++calls;
        return row;
    }
    std::vector<Engine::Ref<TargetDef>> row;
    int calls = 0;
};

TEST_F(TargetGenerationTest, TheRowComesFromTheDefaultModeElseTheBossMode) {
    auto* a = Make("A")->AddComponent<TargetDef>();
    auto* b = Make("B")->AddComponent<TargetDef>();
    a->Initialize(0, TargetType::Common_Target_L, 0.5F, 10, false, std::nullopt);
    b->Initialize(1, TargetType::Common_Target_M, 0.5F, 20, true, std::nullopt);
    FixedFactory defaults({Engine::Ref<TargetDef>(a), Engine::Ref<TargetDef>(b)});
    FixedFactory boss({Engine::Ref<TargetDef>(b)});

    const TargetsInfo both(&defaults, &boss);
    EXPECT_EQ(both.Targets().size(), 2U);
    EXPECT_EQ(boss.calls, 0);
    EXPECT_EQ(both.GetTargetById(1), b);
    EXPECT_EQ(both.GetTargetById(2), nullptr);
    const TargetsInfo bossOnly(nullptr, &boss);
    // The id is the index given to Initialize, not the place in the row: b comes first here but
    // answers to 1, and 0 finds nothing.
    EXPECT_EQ(bossOnly.GetTargetById(1), b);
    EXPECT_EQ(bossOnly.GetTargetById(0), nullptr);
    EXPECT_THROW(TargetsInfo(nullptr, nullptr), Runtime::InvalidOperationError);
}

TEST_F(TargetGenerationTest, ABossLevelPlacesItsBossAlone) {
    const auto& data = *Data::DataHub::Instance().ShootingGallery();
    Level::LevelAnchors& anchors = BuildLevel(PhoneLevel);
    auto record = std::dynamic_pointer_cast<const Data::Levels::BossLevelAssetData>(
        levelService->ActiveLevel()->GetLevelInfo()->LevelData());
    ASSERT_NE(record, nullptr);
    // This factory gets the record and the anchors directly, so it needs no level service; the
    // anchors are a plain pointer into the active level, which must stay active while it runs.
    BossModeTargetsFactory factory(targetAssets, record, &anchors);
    const auto row = factory.CreateTargets();
    ASSERT_EQ(row.size(), 1U);
    const TargetDef& boss = *row[0];
    EXPECT_EQ(boss.TargetType(), TargetType::Boss_Phone);
    EXPECT_EQ(boss.Index(), 0);
    EXPECT_EQ(boss.Health(), record->GetBossHealth());
    EXPECT_EQ(boss.MoneyReward(), record->GetMoneyPerBossDestroy());
    EXPECT_TRUE(boss.IsFinish());
    EXPECT_FALSE(boss.LevelColor().has_value());
    EXPECT_EQ(boss.transform()->parent(), anchors.TargetsRoot());
    // A boss has its own distance from the root instead of a multiple of the spacing between
    // targets.
    EXPECT_EQ(boss.transform()->localPosition(), Engine::Vector3(0, 0, data.BossTargetDistance()));
}

} // namespace
} // namespace Brindle::ShootingGallery::Targets
