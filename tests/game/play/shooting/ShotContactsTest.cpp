// The flying shot through the real physics: a shipped level scene (its cannon and its wall), a row of target
// boxes with their TargetDef, the shot's damage set by the shot damage service when the player fires, and the
// shot's contacts turned into the shot's events until it stops at a target or the wall.

#include "game/play/LevelAnchors.h"
#include "game/play/shooting/CannonShot.h"
#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/shooting/LevelWall.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetHitCollider.h"
#include "game/services/DataHub.h"
#include "game/services/IShootingLevel.h"
#include "game/services/ServicesHub.h"
#include "game/services/assets/TargetAssetService.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/FractureGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "runtime/SubscriptionSet.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brindle::ShootingGallery::Cannon::CannonShot;
using Brindle::ShootingGallery::Cannon::CannonShotPhysics;
using Brindle::ShootingGallery::Cannon::LevelWall;
using Brindle::ShootingGallery::Targets::TargetDef;
using Brindle::ShootingGallery::Targets::TargetType;
using Gx::Services::AimZone;
using Gx::Services::IShootingLevel;

// The level's root as the shot damage sees it: a default level whose grind went as the case says.
class FixtureLevel final : public Engine::Behaviour, public Brindle::Level::ILevelController, public IShootingLevel {
public:
    BRINDLE_OBJECT(FixtureLevel)
    void Initialize(std::shared_ptr<const Brindle::Level::LevelInfo> value) override { info = std::move(value); }
    const std::shared_ptr<const Brindle::Level::LevelInfo>& GetLevelInfo() const override { return info; }
    ModeKind Mode() const override { return ModeKind::Default; }
    float GrindCorrectProgress() const override { return progress; }
    int TargetsCount() const override { return count; }
    const Brindle::Data::Boss::IBossLevelData* BossLevelData() const override { return nullptr; }

    static inline float progress = 1.0F;
    static inline int count = 12;
    std::shared_ptr<const Brindle::Level::LevelInfo> info;
};
BRINDLE_TYPE(FixtureLevel, "ShotContactsTests", "FixtureLevel", Bases<Engine::Behaviour>);

class FixtureHost final : public Brindle::Level::ILevelHost {
public:
    explicit FixtureHost(Engine::Transform* parent) : parent(parent) {}
    Engine::Transform* LevelParent() override { return parent.Get(); }
    Brindle::Level::ILevelController& AddLevelController(Engine::GameObject& root) override {
        return *root.AddComponent<FixtureLevel>();
    }
    Engine::Ref<Engine::Transform> parent;
};

// What the shot raised, in order.
struct Heard {
    std::vector<std::string> events;
    std::vector<int> destroyed;
    std::vector<int> damaged;
    int finished = 0;
    int walls = 0;
    int finalTarget = -1;
    bool hitFound = true;
};

