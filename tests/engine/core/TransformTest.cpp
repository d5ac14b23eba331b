/*
 * Checks the transform hierarchy: poses in local and world space, sibling order, lookup by path,
 * and the two version counters that tell a reader whether something changed. Most tests run a
 * table of cases, building fresh objects for each one and comparing the result with values worked
 * out by hand or read before the change. Poses are compared with a tolerance through Near and
 * SameRotation, names and indices exactly. Roots count as siblings within their scene, so several
 * tests destroy their objects after each case to keep leftovers out of the root list.
 */
#include "EngineFixture.h"

#include "engine/core/math/Math.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::Testing {
namespace {

class TransformTest : public EngineTest {};

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
    // The tolerance bounds the length of the whole difference vector, not each coordinate by
    // itself.
    if ((actual - expected).magnitude() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    // q and -q describe the same turn, hence the absolute value. For unit quaternions the dot
    // product is the cosine of half the angle between them, so this limit lets through a
    // difference of about half a degree.
    if (std::abs(Quaternion::Dot(actual, expected)) > 1.0F - 1e-5F) {
        return ::testing::AssertionSuccess();
    }
    // Euler angles serve the failure message alone, as one rotation can be written with different
    // angles.
    const Vector3 a = actual.eulerAngles();
    const Vector3 e = expected.eulerAngles();
    return ::testing::AssertionFailure() << "euler (" << a.x << ", " << a.y << ", " << a.z << ") is not (" << e.x
                                         << ", " << e.y << ", " << e.z << ")";
}

// Reads the children by index, so the result shows their sibling order.
std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) {
        names.push_back(parent.GetChild(i)->gameObject()->name());
    }
    return names;
}

// Covers the active scene alone; roots that were moved to the persistent scene do not appear.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        names.push_back(root->name());
    }
    return names;
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    // Defaults to one so that a case written as {} leaves the object unscaled; a zero scale would
    // collapse its children and could not be undone.
    Vector3 scale = Vector3::one;
};

