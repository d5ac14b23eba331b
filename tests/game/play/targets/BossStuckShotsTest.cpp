// The phone boss level played through the real physics: its three grindables ground, the boss falling back in, and
// the player's three shots fired from the cannon in the green zone. Each shot is told of once as it enters the
// boss's approach zone. The first two damage the boss and stick in it under its rotate root; the third, in the slow
// motion its approach started, destroys it, the two stuck shots go onto its pieces, and the third flies on through
// the pieces to the wall.

#include "game/play/targets/BossTargetAnimation.h"
#include "game/play/targets/BossTargetBehaviour.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetsInfo.h"

#include "engine/core/math/Ray.h"
#include "engine/mesh/PreFracturedGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/play/shooting/CannonPower.h"
#include "game/play/shooting/CannonShot.h"
#include "game/play/shooting/CannonShotPhysics.h"
#include "game/play/shooting/ShootingGalleryController.h"
#include "game/services/IBossLevelData.h"
#include "game/services/PrefsKeys.h"
#include "game/services/ServicesHub.h"
#include "game/services/assets/TargetAssetService.h"
#include "runtime/SubscriptionSet.h"
#include "tests/game/play/LevelFixture.h"
#include "tests/game/play/controls/AbTestRecord.h"
#include "tests/game/play/controls/FakeStick.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Brindle::ShootingGallery::Targets {
namespace {

using Services::Events::GameEvent;
using Services::Events::ShootFinishEventInfo;
using Services::Events::ShootGrindableHitInfo;
using Services::Events::WallHitEventInfo;

class BossStuckShotsTest : public Brindle::Testing::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        abTest = Brindle::Testing::AbTestServiceOfRecord::Register();
        // The automatic tilt grinds each grindable in the same time while the finger stays down.
        abTest->data->controlMode = Gx::Services::AbTest::ControlMode::AutoRotateAndTilt;
        stick = Make("Stick")->AddComponent<Brindle::Testing::FakeStick>();
        auto& hub = Gx::Services::ServicesHub::Instance();
        hub.ShootingService(); // hears the aim from now on
        levels = hub.LevelService();
        levels->SetLevelHost(std::make_shared<Brindle::Testing::ControllerHost>(Make("GameRoot")->transform()));
        events = hub.GameEventService();
        auto& shoot = events->GetShootEvents();
        subscriptions.Add(shoot.TargetApproaching, GameEvent<const Services::Events::TargetApproachingInfo&>::Handler(
                                                       [this](const Services::Events::TargetApproachingInfo&) {
                                                           heard.push_back("Approaching");
                                                       }));
        const auto time = hub.TimeService();
        subscriptions.Add(shoot.TargetDamaged,
                          GameEvent<const ShootGrindableHitInfo&>::Handler([this, time](const ShootGrindableHitInfo&) {
                              heard.push_back("Damaged");
                              hitTimeScales.push_back(time->TimeScale());
                          }));
        subscriptions.Add(shoot.TargetDestroyed,
                          GameEvent<const ShootGrindableHitInfo&>::Handler([this, time](const ShootGrindableHitInfo&) {
                              heard.push_back("Destroyed");
                              hitTimeScales.push_back(time->TimeScale());
                          }));
        subscriptions.Add(shoot.WallHit, GameEvent<const WallHitEventInfo&>::Handler(
                                             [this](const WallHitEventInfo&) { heard.push_back("Wall"); }));
        subscriptions.Add(shoot.ShootFinished,
                          GameEvent<const ShootFinishEventInfo&>::Handler(
                              [this](const ShootFinishEventInfo&) { heard.push_back("Finished"); }));
        subscriptions.Add(events->GetGrindEvents().GrindableLoadedInCannon, GameEvent<>::Handler([this] { ++loaded; }));
        subscriptions.Add(events->GetBossEvents().TargetFallDownBegan, GameEvent<>::Handler([this] { ++fallDowns; }));
        subscriptions.Add(events->GetBossEvents().TargetFallDownEnded, GameEvent<>::Handler([this] { ++landings; }));
    }
    void TearDown() override {
        subscriptions.Clear();
        levels->DisposeActiveLevel();
        Frame();
        ShippedContentTest::TearDown();
        Modules::General::Services::ResetForTests();
    }

    // Frames until the condition holds, at most the seconds of game time given; answers whether it held.
    template <class Condition> bool RunUntil(float seconds, Condition condition) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0F) && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }

    static std::vector<Engine::Transform*> Children(const Engine::Transform& node) {
        std::vector<Engine::Transform*> children;
        children.reserve(static_cast<std::size_t>(node.childCount()));
        for (int i = 0; i < node.childCount(); ++i) {
            children.push_back(node.GetChild(i));
        }
        return children;
    }

    // A shot stuck in the boss as the behaviour leaves it: its flight object (turned as the cannon's physics root
    // is, up being world up) in a "_parent" holder at the rotate root's origin, its grindable's up axis (the flight
    // axis) along +z.
    static Engine::Transform& StuckShot(TargetDef& boss, const std::string& name, const Engine::Vector3& at) {
        Engine::Transform* rotateRoot = boss.GetComponent<BossTargetAnimation>()->RotateRoot();
        Engine::GameObject* holder = Engine::GameObject::Create("CannonShot_" + name + "_parent");
        holder->transform()->SetParent(rotateRoot, false);
        Engine::GameObject* shot = Engine::GameObject::Create("CannonShot_" + name);
        shot->transform()->SetParent(holder->transform(), false);
        shot->AddComponent<Cannon::CannonShotPhysics>();
        Engine::GameObject* grindable = Engine::GameObject::Create(name);
        grindable->transform()->SetParent(shot->transform(), false);
        grindable->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
        grindable->AddComponent<Cannon::CannonShot>();
        shot->transform()->SetPosition(at);
        return *shot->transform();
    }
    static Engine::Transform* NearestPiece(const std::vector<Engine::Transform*>& pieces, const Engine::Vector3& at) {
        Engine::Transform* nearest = nullptr;
        float distance = std::numeric_limits<float>::infinity();
        for (Engine::Transform* piece : pieces) {
            if ((piece->position() - at).magnitude() < distance) {
                distance = (piece->position() - at).magnitude();
                nearest = piece;
            }
        }
        return nearest;
    }

    std::shared_ptr<Brindle::Testing::AbTestServiceOfRecord> abTest;
    Brindle::Testing::FakeStick* stick = nullptr;
    std::shared_ptr<Level::ILevelService> levels;
    std::shared_ptr<Services::Events::IGameEventService> events;
    Runtime::SubscriptionSet subscriptions;
    std::vector<std::string> heard;
    // The game's time scale as each hit came.
    std::vector<float> hitTimeScales;
    int loaded = 0;
    int fallDowns = 0;
    int landings = 0;
};