class ShotContactsTest : public Brindle::Testing::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        auto& hub = Gx::Services::ServicesHub::Instance();
        hub.ShootingService(); // hears the shots from now on
        levels = hub.LevelService();
        levels->SetLevelHost(std::make_shared<FixtureHost>(Make("GameRoot")->transform()));
        levels->CreateLevel();
        level = dynamic_cast<FixtureLevel*>(levels->ActiveLevel());
        anchors = level->GetComponent<Brindle::Level::LevelAnchors>();
        events = hub.GameEventService();
        auto& shoot = events->GetShootEvents();
        subscriptions.Add(shoot.TargetDestroyed,
                          Handler<const Brindle::Services::Events::ShootGrindableHitInfo&>([this](const auto& info) {
                              heard.events.push_back("TargetDestroyed");
                              heard.destroyed.push_back(info.TargetDef->Index());
                              heard.hitFound = heard.hitFound && info.GrindableHit.has_value();
                          }));
        subscriptions.Add(shoot.TargetDamaged,
                          Handler<const Brindle::Services::Events::ShootGrindableHitInfo&>([this](const auto& info) {
                              heard.events.push_back("TargetDamaged");
                              heard.damaged.push_back(info.TargetDef->Index());
                              heard.hitFound = heard.hitFound && info.GrindableHit.has_value();
                          }));
        subscriptions.Add(shoot.WallHit,
                          Handler<const Brindle::Services::Events::WallHitEventInfo&>([this](const auto&) {
                              heard.events.push_back("WallHit");
                              ++heard.walls;
                          }));
        subscriptions.Add(shoot.ShootFinished,
                          Handler<const Brindle::Services::Events::ShootFinishEventInfo&>([this](const auto& info) {
                              heard.events.push_back("ShootFinished");
                              ++heard.finished;
                              heard.finalTarget = info.FinalTarget ? info.FinalTarget->Index() : -1;
                              // As the shooting-gallery controller does: the flight stops at once.
                              shot->Stop();
                          }));
    }
    void TearDown() override {
        subscriptions.Clear();
        levels->DisposeActiveLevel();
        Frame();
        ShippedContentTest::TearDown();
    }

    template <class... Args> using Handler = typename Brindle::Services::Events::GameEvent<Args...>::Handler;

    // A row of boxes where the level's factory stands its targets, the whole row worth 1.
    std::vector<TargetDef*> Row(const std::vector<float>& healths) {
        std::vector<TargetDef*> row;
        const float spacing = Brindle::Data::DataHub::Instance().ShootingGallery()->DistanceBetweenTargets();
        for (std::size_t i = 0; i < healths.size(); ++i) {
            Engine::GameObject* object = Make("Target_" + std::to_string(i));
            object->transform()->SetParent(anchors->TargetsRoot(), false);
            object->transform()->SetLocalPosition({0, 0.95F, static_cast<float>(i + 1) * spacing});
            object->AddComponent<Engine::BoxCollider>()->SetSize({1.2F, 1.2F, 0.4F});
            auto* target = object->AddComponent<TargetDef>();
            target->Initialize(static_cast<int>(i), TargetType::None, healths[i], 0, false, std::nullopt);
            row.push_back(target);
        }
        return row;
    }

    // A row of the shipped targets of the kinds, where the level's factory stands them, with those healths.
    std::vector<TargetDef*> ShippedRow(const std::vector<TargetType>& kinds, const std::vector<float>& healths) {
        std::vector<TargetDef*> row;
        const float spacing = Brindle::Data::DataHub::Instance().ShootingGallery()->DistanceBetweenTargets();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            Engine::GameObject& object = targetAssets.InstantiateTarget(kinds[i], anchors->TargetsRoot());
            object.transform()->SetLocalPosition({0, 0, static_cast<float>(i + 1) * spacing});
            auto* target = object.AddComponent<TargetDef>();
            target->Initialize(static_cast<int>(i), kinds[i], healths[i], 0, false, std::nullopt);
            row.push_back(target);
        }
        return row;
    }

    // The loaded shot at the cannon's muzzle: a box 0.8 long standing along the flight (its up axis), carrying
    // CannonShot under the shot object.
    void Load() {
        Engine::GameObject* shotObject = Make("CannonShot_Box");
        shotObject->transform()->SetParent(anchors->CannonPhysicsRoot(), false);
        shot = shotObject->AddComponent<CannonShotPhysics>();
        Engine::GameObject* grindable = Make("Grindable_root_Box");
        grindable->transform()->SetParent(shotObject->transform(), false);
        grindable->transform()->SetRotation(anchors->GrindableOnShotRoot()->rotation());
        Engine::GameObject* mesh = Make("Box_Base", grindable);
        mesh->transform()->SetLocalPosition({0, -0.4F, 0});
        mesh->AddComponent<Engine::BoxCollider>()->SetSize({0.5F, 0.8F, 0.5F});
        contacts = grindable->AddComponent<CannonShot>();
    }

    void Fire(AimZone zone, int frames = 180) {
        events->GetShootEvents().FinishAim({0.0F, zone});
        shot->Shoot(Brindle::Data::DataHub::Instance().ShootingGallery()->CannonShootVelocity());
        for (int i = 0; i < frames && heard.finished == 0; ++i) {
            Frame();
        }
        // A few more frames: a stopped shot touches nothing new.
        for (int i = 0; i < 10; ++i) {
            Frame();
        }
    }

    std::shared_ptr<Brindle::Level::ILevelService> levels;
    std::shared_ptr<Brindle::Services::Events::IGameEventService> events;
    FixtureLevel* level = nullptr;
    Brindle::Level::LevelAnchors* anchors = nullptr;
    CannonShotPhysics* shot = nullptr;
    CannonShot* contacts = nullptr;
    Gx::Services::Assets::TargetAssetService targetAssets;
    Heard heard;
    Runtime::SubscriptionSet subscriptions;
};

