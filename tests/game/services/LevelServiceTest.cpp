/*
 * Drives the level service through choosing, building, activating and disposing of levels, with a
 * settable player, a minimal host and tiny scenes in place of the real ones. The player's level
 * picks an entry of the list, the entry leads to an environment, and that environment's scene is
 * built under the host's parent and given a controller. The service creates that controller
 * itself, so the tests reach it through static members that the fixture resets. Disposed objects
 * last until the frame ends, which is why tests run Frame() before counting what is left.
 */
#include "game/services/LevelServiceImpl.h"

#include "game/services/LevelServiceExtension.h"
#include "game/services/paths/Paths.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSeed.h"
#include "engine/core/Transform.h"
#include "runtime/Errors.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/FakePlayerData.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Level::ILevelController;
using Brindle::Level::ILevelService;
using Brindle::Level::LevelInfo;
using Brindle::Level::LevelServiceImpl;
using Brindle::Level::LevelType;

using Brindle::Testing::FakePlayerData;

// Records what it was given and whether the service already answered it as the active level meanwhile.
class RecordingLevel final : public Engine::Behaviour, public ILevelController {
public:
    BRINDLE_OBJECT(RecordingLevel)
    void Initialize(std::shared_ptr<const LevelInfo> info) override {
        levelInfo = std::move(info);
        // True only if the service sets its active level before it calls Initialize, so code
        // running during initialization can already ask for it.
        activeDuringInitialize = service != nullptr && service->ActiveLevel() == this;
        // Throws after the recording, at a point where the scene exists and the level is already
        // active, so the service has both to undo.
        if (fail) {
            throw Runtime::InvalidCastError("broken level");
        }
    }
    const std::shared_ptr<const LevelInfo>& GetLevelInfo() const override { return levelInfo; }

    // Static because the component is created inside the service's call, where a test cannot hand
    // it anything. It does not own the service: MakeService sets it and TearDown clears it.
    static inline ILevelService* service = nullptr;
    // Applies to each RecordingLevel made while it is set. SetUp resets it, so a test that stops
    // early does not break the next one.
    static inline bool fail = false;
    std::shared_ptr<const LevelInfo> levelInfo;
    bool activeDuringInitialize = false;
};
BRINDLE_TYPE(RecordingLevel, "LevelServiceTests", "RecordingLevel", Bases<Engine::Behaviour>);

// The place where levels are built: it supplies the parent transform and puts a RecordingLevel on
// the root of each new scene.
class TestHost final : public Brindle::Level::ILevelHost {
public:
    explicit TestHost(Engine::Transform* parent) : parent(parent) {}
    Engine::Transform* LevelParent() override { return parent.Get(); }
    ILevelController& AddLevelController(Engine::GameObject& root) override {
        return *root.AddComponent<RecordingLevel>();
    }
    Engine::Ref<Engine::Transform> parent;
};

class LevelServiceTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Brindle::Testing::UseShippedResources();
        // Small level scenes of their own (the shipped ones carry the gameplay room's components), one per
        // environment except the safe boss's, whose level then has no scene.
        for (const auto& [environment, postfix] : Brindle::Paths::Levels::Postfixes()) {
            if (environment != Brindle::Level::EnvironmentType::BossSafe) {
                // Takes the part after the last slash. Without a slash, rfind gives npos, and
                // adding 1 wraps to 0, which keeps the whole name. The test of built levels
                // expects this name with "(Clone)" appended.
                const std::string name = postfix.substr(postfix.rfind('/') + 1);
                Engine::Resources::AddFile(Brindle::Paths::Levels::Get(environment) + ".json",
                                           R"({"template": {"name": ")" + name +
                                               R"(", "children": [{"name": "Ground"}, {"name": "Wall"}]}})");
            }
        }
        root = Make("GameRoot");
        RecordingLevel::fail = false;
    }
    // The run seed, the static service pointer and the resource files outlive a single test, so
    // they are put back before the base fixture is torn down.
    void TearDown() override {
        Engine::SetRunSeed(std::nullopt);
        RecordingLevel::service = nullptr;
        Engine::Resources::Reset();
        FrameworkTest::TearDown();
    }

    // Makes a service that plays the given list, or the built-in sequence for nullopt. The service
    // gets the fixture's own playerData, so a test changes the level to build by setting
    // playerData->level. The lambda keeps its own copy of the list, as it outlives the parameter.
    std::unique_ptr<LevelServiceImpl> MakeService(const std::optional<std::string>& levels) {
        auto service = std::make_unique<LevelServiceImpl>(playerData, [levels] { return levels; });
        service->SetLevelHost(std::make_shared<TestHost>(root->transform()));
        RecordingLevel::service = service.get();
        return service;
    }

    // Counts transforms in the whole scene, so a leftover child such as Ground or Wall is noticed
    // as well as a leftover root.
    static std::size_t ObjectCount() { return Engine::Object::FindObjectsOfType<Engine::Transform>(true).size(); }

    std::shared_ptr<FakePlayerData> playerData = std::make_shared<FakePlayerData>();
    Engine::GameObject* root = nullptr;
};

