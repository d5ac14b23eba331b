/*
 * Lets bodies come to rest, disturbs them, and checks by position, sleep state or logged trigger
 * calls that the physics world woke what it had to and kept its trigger pairs right. The two
 * table-driven tests build a new scene for each case, settle it, apply one cause, run more steps
 * and compare the outcome. Their cases share one active scene, so each case ends by destroying the
 * root objects. Trigger calls are read through the journal, whose Take hands over the lines
 * gathered since the last Take.
 */
#include "PhysicsFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <functional>

namespace Engine::Testing {
namespace {

class PhysicsSleepTest : public PhysicsTest {
protected:
    // Asks the internal world for the state. The body is dereferenced, so it must not be null.
    static bool Sleeping(const Rigidbody* body) { return Detail::PhysicsWorld::Get().Sleeping(*body); }
    // Long enough for a body at rest to fall asleep.
    void Settle() { Steps(200); }
};

// A crate resting on a floor (under an empty holder), a rider on a kinematic lift beside the floor, and a ball off
// to the side, all left to fall asleep.
struct RestingScene {
    // The pointers start null and are filled in while each case builds its scene. The floor is
    // held as a collider because one case switches that component off.
    BoxCollider* floor = nullptr;
    GameObject* holder = nullptr;
    GameObject* crate = nullptr;
    Rigidbody* crateBody = nullptr;
    GameObject* lift = nullptr;
    GameObject* rider = nullptr;
    Rigidbody* riderBody = nullptr;
    Rigidbody* ballBody = nullptr;
};

TEST_F(PhysicsSleepTest, ABodyAtRestSleepsAndEverythingDoneToItOrAroundItWakesIt) {
    struct Case {
        const char* title;
        // Runs once the scene is asleep, with no step between it and that check, so it is the one
        // thing that can wake a body.
        std::function<void(RestingScene&)> cause;
        // Checked after a few steps.
        std::function<void(const RestingScene&)> expect;
        // Steps between cause and check; a case that leaves it out gets 10. Falls and the ball's
        // run need more time.
        int steps = 10;
    };
    const std::vector<Case> cases = {
        {"nothing: it sleeps on", [](RestingScene&) {},
         [](const RestingScene& s) {
             // The control case: the floor's top is at y = 0 and the crate is 1 high, so its
             // centre stays at 0.5.
             EXPECT_TRUE(Sleeping(s.crateBody));
             EXPECT_NEAR(s.crate->transform()->position().y, 0.5F, 0.02F);
         }},
        {"a pose set: it falls from where it was put",
         [](RestingScene& s) {
             // A body still asleep would hang at exactly 3, so a height under 2.9 shows that it
             // woke and fell.
             s.crate->transform()->SetPosition({0, 3, 0});
         },
         [](const RestingScene& s) { EXPECT_LT(s.crate->transform()->position().y, 2.9F); }},
        {"a velocity",
         [](RestingScene& s) {
             s.crateBody->SetVelocity({2, 0, 0});
         },
         [](const RestingScene& s) { EXPECT_GT(s.crate->transform()->position().x, 0.1F); }},
        {"a force",
         [](RestingScene& s) {
             s.crateBody->AddForce({0, 500, 0});
         },
         [](const RestingScene& s) { EXPECT_GT(s.crate->transform()->position().y, 0.7F); }, 3},
        {"its collider made smaller: it drops onto the floor",
         [](RestingScene& s) {
             // At half the height the crate comes to rest with its centre at 0.25, under the 0.4
             // limit; asleep it would stay at 0.5.
             s.crate->GetComponent<BoxCollider>()->SetSize({1, 0.5F, 1});
         },
         [](const RestingScene& s) { EXPECT_LT(s.crate->transform()->position().y, 0.4F); }, 30},
        {"a touch by an awake body",
         [](RestingScene& s) {
             // The ball's near face is at x = -2.75 and the crate's at -0.5, so it has 2.25 units
             // to cross before the touch. That is why this case runs 40 steps.
             s.ballBody->SetVelocity({10, 0, 0});
         },
         [](const RestingScene& s) { EXPECT_GT(s.crate->transform()->position().x, 0.05F); }, 40},
        {"its parent's move",
         [](RestingScene& s) {
             // The child is carried from 0.5 to 3.5 by the move, so a height under 3.4 means it
             // has also begun to fall.
             s.holder->transform()->SetPosition({0, 3, 0});
         },
         [](const RestingScene& s) { EXPECT_LT(s.crate->transform()->position().y, 3.4F); }},
        {"the kinematic body under it moving away",
         [](RestingScene& s) {
             // The rider started at 3 and nothing else is below it, as the floor ends at x = 5.
             s.lift->transform()->SetPosition({8, -10, 0});
         },
         [](const RestingScene& s) { EXPECT_LT(s.rider->transform()->position().y, 2.0F); }, 30},
        {"the static shape under it moved",
         [](RestingScene& s) {
             // The floor's top drops from 0 to -2.5, which leaves the crate room to fall well
             // below 0.
             s.floor->transform()->SetPosition({0, -3, 0});
         },
         [](const RestingScene& s) { EXPECT_LT(s.crate->transform()->position().y, 0.0F); }, 30},
        {"the static shape under it switched off", [](RestingScene& s) { s.floor->SetEnabled(false); },
         [](const RestingScene& s) { EXPECT_LT(s.crate->transform()->position().y, 0.0F); }, 30},
        {"a change of gravity",
         [](RestingScene&) {
             // Gravity now points up, so a crate that woke rises from 0.5 past 0.6.
             Physics::SetGravity({0, 9.81F, 0});
         },
         [](const RestingScene& s) { EXPECT_GT(s.crate->transform()->position().y, 0.6F); }},
        {"a change of its settings", [](RestingScene& s) { s.crateBody->SetUseGravity(false); },
         [](const RestingScene& s) { EXPECT_FALSE(Sleeping(s.crateBody)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Gravity is global and one case reverses it, so it is set again before every case.
        Physics::SetGravity({0, -9.81F, 0});
        RestingScene s;
        s.floor = Box("Floor", {0, -0.5F, 0}, {10, 1, 10});
        s.holder = Make("Holder");
        s.crate = Box("Crate", {0, 0.5F, 0}, Vector3::one, false, s.holder)->gameObject();
        s.crateBody = s.crate->AddComponent<Rigidbody>();
        s.lift = Box("Lift", {8, 2, 0}, {2, 1, 2})->gameObject();
        // Kinematic, so gravity leaves the lift in mid-air. Its top is at 2.5, exactly where the
        // rider's underside starts.
        s.lift->AddComponent<Rigidbody>()->SetIsKinematic(true);
        s.rider = Box("Rider", {8, 3, 0})->gameObject();
        s.riderBody = s.rider->AddComponent<Rigidbody>();
        s.ballBody = Box("Ball", {-3, 0.5F, 0}, {0.5F, 0.5F, 0.5F})->gameObject()->AddComponent<Rigidbody>();
        Settle();
        // Without sleep as the starting point, the checks after the cause would prove nothing
        // about waking.
        ASSERT_TRUE(Sleeping(s.crateBody));
        ASSERT_TRUE(Sleeping(s.riderBody));
        ASSERT_TRUE(Sleeping(s.ballBody));
        c.cause(s);
        Steps(c.steps);
        c.expect(s);
        // Leftovers would otherwise collide with the next case's scene, which is built in the same
        // places.
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            Object::DestroyImmediate(root);
        }
    }
}

TEST_F(PhysicsSleepTest, ABodyAsleepInATriggerKeepsThePairUntilItLeaves) {
    // Above the floor, so that the zone senses the crate alone.
    BoxCollider* zone = Box("Zone", {0, 1.6F, 0}, {4, 2, 4}, true);
    // Listening starts before the first step, or the enter call would be missed. The zone spans y
    // from 0.6 to 2.6, so it overlaps the crate, whose top is at 1.
    Listen(zone->gameObject());
    Box("Floor", {0, -0.5F, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 0.5F, 0})->gameObject();
    auto* body = crate->AddComponent<Rigidbody>();
    Steps(1);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerEnter(Crate)"}));
    Settle();
    ASSERT_TRUE(Sleeping(body));
    // Falling asleep inside the zone must neither end the pair nor report it a second time.
    EXPECT_EQ(journal.Take(), Lines{});
    // Woken and sent out of the zone, it ends the pair.
    body->SetVelocity({10, 0, 0});
    // The crate's trailing face has to pass x = 2, which takes 2.5 units of travel.
    Steps(30);
    EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerExit(Crate)"}));
}

TEST_F(PhysicsSleepTest, PairsOfSleepingBodiesEndOnceWhenTheirShapesGoAndTheOthersGoOn) {
    // Two crates asleep in a zone; something is done to the first, then the second is sent out of the zone.
    struct Scene {
        BoxCollider* zone = nullptr;
        GameObject* first = nullptr;
        GameObject* second = nullptr;
    };
    struct Case {
        const char* title;
        std::function<void(Scene&)> cause;
        // The lines logged between the cause and the end of the 30 steps after it, before the
        // second crate is sent out.
        Lines expected;
    };
    // The crates sit side by side along x, so leaving along z keeps one from hitting the other.
    const auto leave = [](GameObject* crate) { crate->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10}); };
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, Lines{}},
        {"the first's shape switched off", [](Scene& s) { s.first->GetComponent<BoxCollider>()->SetEnabled(false); },
         Lines{"Zone.TriggerExit(First)"}},
        {"the first's shape switched off and on",
         [](Scene& s) {
             // Both calls come before the next step, so the pair is seen neither to end nor to
             // begin.
             s.first->GetComponent<BoxCollider>()->SetEnabled(false);
             s.first->GetComponent<BoxCollider>()->SetEnabled(true);
         },
         Lines{}},
        {"the first destroyed (its call has no collider left to name)",
         [](Scene& s) { Object::DestroyImmediate(s.first); }, Lines{}},
        {"the first's body destroyed: its shape stays in the zone",
         [](Scene& s) { Object::DestroyImmediate(s.first->GetComponent<Rigidbody>()); }, Lines{}},
        {"the first sent out", [&leave](Scene& s) { leave(s.first); }, Lines{"Zone.TriggerExit(First)"}},
        {"the first's pair with the zone ignored",
         [](Scene& s) { Physics::IgnoreCollision(s.zone, s.first->GetComponent<BoxCollider>()); },
         Lines{"Zone.TriggerExit(First)"}},
        {"the first's body made kinematic: its shape stays in the zone",
         [](Scene& s) { s.first->GetComponent<Rigidbody>()->SetIsKinematic(true); }, Lines{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Scene s;
        s.zone = Box("Zone", {0, 1.6F, 0}, {6, 2, 4}, true);
        Listen(s.zone->gameObject());
        Box("Floor", {0, -0.5F, 0}, {20, 1, 20});
        s.first = Box("First", {-1.5F, 0.5F, 0})->gameObject();
        s.first->AddComponent<Rigidbody>();
        s.second = Box("Second", {1.5F, 0.5F, 0})->gameObject();
        s.second->AddComponent<Rigidbody>();
        Settle();
        ASSERT_TRUE(Sleeping(s.second->GetComponent<Rigidbody>()));
        EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerEnter(First)", "Zone.TriggerEnter(Second)"}));
        c.cause(s);
        Steps(30);
        // This Take also empties the journal, so the check below sees the second crate's exit
        // alone.
        EXPECT_EQ(journal.Take(), c.expected);
        // Whatever happened to the first crate, the second one's pair must still be alive and end
        // exactly once.
        leave(s.second);
        Steps(30);
        EXPECT_EQ(journal.Take(), (Lines{"Zone.TriggerExit(Second)"}));
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            Object::DestroyImmediate(root);
        }
    }
}

} // namespace
} // namespace Engine::Testing
