/*
 * Tests single targets against shoot events and health changes, and checks each kind's template
 * against the line a shot flies. Place() builds and starts a target, the tests raise an event or
 * call the target directly, and the broken pieces, their rigidbodies, the health bar and the
 * warnings are then read back. Cracks are checked without a frame in between, so the event call
 * itself must have done the work; a frame is stepped where physics or the easing bar needs it.
 */
#include "game/play/targets/DefaultTargetBehaviour.h"
#include "game/play/targets/FractureHelper.h"
#include "game/play/targets/TargetDef.h"
#include "game/play/targets/TargetHealthBar.h"
#include "game/play/targets/TargetHitCollider.h"
#include "game/play/targets/TargetLabel.h"
#include "game/play/targets/TargetSound.h"

#include "engine/core/math/Ray.h"
#include "engine/mesh/FractureGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "game/services/DataHub.h"
#include "game/services/ServicesHub.h"
#include "runtime/Errors.h"
#include "tests/game/play/targets/TargetsFixture.h"

#include <map>

namespace Brindle::ShootingGallery::Targets {
namespace {

using Services::Events::ShootGrindableHitInfo;
using Testing::TargetsTest;

class TargetBehavioursTest : public TargetsTest {
protected:
    // A target of the kind from its shipped template, at x along the row, started.
    TargetDef& Place(TargetType type, float x = 0.0F, float health = 0.5F) {
        Engine::GameObject& object = targetAssets->InstantiateTarget(type, nullptr);
        object.transform()->SetPosition({x, 0, 0});
        auto* target = object.AddComponent<TargetDef>();
        target->Initialize(0, type, health, 10, false, std::nullopt);
        Frame();
        return *target;
    }
    static Engine::FractureGeometry& Fracture(TargetDef& target) {
        return *target.GetComponentInChildren<Engine::FractureGeometry>();
    }
    // Returns an empty list until the target is broken, as the fracture then has no root for
    // pieces; the tests use this to tell an untouched target. The order is that of the root's
    // children, so the same index means the same piece in two copies of one kind.
    static std::vector<Engine::Transform*> Pieces(TargetDef& target) {
        std::vector<Engine::Transform*> pieces;
        if (Engine::GameObject* root = Fracture(target).piecesRoot()) {
            for (int i = 0; i < root->transform()->childCount(); ++i) {
                pieces.push_back(root->transform()->GetChild(i));
            }
        }
        return pieces;
    }
    // The shape's box in world space (the smallest axis-aligned box round its turned corners).
    static std::pair<Engine::Vector3, Engine::Vector3> WorldBox(const Engine::BoxCollider& shape) {
        Engine::Vector3 lo{1e9F, 1e9F, 1e9F};
        Engine::Vector3 hi{-1e9F, -1e9F, -1e9F};
        // Bits 0, 1 and 2 of the number choose the sign on x, y and z, which gives all eight
        // corners: 5 is binary 101, so it takes +x, -y and +z.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 point = shape.transform()->TransformPoint(
                shape.center() + Engine::Vector3((corner & 1) != 0 ? shape.size().x / 2 : -shape.size().x / 2,
                                                 (corner & 2) != 0 ? shape.size().y / 2 : -shape.size().y / 2,
                                                 (corner & 4) != 0 ? shape.size().z / 2 : -shape.size().z / 2));
            lo = {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)};
            hi = {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)};
        }
        return {lo, hi};
    }
    static Services::Events::ShootEvents& Shoot() {
        return Gx::Services::ServicesHub::Instance().GameEventService()->GetShootEvents();
    }
};

