/*
 * Checks how much damage a shot carries, from the end of aiming until the targets have spent it.
 * Fire raises the aim event; the service hears it, asks the level service for the active level and
 * reads mode, grind progress and target count from the shooting component on the same object. In
 * Default mode the damage comes from a formula, in Boss mode from the boss record. The fakes hold
 * plain public fields, so a test changes one of them and fires again. The formula is also tested
 * alone, with no level or events.
 */
#include "game/services/ShootingService.h"

#include "game/services/events/GameEventService.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using Gx::Services::AimZone;
using Gx::Services::IShootingLevel;
using Gx::Services::ShootingService;

// Every ordered comparison with NaN is false, so a bound written as a simple less-than check lets
// it through. That is why it is tried apart from the negative numbers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A boss record whose damage table each test fills. The remaining getters return fixed or empty
// values, as these tests check only the damage.
class FakeBossData final : public Brindle::Data::Boss::IBossLevelData {
public:
    const std::vector<Brindle::Grinding::GrindableType>& GetGrindables() const override { return grindables; }
    Brindle::Grinding::GrindableType GetExtraTryGrindable() const override { return {}; }
    Brindle::ShootingGallery::Targets::TargetType GetBossTargetType() const override { return {}; }
    float GetDamageByZone(AimZone zone) const override {
        const auto found = damage.find(zone);
        if (found == damage.end()) {
            // A zone without an entry throws instead of counting as 0, which lets the boss test
            // see that the error reaches whoever fired.
            throw Runtime::KeyNotFoundError("no zone");
        }
        return found->second;
    }
    float GetBossHealth() const override { return 1.0F; }
    std::int32_t GetMoneyPerBossDestroy() const override { return 0; }

    std::vector<Brindle::Grinding::GrindableType> grindables;
    std::map<AimZone, float> damage;
};

// The level root's two roles: the active level, and the component that answers the shot damage.
class FakeLevel final : public Engine::Behaviour, public Brindle::Level::ILevelController {
public:
    BRINDLE_OBJECT(FakeLevel)
    void Initialize(std::shared_ptr<const Brindle::Level::LevelInfo> value) override { info = std::move(value); }
    const std::shared_ptr<const Brindle::Level::LevelInfo>& GetLevelInfo() const override { return info; }
    std::shared_ptr<const Brindle::Level::LevelInfo> info;
};
BRINDLE_TYPE(FakeLevel, "ShootingServiceTests", "FakeLevel", Bases<Engine::Behaviour>);

// The starting values are a full grind over 12 targets in Default mode, so an untouched fixture
// gives 1.1 for a green shot and a test sets only what it is about.
class FakeShootingLevel final : public Engine::Behaviour, public IShootingLevel {
public:
    BRINDLE_OBJECT(FakeShootingLevel)
    ModeKind Mode() const override { return mode; }
    float GrindCorrectProgress() const override { return progress; }
    int TargetsCount() const override { return targets; }
    const Brindle::Data::Boss::IBossLevelData* BossLevelData() const override { return boss; }

    ModeKind mode = ModeKind::Default;
    float progress = 1.0F;
    int targets = 12;
    // Borrowed, not owned: the record must stay alive while shots are fired in Boss mode. Null
    // stands for a boss level without data, which is a tested case.
    const FakeBossData* boss = nullptr;
};
BRINDLE_TYPE(FakeShootingLevel, "ShootingServiceTests", "FakeShootingLevel", Bases<Engine::Behaviour>);

class FakeLevelService final : public Brindle::Level::ILevelService {
public:
    BRINDLE_OBJECT(FakeLevelService)
    Brindle::Level::ILevelController* ActiveLevel() override { return active; }
    // A shot has no need of the level groups, so a call to this getter fails the test loudly.
    const Brindle::Level::LevelGroups& GetLevelGroups() override { throw std::logic_error("not used"); }
    void CreateLevel() override {}
    std::shared_ptr<const Brindle::Level::LevelInfo> GetLevelInfo() override { return nullptr; }
    void DisposeActiveLevel() override {}
    void SetLevelHost(std::shared_ptr<Brindle::Level::ILevelHost>) override {}

    // Borrowed from the level object; null means that no level is active.
    Brindle::Level::ILevelController* active = nullptr;
};
BRINDLE_TYPE(FakeLevelService, "ShootingServiceTests", "FakeLevelService", Bases<Brindle::Level::ILevelService>);