TEST_F(LevelServiceTest, TheLevelOfTheCurrentEntryIsBuiltUnderTheHostAndActiveWhileItInitializes) {
    // Three entries for four cases: level 4 wraps round to "a3" and must give the same kind and
    // environment as level 1.
    const auto service = MakeService("a3,c2j,b2");
    struct Case {
        int level;
        LevelType type;
        Brindle::Level::EnvironmentType environment;
    };
    // Default record 3 is in the third default environment; bonus 2 is the pirates' and boss 2 the diamond's.
    const Case cases[] = {{1, LevelType::Default, Brindle::Level::EnvironmentType::DefaultVioletBlue},
                          {2, LevelType::Boss, Brindle::Level::EnvironmentType::BossDiamond},
                          {3, LevelType::Bonus, Brindle::Level::EnvironmentType::BonusPirates},
                          {4, LevelType::Default, Brindle::Level::EnvironmentType::DefaultVioletBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        playerData->level = c.level;
        Brindle::Level::LevelServiceExtension::Restart(*service);
        auto* level = dynamic_cast<RecordingLevel*>(service->ActiveLevel());
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->activeDuringInitialize);
        // Compares the pointers, so the level must have been handed the very record that the
        // service returns, not an equal one.
        EXPECT_EQ(level->levelInfo, service->GetLevelInfo());
        EXPECT_EQ(level->levelInfo->LevelType(), c.type);
        EXPECT_EQ(level->transform()->parent(), root->transform());
        const std::string path = Brindle::Paths::Levels::Get(c.environment);
        EXPECT_EQ(level->gameObject()->name(), path.substr(path.rfind('/') + 1) + "(Clone)");
        EXPECT_EQ(Infos().back(), "[LevelService] Level " + std::to_string(c.level) + ": " + Runtime::EnumName(c.type) +
                                      " " + std::to_string(level->levelInfo->LevelIndex() + 1) + " in " +
                                      Runtime::EnumName(c.environment) + " (" + path + ").");
        Frame();
        // The level that was replaced is gone once the frame has ended; only the new one stays.
        EXPECT_EQ(root->transform()->childCount(), 1);
    }
}

// In a seeded run the draws after a level is built follow from the run's seed and the level alone; a player's run
// goes on drawing where it was.
TEST_F(LevelServiceTest, InASeededRunALevelsDrawsDependOnTheRunsSeedAndTheLevelAlone) {
    const auto service = MakeService("a3,b1");
    // Uses up drawsBefore values to move the generator on, builds the level, then returns the next
    // four draws. If building did not reseed the generator, those earlier draws would shift the
    // result.
    const auto drawsAfterBuilding = [this, &service](int level, int drawsBefore) {
        playerData->level = level;
        for (int i = 0; i < drawsBefore; ++i) {
            Engine::Random::value();
        }
        Brindle::Level::LevelServiceExtension::Restart(*service);
        std::vector<float> draws;
        draws.reserve(4);
        for (int i = 0; i < 4; ++i) {
            draws.push_back(Engine::Random::value());
        }
        return draws;
    };
    Engine::Random::SeedRun(11);
    const std::vector<float> level2 = drawsAfterBuilding(2, 0);
    // The same level after 37 extra draws must give the same four values, while another level or
    // another run seed must not.
    EXPECT_EQ(drawsAfterBuilding(2, 37), level2);
    EXPECT_NE(drawsAfterBuilding(3, 0), level2);
    Engine::Random::SeedRun(12);
    EXPECT_NE(drawsAfterBuilding(2, 0), level2);

    // Without a run seed the generator is only put into a known state. Building a level must leave
    // that state untouched, so it may neither reseed nor draw.
    Engine::SetRunSeed(std::nullopt);
    Engine::Random::InitState(11);
    const Engine::RandomState before = Engine::Random::state();
    Brindle::Level::LevelServiceExtension::Restart(*service);
    EXPECT_EQ(Engine::Random::state(), before);
}