TEST_F(TargetBehavioursTest, EveryTargetIsHitOnOneSolidShapeInTheShotsLineWithItsZoneAheadItsBarLabelAndSound) {
    // The height over the row's ground at which a straight shot from a level's cannon crosses the row's first place:
    // no target may be too low or too small for the shot's axis to meet it.
    float lineHeight = 0.0F;
    {
        const Level::LevelAnchors& anchors = BuildLevel(DefaultLevel);
        const Engine::Transform& launch = *anchors.CannonPhysicsRoot();
        const Engine::Transform& row = *anchors.TargetsRoot();
        const float firstZ = row.position().z + Data::DataHub::Instance().ShootingGallery()->DistanceBetweenTargets();
        const Engine::Vector3 forward = launch.forward();
        ASSERT_GT(forward.z, 0.0F);
        // Follows the launch direction to the first place's z. With a launch at height 1 and z
        // -10, a slope of 0.1, and a row at height 0 whose first place is at z 2, the line crosses
        // at 1 + 0.1 * 12 = 2.2. The row's own height is taken off because the targets below stand
        // on ground 0.
        lineHeight = launch.position().y + forward.y / forward.z * (firstZ - launch.position().z) - row.position().y;
        // Just the number leaves this block: the anchors are part of the level and must not be
        // used once it is disposed of.
        levelService->DisposeActiveLevel();
        Frame();
    }
    for (const TargetTypeSet set :
         {TargetTypeSet::Common, TargetTypeSet::Kitchen, TargetTypeSet::Pirates, TargetTypeSet::Surprise}) {
        for (const TargetType type : TargetTypeExtension::GetTypesBySet(set)) {
            SCOPED_TRACE(Runtime::EnumName(type));
            Engine::GameObject& object = targetAssets->InstantiateTarget(type, nullptr);
            const auto markers = object.GetComponentsInChildren<TargetHitCollider>();
            ASSERT_EQ(markers.size(), 1U);
            auto* shape = markers[0]->GetComponent<Engine::BoxCollider>();
            ASSERT_NE(shape, nullptr);
            EXPECT_FALSE(shape->isTrigger());
            // The shot flies along +z toward the row: its ray meets the model's shape, not the zone before it.
            const auto [lo, hi] = WorldBox(*shape);
            const Engine::Vector3 centre = (lo + hi) * 0.5F;
            Engine::RaycastHit hit;
            ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({centre.x, centre.y, -20}, {0, 0, 1}), hit));
            EXPECT_EQ(hit.collider.Get(), shape);
            // The first ray goes through the shape's own centre and would hit at whatever height
            // it stood; this one runs along the row's middle at the shot's height, so it fails for
            // a shape that is too low or off to the side.
            ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({0, lineHeight, -20}, {0, 0, 1}), hit))
                << "the shot passes over or beside it";
            EXPECT_EQ(hit.collider.Get(), shape) << "met " << hit.collider->gameObject()->name();
            auto* zone = object.transform()->Find("ApproachZone")->gameObject()->GetComponent<Engine::BoxCollider>();
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->isTrigger());
            // second.z is the zone's far face, which must end before the model's near face: a shot
            // has then entered the zone before it touches the target.
            EXPECT_LT(WorldBox(*zone).second.z, lo.z);
            EXPECT_GT(WorldBox(*zone).second.y, centre.y);
            // The shot's line crosses the zone, so a flying shot enters it.
            EXPECT_LT(WorldBox(*zone).first.y, lineHeight);
            EXPECT_GT(WorldBox(*zone).second.y, lineHeight);
            // Its health shows on a world-space bar over it, its distance on a label, and it breaks with a sound.
            const auto* bar = object.GetComponentInChildren<TargetHealthBar>();
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->fill);
            ASSERT_NE(bar->GetComponent<Engine::Canvas>(), nullptr);
            EXPECT_EQ(bar->GetComponent<Engine::Canvas>()->renderMode, Engine::RenderMode::WorldSpace);
            const auto* label = object.GetComponentInChildren<TargetLabel>();
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->label);
            EXPECT_NE(object.GetComponent<Sounds::TargetSound>(), nullptr);
            // The next target appears at the same spot in the same frame, so this one has to be
            // gone at once or its shape could catch the next rays.
            Engine::Object::DestroyImmediate(&object);
        }
    }
}