// Sets local values. On an object that is still a root they are its world pose too.
void Place(Transform& t, const Pose& pose) {
    t.SetLocalPosition(pose.position);
    t.SetLocalEulerAngles(pose.euler);
    t.SetLocalScale(pose.scale);
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    struct Case {
        const char* title;
        Pose grandparent;
        Pose parent;
        Pose child;
    };
    // The non-uniform case turns the child by a quarter turn so that its axes stay lined up with
    // the parent's scale. Any other angle would call for a skew, which position, rotation and
    // scale cannot express, and the world scale could not be kept.
    const std::vector<Case> cases = {
        {"translated parent", {}, {{1, 2, 3}, {}, {1, 1, 1}}, {{4, 5, 6}, {}, {1, 1, 1}}},
        {"turned and uniformly scaled parent",
         {},
         {{1, 0, -2}, {0, 90, 0}, {2, 2, 2}},
         {{0, 1, 5}, {30, 0, 10}, {1, 3, 1}}},
        {"non-uniform parent, child turned by quarter turns",
         {},
         {{0, 0, 0}, {0, 0, 0}, {1, 2, 4}},
         {{1, 1, 1}, {0, 90, 0}, {1, 1, 2}}},
        {"chain of three",
         {{5, 0, 0}, {0, 0, 90}, {2, 2, 2}},
         {{0, 1, 0}, {0, 45, 0}, {0.5F, 0.5F, 0.5F}},
         {{-3, 2, 7}, {10, 20, 30}, {1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        for (bool keepWorld : {true, false}) {
            SCOPED_TRACE(keepWorld ? "world pose kept" : "local pose kept");
            Transform* grandparent = Make("GP")->transform();
            Transform* parent = Make("P")->transform();
            Place(*grandparent, c.grandparent);
            Place(*parent, c.parent);
            // Passing false keeps the values just placed, so the case's parent pose is meant
            // relative to the grandparent.
            parent->SetParent(grandparent, false);
            Transform* child = Make("C")->transform();
            Place(*child, c.child);
            // The child is still a root, so this is the pose that the case lists. It is read
            // before the move as the reference for the world-pose branch.
            const Vector3 position = child->position();
            const Quaternion rotation = child->rotation();
            const Vector3 scale = child->lossyScale();

            // In the first case the parent is at (1, 2, 3) and the child at (4, 5, 6). Keeping the
            // world pose gives a local position of (3, 3, 3); keeping the local pose puts the
            // child at (5, 7, 9) in the world.
            child->SetParent(parent, keepWorld);
            if (keepWorld) {
                EXPECT_TRUE(Near(child->position(), position));
                EXPECT_TRUE(SameRotation(child->rotation(), rotation));
                EXPECT_TRUE(Near(child->lossyScale(), scale));
            } else {
                EXPECT_TRUE(Near(child->localPosition(), c.child.position));
                EXPECT_TRUE(SameRotation(child->localRotation(), Quaternion::Euler(c.child.euler)));
                EXPECT_TRUE(Near(child->localScale(), c.child.scale));
                EXPECT_TRUE(Near(child->position(), parent->TransformPoint(c.child.position)));
            }
            // And back out to the root, keeping the world pose.
            const Vector3 nested = child->position();
            const Quaternion nestedRotation = child->rotation();
            // The second argument is left out, which keeps the world pose. For a root the local
            // pose equals the world pose, so the values read before must now turn up as local
            // ones.
            child->SetParent(nullptr);
            EXPECT_TRUE(Near(child->localPosition(), nested));
            EXPECT_TRUE(SameRotation(child->localRotation(), nestedRotation));
            // This takes the parent along, while the child is a root by now and has to be
            // destroyed separately.
            Object::DestroyImmediate(grandparent->gameObject());
            Object::DestroyImmediate(child->gameObject());
        }
    }
}

TEST_F(TransformTest, PointsVectorsAndDirectionsRoundTrip) {
    Transform* parent = Make("P")->transform();
    // The uneven scale above a turned child makes the combined mapping skewed, so a round trip
    // that merely undid one rotation and one scale would fail here.
    Place(*parent, {{3, -1, 2}, {15, 70, -20}, {2, 1, 0.5F}});
    Transform* child = Make("C", parent->gameObject())->transform();
    Place(*child, {{1, 2, 3}, {-40, 10, 5}, {1, 3, 1}});

    for (const Vector3& v : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(-2, 5, 0.25F), Vector3(10, -10, 3)}) {
        // Points take position, rotation and scale into account, vectors leave out the position,
        // and directions use the rotation alone, which is why their length is checked as well.
        EXPECT_TRUE(Near(child->InverseTransformPoint(child->TransformPoint(v)), v));
        EXPECT_TRUE(Near(child->TransformPoint(child->InverseTransformPoint(v)), v));
        EXPECT_TRUE(Near(child->InverseTransformVector(child->TransformVector(v)), v));
        EXPECT_TRUE(Near(child->InverseTransformDirection(child->TransformDirection(v)), v));
        EXPECT_NEAR(child->TransformDirection(v).magnitude(), v.magnitude(), 1e-4F) << "directions ignore scale";
    }
    EXPECT_TRUE(Near(child->TransformPoint(Vector3::zero), child->position()));
    // Goes one step along the child's x axis by hand: local rotation, then local position, then
    // the parent's mapping. The child's scale is missing from the sum because it is 1 along x.
    EXPECT_TRUE(Near(child->TransformPoint({1, 0, 0}),
                     parent->TransformPoint(child->localPosition() + child->localRotation() * Vector3(1, 0, 0))));
    const Matrix4x4 product = child->localToWorldMatrix() * child->worldToLocalMatrix();
    EXPECT_TRUE(product == Matrix4x4::identity);

    // A scaled parent scales vectors but not directions.
    Transform* plain = Make("Plain")->transform();
    plain->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Near(plain->TransformVector({0, 0, 1}), {0, 0, 2}));
    EXPECT_TRUE(Near(plain->TransformDirection({0, 0, 1}), {0, 0, 1}));
}

TEST_F(TransformTest, AxesEulerAnglesAndLookAt) {
    Transform* t = Make("T")->transform();
    // A quarter turn about y carries forward (z) onto right (x), and right onto back (-z), while
    // up stays put.
    t->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t->forward(), Vector3::right));
    EXPECT_TRUE(Near(t->right(), Vector3::back));
    EXPECT_TRUE(Near(t->up(), Vector3::up));
    EXPECT_TRUE(Near(t->eulerAngles(), {0, 90, 0}));

    Transform* child = Make("C", t->gameObject())->transform();
    child->SetLocalEulerAngles({0, 90, 0});
    // World angles add up along the chain, 90 + 90 = 180, while the local angles stay as they were
    // set.
    EXPECT_TRUE(Near(child->eulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(Near(child->localEulerAngles(), {0, 90, 0}));

    t->SetPosition({1, 0, 1});
    // From (1, 0, 1) to (2, 0, 2) the direction is (1, 0, 1), so forward is that vector at unit
    // length.
    t->LookAt(Vector3(2, 0, 2));
    EXPECT_TRUE(Near(t->forward(), Vector3(1, 0, 1).normalized()));
    EXPECT_TRUE(Near(t->up(), Vector3::up));
    const Quaternion before = t->rotation();
    // A target at the object's own position gives no direction to look in, and a null target is
    // ignored too. The cast on the next line selects the overload that takes a Transform.
    t->LookAt(t->position());
    t->LookAt(static_cast<const Transform*>(nullptr));
    EXPECT_TRUE(SameRotation(t->rotation(), before)) << "looking at its own position changes nothing";

    // The direction is in world space and need not be of unit length. The parent is turned at this
    // point, so the setter has to take the parent's rotation out before storing a local one.
    child->SetForward({0, -1, 1});
    EXPECT_TRUE(Near(child->forward(), Vector3(0, -1, 1).normalized()));
}

TEST_F(TransformTest, RotateAndTranslateInSelfOrWorldSpace) {
    struct Case {
        const char* title;
        std::function<void(Transform&)> move;
        Vector3 forward;
        Vector3 position;
    };
    // Every case starts at the origin, turned 90 degrees about y (forward = world right), scaled by 2.
    const std::vector<Case> cases = {
        {"Euler angles about the local axes",
         [](Transform& t) {
             t.Rotate({90, 0, 0}, Space::Self);
         },
         Vector3::down, Vector3::zero},
        {"Euler angles about the world axes",
         [](Transform& t) {
             t.Rotate({90, 0, 0}, Space::World);
         },
         Vector3::right, Vector3::zero},
        {"axis and angle in local space", [](Transform& t) { t.Rotate(Vector3::right, 90, Space::Self); },
         Vector3::down, Vector3::zero},
        {"axis and angle in world space", [](Transform& t) { t.Rotate(Vector3::up, 90, Space::World); }, Vector3::back,
         Vector3::zero},
        {"translate along local forward, unscaled", [](Transform& t) { t.Translate(Vector3::forward); }, Vector3::right,
         Vector3::right},
        {"translate along world forward", [](Transform& t) { t.Translate(Vector3::forward, Space::World); },
         Vector3::right, Vector3::forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Transform* t = Make("T")->transform();
        t->SetEulerAngles({0, 90, 0});
        t->SetLocalScale({2, 2, 2});
        c.move(*t);
        EXPECT_TRUE(Near(t->forward(), c.forward));
        EXPECT_TRUE(Near(t->position(), c.position));
        Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TransformTest, SiblingIndexOperations) {
    struct Case {
        const char* title;
        std::function<void(Transform& parent)> apply;
        std::vector<std::string> order;
    };
    // The index given is the place the child has after the move. Moving b to 3 in a, b, c, d gives
    // a, c, d, b. Values out of range are clamped, so -5 acts as 0 and 99 as 3. Setting the parent
    // a child already has must not send it to the end.
    const std::vector<Case> cases = {
        {"move forward", [](Transform& p) { p.GetChild(1)->SetSiblingIndex(3); }, {"a", "c", "d", "b"}},
        {"move back", [](Transform& p) { p.GetChild(3)->SetSiblingIndex(1); }, {"a", "d", "b", "c"}},
        {"first", [](Transform& p) { p.GetChild(3)->SetAsFirstSibling(); }, {"d", "a", "b", "c"}},
        {"last", [](Transform& p) { p.GetChild(0)->SetAsLastSibling(); }, {"b", "c", "d", "a"}},
        {"below the range", [](Transform& p) { p.GetChild(2)->SetSiblingIndex(-5); }, {"c", "a", "b", "d"}},
        {"above the range", [](Transform& p) { p.GetChild(0)->SetSiblingIndex(99); }, {"b", "c", "d", "a"}},
        {"same place", [](Transform& p) { p.GetChild(2)->SetSiblingIndex(2); }, {"a", "b", "c", "d"}},
        {"re-parent to the same parent", [](Transform& p) { p.GetChild(0)->SetParent(&p); }, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameObject* parent = Make("P");
        for (const char* name : {"a", "b", "c", "d"}) {
            Make(name, parent);
        }
        c.apply(*parent->transform());
        EXPECT_EQ(ChildNames(*parent->transform()), c.order);
        // The index a child reports must agree with its place in the parent's list after each kind
        // of move.
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            EXPECT_EQ(parent->transform()->GetChild(i)->GetSiblingIndex(), i);
        }
        // Destroying the parent takes its children along and leaves the root list empty, which the
        // check of x, y and z below depends on.
        Object::DestroyImmediate(parent);
    }

    // Roots are siblings in their scene.
    GameObject* x = Make("x");
    Make("y");
    Make("z");
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"y", "z", "x"}));
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, SiblingsKeepTheirOrderThroughRemovalsInAnyPattern) {
    // A removal leaves an empty place that is closed up later (once half the list is empty, or when an index is
    // read); whatever the pattern, siblings read in order, know their index, and take moves and additions.
    struct Case {
        const char* title;
        std::vector<int> taken; // of the siblings s0 .. s7, in this order
    };
    const std::vector<Case> cases = {
        {"one from the middle", {3}},           {"the first five, one by one", {0, 1, 2, 3, 4}},
        {"from the back", {7, 6, 5}},           {"every other one", {0, 2, 4, 6}},
        {"all but one", {0, 1, 2, 3, 5, 6, 7}}, {"all", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    // Four ways for a sibling to leave its list; each must leave the rest in order.
    enum class Way { Destroy, DestroyImmediate, Reparent, PersistRoot };
    for (const bool roots : {false, true}) {
        for (const Way way : {Way::Destroy, Way::DestroyImmediate, Way::Reparent, Way::PersistRoot}) {
            if (way == Way::PersistRoot && !roots) {
                continue; // only roots can be moved into the persistent scene
            }
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.title) + (roots ? ", roots" : ", children") + ", way " +
                             std::to_string(static_cast<int>(way)));
                // With a null parent, Make creates roots, so the same steps exercise the scene's
                // root list.
                GameObject* parent = roots ? nullptr : Make("P");
                // Created before the siblings so that it holds root index 0 when they are roots.
                // It is also the new parent in the Reparent runs.
                GameObject* elsewhere = Make("Elsewhere");
                std::vector<GameObject*> siblings;
                for (int i = 0; i < 8; ++i) {
                    siblings.push_back(Make("s" + std::to_string(i), parent));
                }
                // Elsewhere is a root as well, so it is left out when the siblings are read from
                // the scene.
                const auto names = [&] {
                    std::vector<std::string> found;
                    if (parent != nullptr) {
                        found = ChildNames(*parent->transform());
                    } else {
                        for (const std::string& name : RootNames()) {
                            if (name != "Elsewhere") {
                                found.push_back(name);
                            }
                        }
                    }
                    return found;
                };
                // Built from the case alone: what was not taken, in the order of creation. The
                // order in which siblings are taken must not matter.
                std::vector<std::string> expected;
                for (int i = 0; i < 8; ++i) {
                    if (std::find(c.taken.begin(), c.taken.end(), i) == c.taken.end()) {
                        expected.push_back("s" + std::to_string(i));
                    }
                }
                for (const int i : c.taken) {
                    GameObject* taken = siblings[static_cast<std::size_t>(i)];
                    switch (way) {
                    case Way::Destroy:
                        Object::Destroy(taken);
                        break;
                    case Way::DestroyImmediate:
                        Object::DestroyImmediate(taken);
                        break;
                    case Way::Reparent:
                        taken->transform()->SetParent(elsewhere->transform());
                        break;
                    case Way::PersistRoot:
                        Object::DontDestroyOnLoad(taken);
                        break;
                    }
                }
                // Destroy is carried out in the deferred-destroy phase of a frame, whereas the
                // other three ways act at once. The frame comes after the loop, so the destroys
                // pile up and are handled together.
                if (way == Way::Destroy) {
                    Frame();
                }
                // Each one left knows its place: after Elsewhere among the roots, from 0 among the children.
                const auto expectInOrder = [&] {
                    EXPECT_EQ(names(), expected);
                    const int first = roots ? 1 : 0;
                    for (std::size_t i = 0; i < expected.size(); ++i) {
                        // The leading slash makes the lookup start at the roots.
                        const Transform* sibling = parent != nullptr ? parent->transform()->Find(expected[i])
                                                                     : GameObject::Find("/" + expected[i])->transform();
                        EXPECT_EQ(sibling->GetSiblingIndex(), first + static_cast<int>(i)) << expected[i];
                    }
                };
                expectInOrder();

                // A new sibling goes last; moved to the front, it shifts the others on.
                GameObject* added = Make("new", parent);
                // Index 1 is the front among the roots, because Elsewhere keeps index 0.
                added->transform()->SetSiblingIndex(roots ? 1 : 0);
                expected.insert(expected.begin(), "new");
                expectInOrder();
                // Both scenes are emptied so that the next case finds Elsewhere at index 0 again
                // and no older object with the same name. The persistent scene holds the siblings
                // taken by PersistRoot, which no load would remove.
                for (GameObject* object : SceneManager::GetActiveScene().GetRootGameObjects()) {
                    Object::DestroyImmediate(object);
                }
                for (GameObject* object : SceneManager::GetPersistentScene().GetRootGameObjects()) {
                    Object::DestroyImmediate(object);
                }
            }
        }
    }
}