TEST_F(ShotContactsTest, TheShotPassesEveryTargetItsDamageCoversAndStopsAtTheFirstItCannotOrAtTheWall) {
    struct Case {
        AimZone zone;
        float progress;
        std::vector<int> destroyed;
        std::vector<int> damaged;
        int finalTarget;
        int walls;
    };
    const auto range = [](int n) {
        std::vector<int> indices;
        indices.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            indices.push_back(i);
        }
        return indices;
    };
    const Case cases[] = {
        // 1.1 covers the whole row (worth 1) and reaches the wall with the last target as final target.
        {AimZone::Green, 1.0F, range(12), {}, 11, 1},
        // 0.825: nine targets and 0.075 of the tenth.
        {AimZone::Yellow1, 1.0F, range(9), {9}, 9, 0},
        // 0.275: three and 0.025 of the fourth.
        {AimZone::Yellow3, 1.0F, range(3), {3}, 3, 0},
        // No damage: the first target stops the shot without damage.
        {AimZone::Green, 0.0F, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.zone) + " at progress " + std::to_string(c.progress));
        heard = Heard{};
        FixtureLevel::progress = c.progress;
        const std::vector<TargetDef*> row = Row(std::vector<float>(12, 1.0F / 12.0F));
        Load();
        Fire(c.zone);
        EXPECT_EQ(heard.destroyed, c.destroyed);
        EXPECT_EQ(heard.damaged, c.damaged);
        EXPECT_EQ(heard.finished, 1);
        EXPECT_EQ(heard.finalTarget, c.finalTarget);
        EXPECT_EQ(heard.walls, c.walls);
        EXPECT_TRUE(heard.hitFound); // every destroy and damage found where the shot's axis met the target
        EXPECT_EQ(heard.events.back(), "ShootFinished");
        EXPECT_TRUE(contacts->IsFinished());
        EXPECT_GE(Gx::Services::ServicesHub::Instance().ShootingService()->Damage(), 0.0F);
        // The shot stands where it stopped: at the target it could not pass, or at the wall.
        const float stopZ = shot->transform()->position().z;
        if (c.walls == 0) {
            EXPECT_NEAR(stopZ, row[static_cast<std::size_t>(c.finalTarget)]->transform()->position().z, 1.5F);
        } else {
            EXPECT_GT(stopZ, row.back()->transform()->position().z);
        }
        for (TargetDef* target : row) {
            Engine::Object::DestroyImmediate(target->gameObject());
        }
        Engine::Object::DestroyImmediate(shot->gameObject());
    }
}

TEST_F(ShotContactsTest, KeyBoxesDestroyedTargetsAndShapesBesideAHitMarkerNeverStopTheShot) {
    FixtureLevel::progress = 1.0F;
    // A key box (health 0), a target destroyed before, a live target whose big outer shape is not its marker,
    // then a target the shot cannot pass.
    std::vector<TargetDef*> row = Row({0.0F, 0.2F, 0.2F, 5.0F});
    row[1]->DecreaseHealth(1.0F);
    Engine::GameObject* marker = Make("HitShape");
    marker->transform()->SetParent(row[2]->transform(), false);
    marker->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 0.1F});
    marker->AddComponent<Brindle::ShootingGallery::Targets::TargetHitCollider>();
    row[2]->GetComponent<Engine::BoxCollider>()->SetSize({4, 4, 1.5F}); // met first, and ignored
    Load();
    Fire(AimZone::Yellow1); // 0.825
    EXPECT_EQ(heard.destroyed, (std::vector<int>{0, 2}));
    EXPECT_EQ(heard.damaged, (std::vector<int>{3}));
    EXPECT_EQ(heard.finalTarget, 3);
    EXPECT_EQ(heard.finished, 1);
    EXPECT_NEAR(row[3]->Health(), 5.0F - 0.625F, 1e-5F);
    EXPECT_NEAR(Gx::Services::ServicesHub::Instance().ShootingService()->Damage(), 0.0F, 1e-6F);
}