TEST_F(BossStuckShotsTest, ShotsStickInTheBossAndGoOntoItsPiecesWhenItBreaksWhileTheLastFliesThroughToTheWall) {
    // The level sequence is the hub's, read once for the whole run: the player is at its first phone boss (the
    // bat, the bone and the candle against 300 health, 100 a green shot).
    const Level::LevelGroups& groups = levels->GetLevelGroups();
    int phoneLevel = 0;
    for (int index = 0; index < groups.GetLevelsCount() && phoneLevel == 0; ++index) {
        const auto& info = groups.GetLevelInfoByIndex(index);
        const auto data = info->LevelType() == Level::LevelType::Boss ? info->LevelData() : nullptr;
        const auto* boss = dynamic_cast<const Data::Boss::IBossLevelData*>(data.get());
        if (boss != nullptr && boss->GetBossTargetType() == TargetType::Boss_Phone) {
            ASSERT_EQ(boss->GetGrindables().size(), 3U);
            ASSERT_EQ(boss->GetBossHealth(), 3.0F * boss->GetDamageByZone(Gx::Services::AimZone::Green));
            phoneLevel = index + 1;
        }
    }
    ASSERT_NE(phoneLevel, 0);
    Engine::PlayerPrefs::SetInt(Gx::Constants::PrefsKeys::CurrentLevel, phoneLevel);
    Level::LevelServiceExtension::Restart(*levels);
    auto* level = dynamic_cast<Level::LevelController*>(levels->ActiveLevel());
    ASSERT_NE(level, nullptr);
    auto* gallery = level->GetComponent<ShootingGalleryController>();
    ASSERT_NE(gallery, nullptr);

    // Grinding: the three grindables, one after another; then the boss falls back in and the first is loaded.
    events->GetGrindEvents().StartGrind();
    stick->touching = true;
    ASSERT_TRUE(RunUntil(15.0F, [this] { return fallDowns == 1; }));
    stick->touching = false;
    ASSERT_TRUE(RunUntil(3.0F, [this] { return loaded == 1; }));
    EXPECT_EQ(landings, 1);
    ASSERT_NE(gallery->TargetsInfo(), nullptr);
    TargetDef* boss = gallery->TargetsInfo()->GetTargetById(0);
    ASSERT_NE(boss, nullptr);
    const float health = boss->Health();
    ASSERT_GT(health, 0.0F);
    Engine::Transform* rotateRoot = boss->GetComponent<BossTargetAnimation>()->RotateRoot();
    ASSERT_NE(rotateRoot, nullptr);

    std::vector<Cannon::CannonShotPhysics*> shots;
    for (int shotIndex = 0; shotIndex < 3; ++shotIndex) {
        SCOPED_TRACE(shotIndex);
        ASSERT_TRUE(RunUntil(3.0F, [this, shotIndex] { return loaded == shotIndex + 1; }));
        // The player taps as the swinging power passes through the green zone.
        ASSERT_TRUE(RunUntil(3.0F, [gallery] { return gallery->CannonPower()->Power() <= 0.1F; }));
        heard.clear();
        Cannon::CannonShotPhysics* shot = gallery->CannonShotPhysics();
        ASSERT_NE(shot, nullptr);
        shots.push_back(shot);
        gallery->ShootCannon();
        ASSERT_TRUE(RunUntil(5.0F, [this] { return !heard.empty() && heard.back() == "Finished"; }));
        if (shotIndex < 2) {
            // The boss's approach zone tells of the shot once, whatever number of its shapes enter it.
            EXPECT_EQ(heard, (std::vector<std::string>{"Approaching", "Damaged", "Finished"}));
            // Stuck: no shape of it touches anything, its body is kinematic, and it sits in a holder of its own at
            // the rotate root's origin, where it stood when it struck.
            const Engine::Vector3 struck = rotateRoot->InverseTransformPoint(shot->transform()->position());
            Engine::Transform* holder = shot->transform()->parent();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->gameObject()->name(), shot->gameObject()->name() + "_parent");
            EXPECT_EQ(holder->parent(), rotateRoot);
            EXPECT_EQ(holder->localPosition(), Engine::Vector3::zero);
            for (const Engine::Collider* shape : shot->GetComponentsInChildren<Engine::Collider>(true)) {
                EXPECT_FALSE(shape->enabled());
            }
            EXPECT_TRUE(shot->GetComponentInChildren<Engine::Rigidbody>(true)->isKinematic());
            EXPECT_LT(boss->Health(), health);
            // It moves with the boss where it struck while the next grindable goes into the cannon.
            ASSERT_TRUE(RunUntil(3.0F, [this, shotIndex] { return loaded == shotIndex + 2; }));
            EXPECT_LT((rotateRoot->InverseTransformPoint(shot->transform()->position()) - struck).magnitude(), 1e-3F);
            EXPECT_TRUE(shot->transform()->IsChildOf(rotateRoot));
        } else {
            // Destroyed: the shot passes through the boss and its pieces and ends at the wall.
            EXPECT_EQ(heard, (std::vector<std::string>{"Approaching", "Destroyed", "Wall", "Finished"}));
            EXPECT_EQ(boss->Health(), 0.0F);
            EXPECT_FALSE(shot->transform()->IsChildOf(boss->transform()));
            EXPECT_GT(shot->transform()->position().z, boss->transform()->position().z);
        }
    }

    // Only the decisive shot came in slow motion, which its approach to the boss started.
    ASSERT_EQ(hitTimeScales.size(), 3U);
    EXPECT_EQ(hitTimeScales[0], 1.0F);
    EXPECT_EQ(hitTimeScales[1], 1.0F);
    EXPECT_LT(hitTimeScales[2], 1.0F);

    // The stuck shots ride on the pieces they struck, and fly off with them.
    auto* geometry = boss->GetComponentInChildren<Engine::PreFracturedGeometry>(true);
    ASSERT_NE(geometry, nullptr);
    ASSERT_NE(geometry->piecesRoot(), nullptr);
    const std::vector<Engine::Transform*> pieces = Children(*geometry->piecesRoot()->transform());
    std::vector<Engine::Vector3> before;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform* piece = shots[static_cast<std::size_t>(i)]->transform()->parent();
        ASSERT_NE(piece, nullptr);
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), piece), pieces.end()) << piece->gameObject()->name();
        before.push_back(shots[static_cast<std::size_t>(i)]->transform()->position());
    }
    RunUntil(0.5F, [] { return false; });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT((shots[static_cast<std::size_t>(i)]->transform()->position() - before[static_cast<std::size_t>(i)])
                      .magnitude(),
                  0.2F);
    }
    // The slow motion is over.
    EXPECT_EQ(Gx::Services::ServicesHub::Instance().TimeService()->TimeScale(), 1.0F);
}

