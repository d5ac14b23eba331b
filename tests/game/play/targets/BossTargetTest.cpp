/*
 * Places bosses from their templates, raises the grind, boss and shoot events that a level would
 * raise, steps frames and reads the outcome back from the scene: heights, scales, materials,
 * decals and effect objects. The fixture's helpers place a boss and start it, step time, and look
 * up hits and named effects. Events go through one shared hub, and several of them name no target,
 * so they reach whichever bosses stand in the scene at that moment. For that reason the loops that
 * raise events destroy their bosses before the next round.
 */
#include "game/play/targets/BossTargetAimZones.h"
#include "game/play/targets/BossTargetAnimation.h"
#include "game/play/targets/BossTargetBehaviour.h"
#include "game/play/targets/BossTargetEmotions.h"
#include "game/play/targets/BossTargetVfx.h"
#include "game/play/targets/TargetDef.h"

#include "engine/animation/Animator.h"
#include "engine/core/math/Ray.h"
#include "engine/mesh/Decal.h"
#include "engine/mesh/PreFracturedGeometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/ServicesHub.h"
#include "runtime/Errors.h"
#include "tests/game/play/targets/TargetsFixture.h"

#include <cmath>

namespace Brindle::ShootingGallery::Targets {
namespace {

using Gx::Services::AimZone;
using Services::Events::ShootGrindableHitInfo;
using Testing::TargetsTest;

const TargetType Bosses[] = {TargetType::Boss_Phone, TargetType::Boss_Diamond, TargetType::Boss_Safe};

class BossTargetTest : public TargetsTest {
protected:
    // Initialize runs before the frame, so the boss's components already find its type, health and
    // index when they start in that frame.
    TargetDef& PlaceBoss(TargetType type) {
        Engine::GameObject& object = targetAssets->InstantiateTarget(type, nullptr);
        auto* target = object.AddComponent<TargetDef>();
        target->Initialize(0, type, 3.0F, 100, true, std::nullopt);
        Frame();
        return *target;
    }
    static Services::Events::IGameEventService& Hub() {
        return *Gx::Services::ServicesHub::Instance().GameEventService();
    }
    // Each pass counts 1/60 s, so the seconds match game time only while Frame() advances the
    // clock by that much. A part of a step still costs a whole frame: 0.02 s takes two frames, at
    // 0 and at 0.0167.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0F / 60.0F) {
            Frame();
        }
    }
    static float Height(const TargetDef& boss) {
        return boss.GetComponent<BossTargetAnimation>()->RotateRoot()->localPosition().y;
    }
    // Where the shot's ray meets the boss's front, straight through its aim rings' centre.
    static std::optional<Engine::RaycastHit> FrontHit(const TargetDef& boss) {
        const Engine::Vector3 centre = boss.GetComponent<BossTargetAimZones>()->centerAnchor->position();
        Engine::RaycastHit hit;
        // The ray starts 10 units in front of the anchor on the -z side and runs along +z. It
        // reports the first collider it meets, which need not belong to this boss when another
        // stands in the way.
        if (!Engine::Physics::Raycast(Engine::Ray(centre + Engine::Vector3(0, 0, -10), {0, 0, 1}), hit)) {
            return std::nullopt;
        }
        return hit;
    }
    // Searches the whole scene, not one boss. rfind with start 0 can match just at the beginning,
    // so it tests for a prefix, and a suffix such as (Clone) on an instantiated object does not
    // matter.
    static int Count(std::string_view prefix) {
        int count = 0;
        for (Engine::Transform* node : Engine::Object::FindObjectsOfType<Engine::Transform>()) {
            count += node->gameObject()->name().rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(BossTargetTest, TheAimRingsTurnAZoneAndAnAngleIntoAPointOnTheBoss) {
    for (const TargetType type : Bosses) {
        SCOPED_TRACE(Runtime::EnumName(type));
        TargetDef& boss = PlaceBoss(type);
        // Off the origin, world and anchor space differ, so the checks below show that GetPoint
        // returns world points: they are turned back into the anchor's space before they are
        // compared.
        boss.transform()->SetPosition({2, 0, 8});
        const auto& rings = *boss.GetComponent<BossTargetAimZones>();
        EXPECT_TRUE(rings.AreRadiusesValid());
        const Engine::Transform& anchor = *rings.centerAnchor;
        float previous = 0.0F;
        for (const AimZone zone : {AimZone::Green, AimZone::LightGreen1, AimZone::LightGreen2, AimZone::Yellow1,
                                   AimZone::Yellow2, AimZone::Yellow3}) {
            const float r = rings.radiuses.at(zone);
            EXPECT_GT(r, previous) << "the rings grow from Green out";
            previous = r;
            // Angles are degrees from the anchor's +x axis toward its +y axis: 90 gives (0, r, 0)
            // and 0 gives (r, 0, 0), both in the anchor's own plane.
            const Engine::Vector3 up = anchor.InverseTransformPoint(rings.GetPoint(zone, 90));
            EXPECT_NEAR(up.x, 0, 1e-4F);
            EXPECT_NEAR(up.y, r, 1e-4F);
            EXPECT_NEAR(up.z, 0, 1e-4F);
            const Engine::Vector3 side = anchor.InverseTransformPoint(rings.GetPoint(zone, 0));
            EXPECT_NEAR(side.x, r, 1e-4F);
            EXPECT_NEAR(side.y, 0, 1e-4F);
        }
        // Every ring lies on the boss: a shot aimed at its edge still meets the body.
        for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F}) {
            const Engine::Vector3 point = rings.GetPoint(AimZone::Yellow3, angle);
            Engine::RaycastHit hit;
            EXPECT_TRUE(Engine::Physics::Raycast(Engine::Ray(point + Engine::Vector3(0, 0, -10), {0, 0, 1}), hit))
                << angle;
        }
    }
    BossTargetAimZones& empty = *Make("NoRings")->AddComponent<BossTargetAimZones>();
    // With an anchor set, the missing radius is the one thing left that can make GetPoint throw.
    empty.centerAnchor = empty.transform();
    EXPECT_FALSE(empty.AreRadiusesValid());
    EXPECT_THROW(empty.GetPoint(AimZone::Green, 0), Runtime::KeyNotFoundError);
}

TEST_F(BossTargetTest, TheBossLeavesForTheFirstLoadAndFallsBackInOnceWithItsLanding) {
    int landings = 0;
    // Subscribed once outside the loop: a handler added per boss would count one landing several
    // times. The counter is set back to 0 for each boss instead.
    Hub().GetBossEvents().TargetFallDownEnded.Add([&landings] { ++landings; });
    for (const TargetType type : Bosses) {
        SCOPED_TRACE(Runtime::EnumName(type));
        TargetDef& boss = PlaceBoss(type);
        landings = 0;
        EXPECT_EQ(Height(boss), 0.0F);
        Hub().GetGrindEvents().BeginMovingGrindableToCannon(0.5F, Engine::Ease::Linear);
        Run(1.0F);
        EXPECT_GT(Height(boss), 10.0F);
        Hub().GetBossEvents().BeginTargetFallDown();
        Run(0.3F);
        EXPECT_EQ(landings, 0);
        Run(0.7F);
        EXPECT_EQ(landings, 1);
        EXPECT_NEAR(Height(boss), 0.0F, 1e-4F);
        // The landing dust stands at its anchor for 2 s.
        EXPECT_EQ(Count("VFX_Boss_fall_down"), 1);
        // Later loads leave the boss where it is, and the landing never comes again by itself.
        Hub().GetGrindEvents().BeginMovingGrindableToCannon(0.5F, Engine::Ease::Linear);
        Run(2.5F);
        EXPECT_NEAR(Height(boss), 0.0F, 1e-4F);
        EXPECT_EQ(landings, 1);
        EXPECT_EQ(Count("VFX_Boss_fall_down"), 0);
        Engine::Object::DestroyImmediate(boss.gameObject());
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(BossTargetTest, ABossWithoutItsLandingEventLandsAfterTheTimeOutWithALogLine) {
    TargetDef& boss = PlaceBoss(TargetType::Boss_Safe);
    // Without its controller the animation never reaches the landing event.
    boss.GetComponent<Engine::Animator>()->SetEnabled(false);
    int landings = 0;
    Hub().GetBossEvents().TargetFallDownEnded.Add([&landings] { ++landings; });
    Hub().GetBossEvents().BeginTargetFallDown();
    // Stops 0.1 s short of the time-out; the next 0.2 s carry it past. The margins absorb the
    // rounding of Run() to whole frames.
    Run(BossTargetAnimation::FallDownTimeout - 0.1F);
    EXPECT_EQ(landings, 0);
    Run(0.2F);
    EXPECT_EQ(landings, 1);
    ASSERT_EQ(Warnings().size(), 1U);
    EXPECT_NE(Warnings()[0].find("did not report its landing"), std::string::npos);
    // A late clip event after the time-out is not a second landing.
    boss.GetComponent<BossTargetAnimation>()->Animator_OnFallenDown();
    Run(BossTargetAnimation::FallDownTimeout + 0.5F);
    EXPECT_EQ(landings, 1);
}

TEST_F(BossTargetTest, AHitPunchesAndMarksTheBossByItsAimZone) {
    struct Case {
        AimZone zone;
        float punch;
        const char* decal;
    };
    // The nearer the zone is to the centre, the bigger the punch and the decal: 0.15 for Green,
    // 0.1 for LightGreen2. Yellow2 gives no punch but still leaves a decal.
    const Case cases[] = {{AimZone::Green, 0.15F, "Decal_L"},
                          {AimZone::LightGreen2, 0.1F, "Decal_M"},
                          {AimZone::Yellow2, 0.0F, "Decal_S"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.zone));
        EXPECT_EQ(BossTargetAnimation::GetPunchScale(c.zone), c.punch);
        TargetDef& boss = PlaceBoss(TargetType::Boss_Phone);
        const auto hit = FrontHit(boss);
        ASSERT_TRUE(hit.has_value());
        // The hit info carries the target and the ray hit but no zone, so the zone has to arrive
        // first, with the end of the aim.
        Hub().GetShootEvents().FinishAim({0.5F, c.zone});
        Hub().GetShootEvents().DamageTarget(ShootGrindableHitInfo{Engine::Ref<TargetDef>(&boss), hit});
        // The scale swings out and comes back, so the largest deviation over 15 frames is kept.
        // Frames can miss the true peak, hence the loose lower bound: for Green the value must lie
        // above 0.045 and at most at 0.1501.
        float widest = 0.0F;
        for (int frame = 0; frame < 15; ++frame) {
            Frame();
            const Engine::Transform& root = *boss.GetComponent<BossTargetAnimation>()->RotateRoot();
            widest = std::max(widest, std::abs(root.localScale().x - 1.0F));
        }
        if (c.punch > 0) {
            EXPECT_GT(widest, c.punch * 0.3F);
            EXPECT_LE(widest, c.punch + 1e-4F);
        } else {
            EXPECT_EQ(widest, 0.0F);
        }
        const auto decals = boss.GetComponentsInChildren<Engine::Decal>();
        ASSERT_EQ(decals.size(), 1U);
        EXPECT_NE(decals[0]->gameObject()->name().find(c.decal), std::string::npos);
        EXPECT_EQ(Count("VFX_Boss_Phone_stuck"), 1);
        Run(3.1F);
        EXPECT_EQ(Count("VFX_Boss_Phone_stuck"), 0);
        Engine::Object::DestroyImmediate(boss.gameObject());
    }
    // A hit without a ray hit still punches but leaves no effect and no decal.
    TargetDef& boss = PlaceBoss(TargetType::Boss_Phone);
    Hub().GetShootEvents().FinishAim({0.9F, AimZone::Green});
    Hub().GetShootEvents().DamageTarget(ShootGrindableHitInfo{Engine::Ref<TargetDef>(&boss), std::nullopt});
    Frame();
    Frame();
    EXPECT_NE(boss.GetComponent<BossTargetAnimation>()->RotateRoot()->localScale().x, 1.0F);
    EXPECT_TRUE(boss.GetComponentsInChildren<Engine::Decal>().empty());
    EXPECT_EQ(Count("VFX_Boss_Phone_stuck"), 0);
}

TEST_F(BossTargetTest, TheFaceLaughsWhenThePlayerLosesAndTheDestroyedBossFallsApart) {
    for (const TargetType type : Bosses) {
        SCOPED_TRACE(Runtime::EnumName(type));
        TargetDef& boss = PlaceBoss(type);
        // Both bosses stand at the same spot, so the ray may meet either one. The target named in
        // the hit info decides which boss breaks.
        TargetDef& other = PlaceBoss(type);
        const auto& emotions = *boss.GetComponent<BossTargetEmotions>();
        EXPECT_EQ(emotions.emotionsRenderer->sharedMaterial(), emotions.idleMaterial);
        Hub().GetBossEvents().LoseLevel();
        EXPECT_EQ(emotions.emotionsRenderer->sharedMaterial(), emotions.playerLoseMaterial);

        auto* geometry = boss.GetComponentInChildren<Engine::PreFracturedGeometry>(true);
        ASSERT_NE(geometry, nullptr);
        ASSERT_NE(geometry->piecesRoot(), nullptr);
        // The pieces are there from the start but switched off; destroying the boss switches them
        // on instead of making them.
        EXPECT_FALSE(geometry->piecesRoot()->activeSelf());
        const auto hit = FrontHit(boss);
        Hub().GetShootEvents().DestroyTarget(ShootGrindableHitInfo{Engine::Ref<TargetDef>(&boss), hit});
        // No frame runs between the event and these checks: the switch to pieces, the hidden face,
        // the stopped animator and the effect all happen inside the DestroyTarget call.
        EXPECT_TRUE(geometry->piecesRoot()->activeInHierarchy());
        EXPECT_FALSE(emotions.emotionsRenderer->gameObject()->activeSelf());
        EXPECT_FALSE(boss.GetComponent<Engine::Animator>()->enabled());
        EXPECT_EQ(Count("VFX_Boss_" + Paths::Vfx::Boss::Titles().at(type) + "_destruction"), 1);
        // The other boss is untouched.
        EXPECT_TRUE(other.GetComponent<BossTargetEmotions>()->emotionsRenderer->gameObject()->activeSelf());
        EXPECT_TRUE(other.GetComponent<Engine::Animator>()->enabled());
        // The explosion acts at the next fixed step.
        Run(0.05F);
        int moving = 0;
        for (int i = 0; i < geometry->piecesRoot()->transform()->childCount(); ++i) {
            auto* body =
                geometry->piecesRoot()->transform()->GetChild(i)->gameObject()->GetComponent<Engine::Rigidbody>();
            // A piece without a body counts as not moving, so the comparison below also demands a
            // body on each piece.
            moving += body != nullptr && body->velocity().magnitude() > 0.5F ? 1 : 0;
        }
        EXPECT_EQ(moving, geometry->piecesRoot()->transform()->childCount());
        Engine::Object::DestroyImmediate(boss.gameObject());
        Engine::Object::DestroyImmediate(other.gameObject());
        Run(1.6F);
    }
}

} // namespace
} // namespace Brindle::ShootingGallery::Targets
