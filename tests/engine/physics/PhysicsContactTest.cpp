#include "PhysicsFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "runtime/Errors.h"

namespace Engine::Testing {
namespace {

class PhysicsContactTest : public PhysicsTest {
protected:
    // A trigger zone without a body at the origin and a static shape far away, both listening.
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = Box("Zone", Vector3::zero, {2, 2, 2}, true);
        Listen(zone->gameObject());
        probe = Box("Probe", {10, 0, 0});
        Listen(probe->gameObject());
        Steps(1);
        journal.Take();
    }

    void MoveProbeIn() { probe->transform()->SetPosition({0.5F, 0, 0}); }

    BoxCollider* zone = nullptr;
    BoxCollider* probe = nullptr;
};

TEST_F(PhysicsContactTest, ATriggerWithoutABodySensesAStaticShapeEnteringAndLeaving) {
    MoveProbeIn();
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerEnter(Probe)", "Probe.TriggerEnter(Zone)"}));
    Steps(3);
    EXPECT_EQ(journal.Take(), Lines{});
    probe->transform()->SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerExit(Probe)", "Probe.TriggerExit(Zone)"}));
}

TEST_F(PhysicsContactTest, CallsComeOnlyInTheFixedContactsPhaseOfAStep) {
    MoveProbeIn();
    loop->AddHook(
        FramePhase::FixedContacts, "mark", [this] { journal.lines.emplace_back("FixedContacts"); }, -1);
    // No step is due in this frame: nothing is called, although the shapes overlap.
    Frame(0.001);
    EXPECT_EQ(journal.Take(), Lines{});
    Frame(0.019);
    EXPECT_EQ(journal.Take(), (Lines{"FixedContacts", "Zone.TriggerEnter(Probe)", "Probe.TriggerEnter(Zone)"}));
}

TEST_F(PhysicsContactTest, SwitchingAShapeOffEndsItsPairsOnceAndChangingItsShapeKeepsThem) {
    MoveProbeIn();
    Steps(1);
    journal.Take();
    // The slicer replaces shapes every frame: the pair lives on.
    for (int i = 0; i < 5; ++i) {
        probe->SetSize({1.0F - 0.1F * static_cast<float>(i), 1, 1});
        Steps(1);
    }
    EXPECT_EQ(journal.Take(), Lines{});
    probe->SetEnabled(false);
    Steps(3);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerExit(Probe)", "Probe.TriggerExit(Zone)"}));
    probe->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerEnter(Probe)", "Probe.TriggerEnter(Zone)"}));
    // Deactivating the zone's object silences its side; destroying it ends the pair without a call.
    zone->gameObject()->SetActive(false);
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Probe.TriggerExit(Zone)"}));
    zone->gameObject()->SetActive(true);
    Steps(1);
    journal.Take();
    Object::Destroy(zone->gameObject());
    Steps(2);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(PhysicsContactTest, ATriggerMadeSolidEndsItsTriggerPairs) {
    MoveProbeIn();
    Steps(1);
    journal.Take();
    zone->SetIsTrigger(false);
    Steps(1);
    // Two static solid shapes make no pair.
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerExit(Probe)", "Probe.TriggerExit(Zone)"}));
}

TEST_F(PhysicsContactTest, IgnoredPairsMakeNoCallsUntilTheyPairAgain) {
    Physics::IgnoreCollision(zone, probe);
    EXPECT_TRUE(Physics::GetIgnoreCollision(probe, zone));
    MoveProbeIn();
    Steps(2);
    EXPECT_EQ(journal.Take(), Lines{});
    Physics::IgnoreCollision(zone, probe, false);
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerEnter(Probe)", "Probe.TriggerEnter(Zone)"}));
    // Ignoring a touching pair ends it.
    Physics::IgnoreCollision(probe, zone);
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerExit(Probe)", "Probe.TriggerExit(Zone)"}));
    EXPECT_THROW(Physics::IgnoreCollision(nullptr, zone), Runtime::ArgumentNullError);
}

TEST_F(PhysicsContactTest, AFrozenBodyMovedByItsParentReportsCollisionsOnTheBodysObject) {
    // The shot: a frozen body without gravity on "Shot", its shape on a child, carried by "Carrier".
    GameObject* carrier = Make("Carrier");
    carrier->transform()->SetPosition({50, 0, -10});
    GameObject* shot = Make("Shot", carrier);
    auto* body = shot->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    body->SetUseGravity(false);
    Box("Piece", Vector3::zero, {0.5F, 0.5F, 0.5F}, false, shot)->transform()->SetLocalPosition(Vector3::zero);
    Listen(shot);
    BoxCollider* wall = Box("Wall", {50, 0, 5}, {4, 4, 1});
    Listen(wall->gameObject());
    Steps(1);
    EXPECT_EQ(journal.Take(), Lines{});
    for (int i = 0; i < 20 && journal.lines.empty(); ++i) {
        carrier->transform()->SetPosition(carrier->transform()->position() + Vector3(0, 0, 1));
        Steps(1);
    }
    EXPECT_EQ(journal.Take(), (Lines{"Shot.CollisionEnter(Wall)", "Wall.CollisionEnter(Piece)"}));
    ContactRecorder& recorder = *shot->GetComponent<ContactRecorder>();
    EXPECT_EQ(recorder.lastCollision.collider.Get(), wall);
    EXPECT_EQ(recorder.lastCollision.rigidbody.Get(), nullptr);
    EXPECT_EQ(recorder.lastCollision.thisCollider->gameObject()->name(), "Piece");
    ASSERT_FALSE(recorder.lastCollision.contacts.empty());
    // The normal points from the wall into the shot.
    EXPECT_LT(recorder.lastCollision.contacts.front().normal.z, -0.9F);
    // The frozen body did not move: it goes where its carrier goes.
    EXPECT_NEAR(shot->transform()->position().z, carrier->transform()->position().z, 1e-5F);
    // Staying in contact makes no second call; a kinematic body makes none at all.
    Steps(2);
    EXPECT_EQ(journal.Take(), Lines{});
    body->SetIsKinematic(true);
    carrier->transform()->SetPosition({50, 0, -10});
    Steps(1);
    carrier->transform()->SetPosition({50, 0, 4.5F});
    Steps(2);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(PhysicsContactTest, TwoTargetsMetInOneStepComeInTheOrderTheShotMetThem) {
    GameObject* shot = Make("Shot");
    shot->transform()->SetPosition({50, 0, -10});
    auto* body = shot->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    BoxCollider* shape = shot->AddComponent<BoxCollider>();
    shape->SetSize({0.5F, 0.5F, 3});
    Listen(shot);
    // Made far first, so that instance ids would put it first.
    Box("Far", {50, 0, 21.2F});
    Box("Near", {50, 0, 20});
    Steps(1);
    shot->transform()->SetPosition({50, 0, 21.8F});
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Shot.CollisionEnter(Near)", "Shot.CollisionEnter(Far)"}));
}

TEST_F(PhysicsContactTest, AGuardedCallThatThrowsLeavesTheOtherCallsOfTheStep) {
    const Guard::ScopedRethrow quiet(false);
    class Thrower : public Behaviour {
    public:
        BRINDLE_OBJECT(Thrower)

    protected:
        void OnTriggerEnter(Collider& /*other*/) override { throw Runtime::InvalidOperationError("boom"); }
    };
    zone->gameObject()->AddComponent<Thrower>();
    MoveProbeIn();
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerEnter(Probe)", "Probe.TriggerEnter(Zone)"}));
}

class PhysicsStepTest : public PhysicsTest {};

TEST_F(PhysicsStepTest, ADynamicBodyFallsByFixedStepsOfScaledTime) {
    // Each row: the time scale, the frames of real time, the steps expected.
    struct Row {
        float scale;
        int steps;
    };
    for (const Row row : {Row{1.0F, 50}, Row{0.5F, 25}, Row{0.0F, 0}}) {
        SCOPED_TRACE(row.scale);
        GameObject* ball = Make("Ball");
        ball->transform()->SetPosition({0, 100, 0});
        ball->AddComponent<BoxCollider>();
        ball->AddComponent<Rigidbody>();
        int steps = 0;
        const HookId counter = loop->AddHook(FramePhase::FixedPhysics, "count", [&steps] { ++steps; });
        Time::SetTimeScale(row.scale);
        Frame(0.0); // the scale takes effect from the next frame
        steps = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frame(1.0 / 60.0);
        }
        loop->RemoveHook(counter);
        EXPECT_NEAR(steps, row.steps, 1);
        // Semi-implicit Euler over n steps of dt: the body has fallen g dt^2 n (n + 1) / 2.
        const float dt = Time::fixedDeltaTime();
        const float n = static_cast<float>(steps);
        EXPECT_NEAR(ball->transform()->position().y, 100.0F - 9.81F * dt * dt * n * (n + 1.0F) / 2.0F, 0.05F);
        Object::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsStepTest, AStepOfLengthZeroSimulatesNothing) {
    GameObject* ball = Make("Ball");
    ball->AddComponent<BoxCollider>();
    ball->AddComponent<Rigidbody>();
    Detail::PhysicsWorld::Get().Step(0.0F);
    EXPECT_EQ(ball->transform()->position(), Vector3::zero);
}

TEST_F(PhysicsStepTest, BodiesRestOnStaticShapesAndFollowTeleports) {
    Box("Floor", {0, -0.5F, 0}, {10, 1, 10});
    GameObject* crate = Make("Crate");
    crate->transform()->SetPosition({0, 2, 0});
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    Steps(150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5F, 0.02F);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0F, 0.05F);
    crate->transform()->SetPosition({3, 5, 0});
    Steps(1);
    EXPECT_NEAR(crate->transform()->position().x, 3.0F, 1e-4F);
    EXPECT_GT(crate->transform()->position().y, 4.9F);
    body->SetUseGravity(false);
    body->SetVelocity(Vector3::zero);
    Steps(10);
    EXPECT_NEAR(crate->transform()->position().y, 5.0F, 0.05F);
}

TEST_F(PhysicsStepTest, AKinematicBodyNestedUnderADynamicOneRidesWithItAndKeepsItsOwnShapes) {
    // A stuck shot: a kinematic body with a small shape, fixed under a falling piece.
    GameObject* piece = Make("Piece");
    piece->transform()->SetPosition({0, 10, 0});
    piece->AddComponent<BoxCollider>();
    auto* pieceBody = piece->AddComponent<Rigidbody>();
    BoxCollider* shotShape = Box("Shot", Vector3::zero, {0.2F, 0.2F, 0.2F}, false, piece);
    shotShape->transform()->SetLocalPosition({0, 0, 3});
    auto* shotBody = shotShape->gameObject()->AddComponent<Rigidbody>();
    shotBody->SetIsKinematic(true);
    EXPECT_EQ(piece->GetComponent<BoxCollider>()->attachedRigidbody(), pieceBody);
    EXPECT_EQ(shotShape->attachedRigidbody(), shotBody);
    Steps(25);
    const float y = piece->transform()->position().y;
    // Half a second of free fall: the piece's body holds only its own shape, so nothing but gravity moved it.
    EXPECT_LT(y, 9.0F);
    EXPECT_NEAR(piece->transform()->position().x, 0.0F, 1e-4F);
    EXPECT_NEAR(shotShape->transform()->position().y, y, 1e-4F);
    // The shot's shape is where its carrier took it, at once, for a query.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 3}, Vector3::down), hit));
    EXPECT_EQ(hit.collider.Get(), shotShape);
    EXPECT_NEAR(hit.point.y, y + 0.1F, 5e-3F);
}

TEST_F(PhysicsStepTest, AnExplosionPushesAwayWithLinearFallOff) {
    // Three bodies without gravity at 1, 2 and 6 from the explosion, radius 4, an impulse of 10 on a mass of 1.
    Physics::SetGravity(Vector3::zero);
    std::vector<Rigidbody*> bodies;
    for (const float x : {1.0F, 2.0F, 6.0F}) {
        GameObject* piece = Make("Piece");
        piece->transform()->SetPosition({x, 0, 0});
        piece->AddComponent<BoxCollider>()->SetSize({0.01F, 0.01F, 0.01F});
        bodies.push_back(piece->AddComponent<Rigidbody>());
    }
    for (Rigidbody* body : bodies) {
        body->AddExplosionForce(10.0F, Vector3::zero, 4.0F, 0.0F, ForceMode::Impulse);
    }
    Steps(1);
    EXPECT_NEAR(bodies[0]->velocity().x, 10.0F * (1.0F - 0.995F / 4.0F), 0.05F);
    EXPECT_NEAR(bodies[1]->velocity().x, 10.0F * (1.0F - 1.995F / 4.0F), 0.05F);
    EXPECT_NEAR(bodies[0]->velocity().y, 0.0F, 1e-4F);
    EXPECT_EQ(bodies[2]->velocity(), Vector3::zero);
    // A force acts over one step, so half the step gives half the change; an impulse does not depend on it.
    Time::SetFixedDeltaTime(0.01F);
    bodies[2]->transform()->SetPosition({3, 0, 0});
    bodies[2]->AddExplosionForce(100.0F, Vector3::zero, 0.0F);
    Frame(0.01);
    EXPECT_NEAR(bodies[2]->velocity().x, 100.0F * 0.01F, 0.01F);
}

TEST_F(PhysicsStepTest, FrozenAxesTakeNoPartOfAForce) {
    Physics::SetGravity(Vector3::zero);
    GameObject* piece = Make("Piece");
    piece->AddComponent<BoxCollider>();
    auto* body = piece->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->AddForce({1, 1, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 1.0F, 1e-4F);
    EXPECT_EQ(body->velocity().y, 0.0F);
}

} // namespace
} // namespace Engine::Testing