// The rule on its own, on the safe (a deep body, so the piece a shot's axis enters at the front and the piece nearest
// to a shot standing behind the safe are different pieces): the piece the axis meets first, else the nearest one,
// else the scene root when there are no pieces.
TEST_F(BossStuckShotsTest, AStuckShotGoesOntoThePieceItsAxisMeetsElseTheNearestElseTheSceneRoot) {
    Engine::GameObject& object =
        Gx::Services::Assets::TargetAssetService().InstantiateTarget(TargetType::Boss_Safe, nullptr);
    auto* boss = object.AddComponent<TargetDef>();
    boss->Initialize(0, TargetType::Boss_Safe, 3.0F, 100, true, std::nullopt);
    Frame();
    // Behind the safe (its back at z 0.8), its axis through the safe from the front; and beside it, its axis past.
    Engine::Transform& behind = StuckShot(*boss, "Bat", {0.5F, 1.6F, 1.8F});
    Engine::Transform& beside = StuckShot(*boss, "Bone", {3.0F, 0.4F, 0.5F});
    events->GetShootEvents().DestroyTarget({Engine::Ref<TargetDef>(boss), std::nullopt});
    auto* geometry = boss->GetComponentInChildren<Engine::PreFracturedGeometry>(true);
    const std::vector<Engine::Transform*> pieces = Children(*geometry->piecesRoot()->transform());
    ASSERT_FALSE(pieces.empty());

    // The piece the shot's axis enters first, as a ray from the front finds it.
    Engine::RaycastHit entry;
    ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({0.5F, 1.6F, -10.0F}, {0, 0, 1}), entry));
    Engine::Transform* entered = entry.collider->transform();
    ASSERT_NE(std::find(pieces.begin(), pieces.end(), entered), pieces.end());
    ASSERT_NE(entered, NearestPiece(pieces, behind.position())) << "the case must tell the two rules apart";
    EXPECT_EQ(behind.parent(), entered);
    EXPECT_EQ(beside.parent(), NearestPiece(pieces, beside.position()));
    // The world poses are kept.
    EXPECT_LT((behind.position() - Engine::Vector3(0.5F, 1.6F, 1.8F)).magnitude(), 1e-4F);
    EXPECT_LT((beside.position() - Engine::Vector3(3.0F, 0.4F, 0.5F)).magnitude(), 1e-4F);

    // With no pieces, a shot whose axis meets nothing goes to the scene root.
    TargetDef& other = *Gx::Services::Assets::TargetAssetService()
                            .InstantiateTarget(TargetType::Boss_Safe, nullptr)
                            .AddComponent<TargetDef>();
    other.Initialize(1, TargetType::Boss_Safe, 3.0F, 100, true, std::nullopt);
    other.transform()->SetPosition({20, 0, 0});
    Frame();
    Engine::Transform& astray = StuckShot(other, "Candle", {26.0F, 0.4F, 0.5F});
    BossTargetBehaviour::ReParentCannonShots(other, nullptr);
    EXPECT_EQ(astray.parent(), nullptr);
}

} // namespace
} // namespace Brindle::ShootingGallery::Targets