TEST_F(TargetBehavioursTest, ADamagingShotCracksItsOwnTargetOnly) {
    TargetDef& hit = Place(TargetType::Common_Vase_Blue);
    TargetDef& other = Place(TargetType::Common_Vase_Blue, 5);
    // The same kind breaks into the same pieces: an untouched copy shows where each piece was before the crack.
    TargetDef& reference = Place(TargetType::Common_Vase_Blue, 10);
    // Broken directly, without a shot, so its pieces stay where the fracture put them. Local
    // positions are compared, so the different x of the copies does not matter.
    Fracture(reference).Fracture();

    Shoot().DamageTarget(ShootGrindableHitInfo{Engine::Ref<TargetDef>(&hit), std::nullopt});
    EXPECT_TRUE(Pieces(other).empty());
    const auto pieces = Pieces(hit);
    const auto before = Pieces(reference);
    ASSERT_EQ(pieces.size(), 8U);
    ASSERT_EQ(before.size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        auto* body = pieces[i]->gameObject()->GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        const float pushed = pieces[i]->localPosition().z - before[i]->localPosition().z;
        // Pieces with an even index stay fixed and shift 0.1 to 0.2 along local z; those with an
        // odd index are freed and have not moved yet, as no frame has run. Of the eight, 0, 2, 4
        // and 6 are pushed. The 1e-5 covers rounding in the subtraction.
        if (i % 2 == 0) {
            EXPECT_TRUE(body->isKinematic());
            EXPECT_GE(pushed, 0.1F - 1e-5F);
            EXPECT_LE(pushed, 0.2F + 1e-5F);
        } else {
            EXPECT_FALSE(body->isKinematic());
            EXPECT_FLOAT_EQ(pushed, 0.0F);
        }
    }
    // A second hit cracks the same pieces again; no new ones are made.
    Shoot().DamageTarget(ShootGrindableHitInfo{Engine::Ref<TargetDef>(&hit), std::nullopt});
    // The lists hold pointers, so equality means the very same objects in the same order.
    EXPECT_EQ(Pieces(hit), pieces);
}

TEST_F(TargetBehavioursTest, ADestroyingShotThrowsEveryPieceAwayFromTheCentre) {
    TargetDef& target = Place(TargetType::Pirates_BoxWooden_M);
    Shoot().DestroyTarget(ShootGrindableHitInfo{Engine::Ref<TargetDef>(&target), std::nullopt});
    const auto pieces = Pieces(target);
    ASSERT_FALSE(pieces.empty());
    const Engine::Vector3 centre =
        Fracture(target).piecesRoot()->transform()->position() + Engine::Vector3(0, 0.45F, 0);
    Frame();
    for (Engine::Transform* piece : pieces) {
        const Engine::Vector3 velocity = piece->gameObject()->GetComponent<Engine::Rigidbody>()->velocity();
        const Engine::Vector3 away = piece->position() - centre;
        // The flat part of the dot product is positive when the piece moves outward: an offset of
        // (0.3, 0.1) with a velocity of (2, -1) gives 0.6 - 0.1 = 0.5. Height is left out, so
        // gravity and the 0.45 in the centre do not count.
        EXPECT_GT(velocity.x * away.x + velocity.z * away.z, 0.0F) << piece->gameObject()->name();
    }
}

TEST_F(TargetBehavioursTest, ABehaviourWithoutAFractureComponentFailsWhenItStarts) {
    Make("Bare")->AddComponent<DefaultTargetBehaviour>();
    EXPECT_THROW(Frame(), Runtime::InvalidOperationError);
}

TEST_F(TargetBehavioursTest, TheFractureLoopKeepsTheIndexOfAPieceWithoutABody) {
    TargetDef& target = Place(TargetType::Common_IceBox_M);
    Fracture(target).Fracture();
    const auto pieces = Pieces(target);
    ASSERT_GE(pieces.size(), 4U);
    Engine::Object::DestroyImmediate(pieces[1]->gameObject()->GetComponent<Engine::Rigidbody>());
    std::vector<int> visited;
    // The callback gets the piece's place among the root's children, not a running count of
    // bodies. If the numbers closed up after a gap, a rule based on even and odd places, like that
    // of the crack, would flip for each later piece.
    FractureHelper::FractureLoop(Fracture(target), [&visited](int index, const Engine::Vector3&, Engine::Rigidbody&) {
        visited.push_back(index);
    });
    ASSERT_EQ(visited.size(), pieces.size() - 1);
    EXPECT_EQ(visited[0], 0);
    EXPECT_EQ(visited[1], 2);
    EXPECT_EQ(visited.back(), static_cast<int>(pieces.size()) - 1);
}