TEST_F(LevelServiceTest, RestartAndDisposeLeaveNoObjectBehind) {
    const auto service = MakeService(std::nullopt);
    // The baseline holds the host's root but no level, and the count must return to it after the
    // last disposal.
    const std::size_t before = ObjectCount();
    service->DisposeActiveLevel();                            // nothing active: nothing happens
    Brindle::Level::LevelServiceExtension::Restart(*service); // nothing active: only creates
    Frame();
    const std::size_t withLevel = ObjectCount();
    EXPECT_GT(withLevel, before);
    // The frame after each restart lets the replaced level be destroyed. A count that grows from
    // round to round would mean a part of the old scene stayed.
    for (int i = 0; i < 3; ++i) {
        Brindle::Level::LevelServiceExtension::Restart(*service);
        Frame();
        EXPECT_EQ(ObjectCount(), withLevel) << i;
    }
    auto* level = dynamic_cast<RecordingLevel*>(service->ActiveLevel());
    // Taken before the disposal, because the raw level pointer must not be used once the object is
    // gone, while a Ref can still be asked and then reads as false.
    const Engine::Ref<Engine::GameObject> levelObject(level->gameObject());
    service->DisposeActiveLevel();
    // The service lets go of the level at once, although its object lasts until the frame ends.
    EXPECT_EQ(service->ActiveLevel(), nullptr);
    EXPECT_TRUE(levelObject); // destroyed at the end of the frame
    Frame();
    EXPECT_FALSE(levelObject);
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(LevelServiceTest, CreatingOverAnActiveLevelOrWithoutAPlaceFailsAndChangesNothing) {
    const auto service = MakeService("a1");
    service->CreateLevel();
    ILevelController* active = service->ActiveLevel();
    // The refusal has to come before anything is built: the child count is read without a frame in
    // between, so even a short-lived second scene would show.
    EXPECT_THROW(service->CreateLevel(), Runtime::InvalidOperationError);
    EXPECT_EQ(service->ActiveLevel(), active);
    EXPECT_EQ(root->transform()->childCount(), 1);

    // Never given a host, so it has no parent to build under even though its list is valid.
    LevelServiceImpl homeless(playerData, [] { return std::optional<std::string>("a1"); });
    EXPECT_THROW(homeless.CreateLevel(), Runtime::InvalidOperationError);
}

TEST_F(LevelServiceTest, ALevelThatCannotBeBuiltLeavesNothingBehindAndNamesWhy) {
    const auto service = MakeService("a1,c3");
    const std::size_t before = ObjectCount();
    RecordingLevel::fail = true;
    EXPECT_THROW(service->CreateLevel(), Runtime::InvalidCastError);
    EXPECT_EQ(service->ActiveLevel(), nullptr);
    // Counted with no Frame() since the failure, so the half-built scene must be destroyed
    // immediately and not at the end of the frame. The level's own InvalidCastError must also
    // reach the caller unchanged.
    EXPECT_EQ(ObjectCount(), before);
    RecordingLevel::fail = false;
    // Level 2 is "c3", the third boss, whose environment is the one that SetUp left without a
    // scene.
    playerData->level = 2;
    try {
        service->CreateLevel();
        ADD_FAILURE();
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No level scene at 'Prefabs/Levels/Boss/Levels_Boss_safe' for the environment "
                                   "BossSafe.");
    }
    EXPECT_EQ(service->ActiveLevel(), nullptr);
    EXPECT_EQ(ObjectCount(), before);
    // Neither failure may leave the service blocked: CreateLevel refuses to run over an active
    // level, so success here shows that none was left set.
    playerData->level = 1;
    service->CreateLevel();
    EXPECT_NE(service->ActiveLevel(), nullptr);
}

TEST_F(LevelServiceTest, TheLevelListIsReadOnceAndWithoutASourceTheBuiltInOneIsPlayed) {
    // Declared before the service, whose source function holds a reference to it.
    int reads = 0;
    LevelServiceImpl service(playerData, [&reads] {
        ++reads;
        return std::optional<std::string>();
    });
    EXPECT_EQ(service.GetLevelGroups().GetLevelsCount(), 30);
    // Equal addresses show that one list is kept and handed out again. With the call above that
    // makes three requests for a single read of the source.
    EXPECT_EQ(&service.GetLevelGroups(), &service.GetLevelGroups());
    EXPECT_EQ(reads, 1);
    // With no A/B-test service at all the real source says so and gives nothing.
    EXPECT_EQ(LevelServiceImpl::LevelsFromAbTestData(), std::nullopt);
    ASSERT_FALSE(Warnings().empty());
    EXPECT_NE(Warnings().back().find("built-in level sequence"), std::string::npos);
}

TEST_F(LevelServiceTest, AMissingLevelListIsReportedByItsPathWhenALevelAsksForIt) {
    // Built outside the try block, so the null argument must be accepted here. The error is due
    // only when LevelData() is called.
    const LevelInfo info(nullptr, LevelType::Default, 1, Brindle::Cameras::ShootingGalleryCameraMode::None);
    try {
        info.LevelData();
        ADD_FAILURE();
    } catch (const Runtime::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("'Data/Levels/Data_Levels'"), std::string::npos) << error.what();
    }
}

} // namespace