// The damage is progress times multiplier times the share of the row that the zone does not spare.
// Yellow1 spares 3 of 12, so 1.0 * 1.1 * 9 / 12 = 0.825; Yellow2 spares 6 and Yellow3 spares 9,
// giving 0.55 and 0.275.
TEST(ShootingServiceDamageTest, TheDefaultDamageFollowsGrindZoneAndRowAndNeverHealsOrBreaks) {
    struct Case {
        const char* name;
        float progress;
        float multiplier;
        int targets;
        AimZone zone;
        float expected;
    };
    // The odd rows pin down the limits. A row of 5 with 9 spared would give -4 / 5 and is held at
    // 0, while an empty row skips the division and keeps the full 1.1. Two negative factors would
    // multiply to a positive 1.0, so each factor has to be checked by itself, not just the
    // product.
    const Case cases[] = {
        // A perfect grind over the standard row of 12 at the built-in multiplier.
        {"green ignores the row", 1.0F, 1.1F, 12, AimZone::Green, 1.1F},
        {"light green 1 spares one target", 1.0F, 1.1F, 12, AimZone::LightGreen1, 1.1F * 11.0F / 12.0F},
        {"light green 2 spares two", 1.0F, 1.1F, 12, AimZone::LightGreen2, 1.1F * 10.0F / 12.0F},
        {"yellow 1: 9 targets and 0.075 of the tenth", 1.0F, 1.1F, 12, AimZone::Yellow1, 0.825F},
        {"yellow 2", 1.0F, 1.1F, 12, AimZone::Yellow2, 0.55F},
        {"yellow 3", 1.0F, 1.1F, 12, AimZone::Yellow3, 0.275F},
        {"no zone counts as green", 1.0F, 1.1F, 12, AimZone::None, 1.1F},
        {"a zone outside the enum counts as green", 1.0F, 1.1F, 12, static_cast<AimZone>(42), 1.1F},
        {"half a grind", 0.5F, 1.0F, 12, AimZone::Yellow1, 0.375F},
        {"no grind, no damage", 0.0F, 1.1F, 12, AimZone::Green, 0.0F},
        // The faults: these once gave negative, sign-flipped or NaN damage.
        {"fewer targets than the zone spares", 1.0F, 1.1F, 5, AimZone::Yellow3, 0.0F},
        {"an empty row", 1.0F, 1.1F, 0, AimZone::Yellow3, 1.1F},
        {"an empty row in green", 1.0F, 1.1F, 0, AimZone::Green, 1.1F},
        {"a grind that cut the wrong part", -0.4F, 1.1F, 12, AimZone::Yellow1, 0.0F},
        {"a negative progress with a negative multiplier", -1.0F, -1.0F, 12, AimZone::Green, 0.0F},
        {"a negative remote multiplier", 1.0F, -2.0F, 12, AimZone::Green, 0.0F},
        {"a progress that is not a number", kNaN, 1.1F, 12, AimZone::Green, 0.0F},
        {"a multiplier that is not a number", 1.0F, kNaN, 12, AimZone::Green, 0.0F},
        {"an infinite multiplier", 1.0F, std::numeric_limits<float>::infinity(), 12, AimZone::Green, 0.0F},
        {"a progress above 1 is taken as 1", 1.5F, 1.0F, 12, AimZone::Green, 1.0F},
    };
    for (const Case& c : cases) {
        const float damage = ShootingService::GetDefaultDamage(c.progress, c.multiplier, c.targets, c.zone);
        EXPECT_NEAR(damage, c.expected, 1e-6F) << c.name;
        // Needed beside the tolerance above, which would accept a tiny negative result such as
        // -0.0000005 where 0 is expected.
        EXPECT_TRUE(std::isfinite(damage) && damage >= 0.0F) << c.name;
    }
}