// A fracture that hands back a result it has not finished: the kit of this engine never does.
class UnfinishedFracture final : public Engine::FractureGeometry {
public:
    BRINDLE_OBJECT(UnfinishedFracture)
    std::optional<Engine::FractureResult> Fracture() override {
        // A result is returned, not nullopt, so the loop sees a fracture that ran but is still
        // open.
        Engine::FractureResult result;
        result.isComplete = false;
        return result;
    }
};
BRINDLE_TYPE(UnfinishedFracture, "TargetsTests", "UnfinishedFracture", Bases<Engine::FractureGeometry>);

TEST_F(TargetBehavioursTest, AnUnfinishedFractureIsLeftAloneInsteadOfWaitedFor) {
    auto* geometry = Make("Unfinished")->AddComponent<UnfinishedFracture>();
    int calls = 0;
    FractureHelper::FractureLoop(*geometry, [&calls](int, const Engine::Vector3&, Engine::Rigidbody&) { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_FALSE(Warnings().empty());
    EXPECT_NE(Warnings().back().find("did not complete"), std::string::npos);
}

TEST_F(TargetBehavioursTest, HealthFallsToZeroAndTheBarFollowsIt) {
    TargetDef& target = Place(TargetType::Common_Target_L, 0, 0.5F);
    auto* bar = target.GetComponentInChildren<TargetHealthBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->fill);
    EXPECT_EQ(bar->Progress(), 1.0F);
    std::vector<float> previous;
    target.HealthChanged.Add([&previous](TargetDef&, float before) { previous.push_back(before); });
    struct Step {
        float amount;
        float health;
        bool raised;
        bool zero;
    };
    // From 0.5: taking 0.2 leaves 0.3; taking 0 changes nothing and raises nothing; taking 0.5
    // stops at 0 instead of -0.2; taking 0.1 from an empty target raises nothing, and the flag
    // stays set.
    const Step steps[] = {
        {0.2F, 0.3F, true, false}, {0.0F, 0.3F, false, false}, {0.5F, 0.0F, true, true}, {0.1F, 0.0F, false, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.amount);
        const std::size_t raises = previous.size();
        target.DecreaseHealth(step.amount);
        EXPECT_NEAR(target.Health(), step.health, 1e-6F);
        EXPECT_EQ(previous.size() > raises, step.raised);
        EXPECT_EQ(target.WasHealthDecreasedToZero(), step.zero);
        if (step.amount == 0.2F) {
            // 0.3 of 0.5 is 0.6. Progress() gives the new share at once, while the drawn fill gets
            // 15 frames to reach it.
            EXPECT_NEAR(bar->Progress(), 0.6F, 1e-6F);
            for (int frame = 0; frame < 15; ++frame) {
                Frame();
            }
            EXPECT_NEAR(bar->fill->fillAmount(), 0.6F, 1e-4F);
        }
    }
    EXPECT_EQ(previous, (std::vector<float>{0.5F, 0.3F}));
    EXPECT_EQ(bar->Progress(), 0.0F);

    // The key box takes no health: its bar stays full and a hit only marks it as reached.
    TargetDef& key = Place(TargetType::Surprise_KeyBox, 4, 0.25F);
    // The 0.25 given to Initialize is dropped for this kind.
    EXPECT_EQ(key.Health(), 0.0F);
    EXPECT_TRUE(key.IsKey());
    key.DecreaseHealth(0.1F);
    EXPECT_TRUE(key.WasHealthDecreasedToZero());
    EXPECT_EQ(key.GetComponentInChildren<TargetHealthBar>()->Progress(), 1.0F);
    const Engine::GameObject& part = *key.transform()->Find("Key")->gameObject();
    // Of() finds the owning target from one of its child objects.
    EXPECT_EQ(TargetDef::Of(part), &key);
    // A part answers to its own target's events only, and to no event without a target.
    EXPECT_TRUE(TargetDef::IsTargetOf(part, &key));
    EXPECT_FALSE(TargetDef::IsTargetOf(part, &target));
    EXPECT_FALSE(TargetDef::IsTargetOf(part, nullptr));
}

} // namespace
} // namespace Brindle::ShootingGallery::Targets