TEST_F(TransformTest, FindByPathTriesEverySameNamedChild) {
    GameObject* root = Make("R");
    GameObject* firstA = Make("a", root);
    GameObject* secondA = Make("a", root);
    // The third argument creates b inactive. It sits under the second a, so the path "a/b" leads
    // nowhere through the first one.
    GameObject* b = Make("b", secondA, false);
    Make("c", b);
    Transform& r = *root->transform();
    // For a single name the first match in sibling order wins.
    EXPECT_EQ(r.Find("a"), firstA->transform());
    // The search must go back and try the second a after the first has turned out to have no b.
    EXPECT_EQ(r.Find("a/b"), b->transform()) << "inactive children are found too";
    EXPECT_EQ(r.Find("a/b/c")->gameObject()->name(), "c");
    EXPECT_EQ(r.Find(""), &r);
    EXPECT_EQ(r.Find("b"), nullptr) << "only paths from direct children";
    // Both children named a are tried, and null is returned once neither has an x.
    EXPECT_EQ(r.Find("a/x"), nullptr);
    // A path starts below the transform, so its own name is not matched.
    EXPECT_EQ(r.Find("R"), nullptr);
}

TEST_F(TransformTest, HierarchyQueriesAndMisuse) {
    GameObject* root = Make("R");
    GameObject* child = Make("C", root);
    GameObject* grandchild = Make("G", child);
    Transform& r = *root->transform();
    Transform& g = *grandchild->transform();
    EXPECT_EQ(g.root(), &r);
    // A transform without a parent is its own root.
    EXPECT_EQ(r.root(), &r);
    EXPECT_TRUE(g.IsChildOf(&r));
    // A transform counts as a child of itself, so callers that want true descendants must rule out
    // equality.
    EXPECT_TRUE(g.IsChildOf(&g));
    EXPECT_FALSE(r.IsChildOf(&g));
    EXPECT_FALSE(r.IsChildOf(nullptr));

    // R is above G, so this would close a loop in the hierarchy, and every walk up to the root
    // would go on for ever. Being its own parent is the shortest such loop.
    EXPECT_THROW(r.SetParent(&g), Runtime::InvalidOperationError);
    EXPECT_THROW(r.SetParent(&r), Runtime::InvalidOperationError);
    // The refused calls must leave the transform as it was, still a root.
    EXPECT_EQ(r.parent(), nullptr);
    // R has one child, so 0 is the sole valid index. Unlike SetSiblingIndex, GetChild does not
    // clamp.
    EXPECT_THROW(r.GetChild(1), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW(r.GetChild(-1), Runtime::ArgumentOutOfRangeError);
}

TEST_F(TransformTest, DetachChildrenMakesRootsThatKeepTheirWorldPose) {
    GameObject* root = Make("R");
    root->transform()->SetPosition({10, 0, 0});
    root->transform()->SetLocalScale({2, 2, 2});
    GameObject* a = Make("a", root);
    a->transform()->SetLocalPosition({1, 0, 0});
    Make("b", root);
    root->transform()->DetachChildren();
    EXPECT_EQ(root->transform()->childCount(), 0);
    // The detached children line up behind the existing roots in the order they had as children.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"R", "a", "b"}));
    // The local x of 1 is scaled by 2 and moved by 10, giving 12. The parent's scale passes into
    // the local scale in the same way, so the size in the world stays the same.
    EXPECT_TRUE(Near(a->transform()->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(a->transform()->localScale(), {2, 2, 2}));
}

// The version lets a reader cache something derived from the world pose and compare one number
// later. It has to move for changes to the parent too, although the child itself is not touched.
TEST_F(TransformTest, TheWorldPoseVersionMovesOnEveryPoseChangeOnTheChainAndOnlyThen) {
    struct Case {
        const char* name;
        std::function<void(Transform& parent, Transform& child, Transform& other)> change;
        bool changes;
    };
    // The changing cases set values that differ from a new object's pose. The re-parenting cases
    // go further: P and O both sit at the origin, so the world pose comes out the same, yet the
    // version must still move. A different version therefore means "may have changed", not "has
    // other values".
    const std::vector<Case> cases{
        {"child local position",
         [](Transform&, Transform& c, Transform&) {
             c.SetLocalPosition({1, 0, 0});
         },
         true},
        {"child local rotation",
         [](Transform&, Transform& c, Transform&) {
             c.SetLocalRotation(Quaternion::Euler({0, 9, 0}));
         },
         true},
        {"child local scale",
         [](Transform&, Transform& c, Transform&) {
             c.SetLocalScale({2, 2, 2});
         },
         true},
        {"child local euler",
         [](Transform&, Transform& c, Transform&) {
             c.SetLocalEulerAngles({5, 0, 0});
         },
         true},
        {"child world position",
         [](Transform&, Transform& c, Transform&) {
             c.SetPosition({0, 3, 0});
         },
         true},
        {"child world rotation",
         [](Transform&, Transform& c, Transform&) {
             c.SetRotation(Quaternion::Euler({0, 0, 7}));
         },
         true},
        {"child translate",
         [](Transform&, Transform& c, Transform&) {
             c.Translate({0, 0, 1});
         },
         true},
        {"child rotate",
         [](Transform&, Transform& c, Transform&) {
             c.Rotate({0, 30, 0});
         },
         true},
        {"parent moved",
         [](Transform& p, Transform&, Transform&) {
             p.SetPosition({4, 0, 0});
         },
         true},
        {"parent scaled",
         [](Transform& p, Transform&, Transform&) {
             p.SetLocalScale({1, 3, 1});
         },
         true},
        {"re-parented, world pose kept", [](Transform&, Transform& c, Transform& o) { c.SetParent(&o, true); }, true},
        {"re-parented, local pose kept", [](Transform&, Transform& c, Transform& o) { c.SetParent(&o, false); }, true},
        {"made a root", [](Transform&, Transform& c, Transform&) { c.SetParent(nullptr, false); }, true},
        {"another object moved",
         [](Transform&, Transform&, Transform& o) {
             o.SetPosition({0, 0, 9});
         },
         false},
        {"only read",
         [](Transform& p, Transform& c, Transform&) {
             (void)c.position();
             (void)c.lossyScale();
             (void)p.localToWorldMatrix();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Make("P")->transform();
        Transform* child = Make("C", parent->gameObject())->transform();
        Transform* other = Make("O")->transform();
        // Read after the hierarchy is built, since setting the parent counts as a change itself.
        const std::uint64_t before = child->worldPoseVersion();
        c.change(*parent, *child, *other);
        // Just equality is tested, so a change may move the version by any amount, or several
        // times.
        EXPECT_EQ(child->worldPoseVersion() != before, c.changes);
    }
}

// The tree version of a root R (children C and D, C's child G) moves on every change inside the tree but R's own
// pose, and on nothing outside it.
TEST_F(TransformTest, TheTreeVersionMovesOnEveryChangeBelowTheTransformAndOnlyThen) {
    // Outside is a root of its own; it serves as the place that children come from or go to, and
    // as an object whose changes must not count.
    struct Tree {
        Transform* root;
        Transform* c;
        Transform* d;
        Transform* g;
        Transform* outside;
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        bool changes;
    };
    // Changes count at any depth, so G has to report through C up to R. R's own pose is left out,
    // but its active state is not: deactivating R moves the version. Calls that alter nothing must
    // not move it, such as making C the first sibling when it already is, or setting layer 0 on an
    // object that has it. MarkTreeChanged lets a caller report a change that the transform cannot
    // notice by itself.
    const std::vector<Case> cases{
        {"a grandchild moved",
         [](Tree& t) {
             t.g->SetLocalPosition({1, 0, 0});
         },
         true},
        {"a child turned",
         [](Tree& t) {
             t.c->SetRotation(Quaternion::Euler({0, 9, 0}));
         },
         true},
        {"the root's own pose",
         [](Tree& t) {
             t.root->SetPosition({5, 0, 0});
         },
         false},
        {"the root scaled",
         [](Tree& t) {
             t.root->SetLocalScale({2, 2, 2});
         },
         false},
        {"a child added", [](Tree& t) { t.outside->SetParent(t.g, false); }, true},
        {"a child taken out", [](Tree& t) { t.g->SetParent(t.outside, true); }, true},
        {"a child made a root", [](Tree& t) { t.d->SetParent(nullptr); }, true},
        {"children reordered", [](Tree& t) { t.d->SetAsFirstSibling(); }, true},
        {"a child put where it is", [](Tree& t) { t.c->SetAsFirstSibling(); }, false},
        {"a grandchild deactivated", [](Tree& t) { t.g->gameObject()->SetActive(false); }, true},
        {"the root deactivated", [](Tree& t) { t.root->gameObject()->SetActive(false); }, true},
        {"a component added", [](Tree& t) { t.g->gameObject()->AddComponent<Recorder>(); }, true},
        {"a component destroyed",
         [](Tree& t) { Object::DestroyImmediate(t.d->gameObject()->GetComponent<Recorder>()); }, true},
        {"a behaviour disabled", [](Tree& t) { t.d->gameObject()->GetComponent<Recorder>()->SetEnabled(false); }, true},
        {"a layer changed", [](Tree& t) { t.g->gameObject()->SetLayer(5); }, true},
        {"a layer set as it is", [](Tree& t) { t.g->gameObject()->SetLayer(0); }, false},
        {"a grandchild destroyed", [](Tree& t) { Object::DestroyImmediate(t.g->gameObject()); }, true},
        {"a change reported", [](Tree& t) { t.g->MarkTreeChanged(); }, true},
        {"an object outside moved and changed",
         [](Tree& t) {
             t.outside->SetPosition({0, 0, 9});
             t.outside->gameObject()->AddComponent<Recorder>();
         },
         false},
        {"only read",
         [](Tree& t) {
             (void)t.g->position();
             (void)t.root->GetChild(1);
             (void)t.d->gameObject()->GetComponent<Recorder>()->isActiveAndEnabled();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree{};
        tree.root = Make("R")->transform();
        tree.c = Make("C", tree.root->gameObject())->transform();
        tree.d = Make("D", tree.root->gameObject())->transform();
        // Three of the cases destroy, disable or read this Recorder, so it has to be there before
        // the version is taken.
        tree.d->gameObject()->AddComponent<Recorder>();
        tree.g = Make("G", tree.c->gameObject())->transform();
        tree.outside = Make("O")->transform();
        // Building the tree moves the version as well, so it is read last, just before the change.
        const std::uint64_t before = tree.root->treeVersion();
        c.change(tree);
        // A case that should change nothing has to give exactly the same number; a needless step
        // would make readers redo their work.
        EXPECT_EQ(tree.root->treeVersion() != before, c.changes);
    }
}

} // namespace
} // namespace Engine::Testing