TEST_F(ShotContactsTest, AShotThatMeetsNoTargetEndsAtTheWallOnceWithNoFinalTargetAndOneCrack) {
    Load();
    Fire(AimZone::Yellow2);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"WallHit", "ShootFinished"}));
    EXPECT_EQ(heard.finalTarget, -1);
    EXPECT_TRUE(contacts->WasWallHit());
    const auto* wall = level->GetComponentInChildren<LevelWall>();
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(wall->VfxWallDestruction(), nullptr);
    EXPECT_TRUE(wall->VfxWallDestruction()->transform()->IsChildOf(level->transform()));
    // The shot stopped on the wall's face.
    EXPECT_NEAR(wall->VfxWallDestruction()->transform()->position().z, wall->transform()->position().z - 0.3F, 0.5F);
}

// The shipped targets with their own shapes and fracture: the shot breaks and passes every target its damage
// covers (a key box costs nothing), flying on through the pieces of those it broke, and stops at the first it cannot
// break, which cracks; or, breaking them all, it stops at the wall.
TEST_F(ShotContactsTest, AShotBreaksThroughTheShippedTargetsItDestroysAndStopsAtTheNextOrAtTheWall) {
    const std::vector<TargetType> kinds{TargetType::Surprise_KeyBox, TargetType::Common_IceBox_M,
                                        TargetType::Pirates_BoxWooden_M, TargetType::Kitchen_Cake};
    struct Case {
        AimZone zone;
        std::vector<int> destroyed;
        std::vector<int> damaged;
        int walls;
    };
    const Case cases[] = {
        // 0.275: the key box for nothing, the ice box (0.25), then 0.025 of the wooden box, which stops the shot.
        {AimZone::Yellow3, {0, 1}, {2}, 0},
        // 1.1: the whole row, then the wall.
        {AimZone::Green, {0, 1, 2, 3}, {}, 1},
    };
    FixtureLevel::progress = 1.0F;
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.zone));
        heard = Heard{};
        const std::vector<TargetDef*> row = ShippedRow(kinds, {0.25F, 0.25F, 0.25F, 0.25F});
        Load();
        Fire(c.zone);
        EXPECT_EQ(heard.destroyed, c.destroyed);
        EXPECT_EQ(heard.damaged, c.damaged);
        EXPECT_EQ(heard.walls, c.walls);
        EXPECT_EQ(heard.finished, 1);
        EXPECT_TRUE(heard.hitFound);
        const float stopZ = shot->transform()->position().z;
        for (std::size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(i);
            const bool destroyed = std::find(c.destroyed.begin(), c.destroyed.end(), i) != c.destroyed.end();
            const bool damaged = std::find(c.damaged.begin(), c.damaged.end(), i) != c.damaged.end();
            const auto* geometry = row[i]->GetComponentInChildren<Engine::FractureGeometry>();
            ASSERT_NE(geometry, nullptr);
            // Broken or cracked targets are in pieces; the ones the shot never reached are whole.
            EXPECT_EQ(geometry->piecesRoot() != nullptr, destroyed || damaged);
            // The kinds of the row are at most 1 deep.
            const float frontZ = row[i]->transform()->position().z - 0.5F;
            const float backZ = row[i]->transform()->position().z + 0.5F;
            if (destroyed) {
                EXPECT_GT(stopZ, backZ) << "the shot flew on through the pieces";
            } else if (damaged) {
                // It stopped in the cracked target, half of whose pieces stand fixed.
                EXPECT_GT(stopZ, frontZ);
                EXPECT_LT(stopZ, backZ);
                EXPECT_TRUE(geometry->piecesRoot()
                                ->transform()
                                ->GetChild(0)
                                ->gameObject()
                                ->GetComponent<Engine::Rigidbody>()
                                ->isKinematic());
            } else {
                EXPECT_LT(stopZ, frontZ);
            }
        }
        if (c.walls == 1) {
            EXPECT_GT(stopZ, row.back()->transform()->position().z);
        }
        for (TargetDef* target : row) {
            Engine::Object::DestroyImmediate(target->gameObject());
        }
        Engine::Object::DestroyImmediate(shot->gameObject());
    }
}

} // namespace