// Members are initialized in the order they are declared, so levels and events must stay above the
// service that is built from them. The service exists before SetUp has made a level, hence it has
// to look up the active level at each shot.
class ShootingServiceTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::GameObject* root = Make("Level");
        levels->active = root->AddComponent<FakeLevel>();
        shooting = root->AddComponent<FakeShootingLevel>();
    }

    // Only the zone differs between shots; the other value is the same each time, so the expected
    // damages never depend on it.
    void Fire(AimZone zone) { events->GetShootEvents().FinishAim({0.5F, zone}); }

    std::shared_ptr<FakeLevelService> levels = std::make_shared<FakeLevelService>();
    std::shared_ptr<Brindle::Services::Events::GameEventService> events =
        std::make_shared<Brindle::Services::Events::GameEventService>();
    std::shared_ptr<ShootingService> service = std::make_shared<ShootingService>(levels, events);
    FakeShootingLevel* shooting = nullptr;
};

TEST_F(ShootingServiceTest, AimFinishedSetsTheShotsDamageWhichTargetsSpendDownToZeroOnly) {
    EXPECT_EQ(service->Damage(), 0.0F);
    Fire(AimZone::Yellow1);
    EXPECT_NEAR(service->Damage(), 0.825F, 1e-6F);

    // One target's share of a row of 12, about 0.083, which leaves about 0.742 of the 0.825.
    service->DecreaseDamage(1.0F / 12.0F);
    EXPECT_NEAR(service->Damage(), 0.825F - 1.0F / 12.0F, 1e-6F);
    // A spent amount that is negative or not a number takes nothing away and adds nothing.
    service->DecreaseDamage(-0.5F);
    service->DecreaseDamage(kNaN);
    EXPECT_NEAR(service->Damage(), 0.825F - 1.0F / 12.0F, 1e-6F);
    // Spending more than is left ends at exactly 0, so the shot cannot go on with negative damage.
    service->DecreaseDamage(5.0F);
    EXPECT_EQ(service->Damage(), 0.0F);

    // The rest stays until the next shot, which sets a new damage.
    shooting->progress = 0.5F;
    Fire(AimZone::Green);
    EXPECT_NEAR(service->Damage(), 0.55F, 1e-6F);
}

TEST_F(ShootingServiceTest, ABossShotTakesTheRecordsDamageForItsZoneKeptAtZeroOrMore) {
    FakeBossData boss;
    boss.damage = {{AimZone::Green, 0.4F}, {AimZone::Yellow3, -0.2F}};
    shooting->mode = IShootingLevel::ModeKind::Boss;
    shooting->boss = &boss;
    shooting->progress = 0.0F; // the boss damage does not depend on the grind

    Fire(AimZone::Green);
    EXPECT_NEAR(service->Damage(), 0.4F, 1e-6F);
    Fire(AimZone::Yellow3);
    EXPECT_EQ(service->Damage(), 0.0F);
    // Yellow1 has no entry. The record's error passes through the event to the caller of Fire, so
    // a gap in the data is not taken for a harmless shot.
    EXPECT_THROW(Fire(AimZone::Yellow1), Runtime::KeyNotFoundError);
}

// Separates two situations: an active level that cannot answer the shot is an error, while no
// active level at all is a valid state with 0 damage.
TEST_F(ShootingServiceTest, FiringInALevelWithoutAModeOrBossDataFailsAndWithoutALevelCarriesNothing) {
    Fire(AimZone::Green);
    EXPECT_NEAR(service->Damage(), 1.1F, 1e-6F);
    shooting->mode = IShootingLevel::ModeKind::None;
    EXPECT_THROW(Fire(AimZone::Green), Runtime::InvalidOperationError);
    shooting->mode = IShootingLevel::ModeKind::Boss;
    EXPECT_THROW(Fire(AimZone::Green), Runtime::InvalidOperationError);
    // The level stays active but loses its shooting component. The pointer is dead from here on
    // and must not be used again in this test.
    Engine::Object::DestroyImmediate(shooting);
    EXPECT_THROW(Fire(AimZone::Green), Runtime::InvalidOperationError);
    // Fired with no level at all (the level is gone), the shot carries nothing rather than the last shot's rest.
    levels->active = nullptr;
    Fire(AimZone::Green);
    EXPECT_EQ(service->Damage(), 0.0F);
}

// The service's handler must not keep the service alive. If it held a shared pointer to it, the
// reset would destroy nothing and the count would stay at 1.
TEST_F(ShootingServiceTest, ADroppedServiceNoLongerHearsTheShots) {
    service.reset();
    EXPECT_EQ(events->GetShootEvents().AimFinished.Count(), 0U);
}

} // namespace
