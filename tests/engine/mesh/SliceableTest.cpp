/*
 * Slices a box object through the Sliceable component and checks the scene afterwards: meshes,
 * materials, colliders, siblings and the order of notifications. The fixture builds the part, and
 * SliceAt cuts it at a world height and returns the result its callback received. The listener,
 * the slicer's hook and that callback write to one shared journal, so a single comparison proves
 * their order. The part sits at y = 10 and is turned only about the y axis, so for a horizontal
 * cut the local height is the world height minus 10, and the expected volumes follow from that.
 */
#include "MeshFixture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/mesh/ISliceListener.h"
#include "engine/mesh/PlaneSplitter.h"
#include "engine/mesh/Sliceable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/core/EngineFixture.h"

#include <array>
#include <cmath>

namespace Engine::Testing {

// Counts and journals the hook that Sliceable calls after a slice, whether or not anything was
// cut.
class TestSlicer : public Sliceable {
public:
    BRINDLE_OBJECT(TestSlicer)
    int hooks = 0;

protected:
    void OnAfterSlice(const SliceResult& /*result*/) override {
        // Counted outside the journal check, so the number holds even when no journal is set.
        ++hooks;
        if (Recorder::journal != nullptr) {
            Recorder::journal->lines.emplace_back("OnAfterSlice");
        }
    }

    BRINDLE_DERIVED_FIELDS(TestSlicer, Sliceable)
};
BRINDLE_TYPE(TestSlicer, "Tests", "TestSlicer", Bases<Sliceable>);
BRINDLE_COMPONENT(TestSlicer);

// Journals the listener call with the names of the objects. The positive piece arrives as a
// pointer and may be null, which is written as "none".
class SliceJournal : public Behaviour, public ISliceListener {
public:
    BRINDLE_OBJECT(SliceJournal)
    void OnSliced(GameObject& sliced, GameObject& negative, GameObject* positive) override {
        if (Recorder::journal != nullptr) {
            Recorder::journal->lines.push_back("OnSliced(" + sliced.name() + ", " + negative.name() + ", " +
                                               (positive != nullptr ? positive->name() : "none") + ")");
        }
    }
    BRINDLE_FIELDS(SliceJournal)
};
BRINDLE_TYPE(SliceJournal, "Tests", "SliceJournal");
BRINDLE_COMPONENT(SliceJournal);

namespace {

class SliceableTest : public EngineTest {
protected:
    // A unit box object at (10, 10, 0) under a parent, drawn with one material, with a trigger box, the slicer and
    // a listener.
    void SetUp() override {
        EngineTest::SetUp();
        parent = Make("Parent");
        part = Make("Part", parent);
        part->transform()->SetLocalPosition({10, 10, 0});
        // The turn leaves heights alone but makes local x and z differ from the world's, so a
        // plane not converted to local space would show up in slanted cuts.
        part->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        part->AddComponent<MeshFilter>()->SetSharedMesh(Generated("box"));
        renderer = part->AddComponent<MeshRenderer>();
        // Starts with one material for one sub-mesh, so the cap's material is expected at index 1.
        renderer->SetSharedMaterials({body});
        // Made a trigger so that the tests can see the flag carried over to the shapes that
        // replace the box.
        part->AddComponent<BoxCollider>()->SetIsTrigger(true);
        slicer = part->AddComponent<TestSlicer>();
        slicer->SetCapMaterial(cap);
        part->AddComponent<SliceJournal>();
    }

    // Relies on Slice running the callback before it returns: the result is copied out inside the
    // callback and handed back here. Turning off `journalCallback` silences just the callback's
    // line; the hook and the listener still write theirs.
    SliceResult SliceAt(float worldY, bool journalCallback = true) {
        SliceResult kept;
        slicer->Slice(Plane(Vector3::up, Vector3(0, worldY, 0)), [&](const SliceResult& result) {
            kept = result;
            if (journalCallback) {
                journal.lines.emplace_back(result.cut ? "callback(cut)" : "callback(nothing)");
            }
        });
        return kept;
    }

    // Needs an object with a MeshFilter that has a mesh. The reference is to the filter's current
    // mesh, so comparing addresses tells whether a slice replaced it.
    static Mesh& MeshOf(GameObject* object) { return *object->GetComponent<MeshFilter>()->sharedMesh(); }

    std::shared_ptr<Material> body = std::make_shared<Material>("Standard", "Body");
    std::shared_ptr<Material> cap = std::make_shared<Material>("Standard", "Cap");
    GameObject* parent = nullptr;
    GameObject* part = nullptr;
    MeshRenderer* renderer = nullptr;
    TestSlicer* slicer = nullptr;
};

TEST_F(SliceableTest, ThePartKeepsTheNegativeSideAndANewSiblingTakesThePositive) {
    // World height 10.25 is 0.25 in the box's own space, which reaches from -0.5 to 0.5: 0.75 of
    // the volume stays below and 0.25 goes above.
    const SliceResult result = SliceAt(10.25F);
    ASSERT_TRUE(result.cut);
    // Listeners hear first, then the slicer's own hook, then the caller. The new piece bears the
    // part's name, so "Part" appears three times.
    EXPECT_EQ(journal.Take(), (Lines{"OnSliced(Part, Part, Part)", "OnAfterSlice", "callback(cut)"}));
    EXPECT_EQ(result.negative.Get(), part);
    GameObject* positive = result.positive.Get();
    ASSERT_NE(positive, nullptr);
    EXPECT_EQ(positive->transform()->parent(), parent->transform());
    // Both pieces share one local space, so their meshes still fit together where the box was.
    EXPECT_EQ(positive->transform()->localPosition(), part->transform()->localPosition());
    EXPECT_TRUE(positive->activeInHierarchy());
    // Copies of the components, the renderer with the same materials plus the cap's.
    EXPECT_NE(positive->GetComponent<TestSlicer>(), nullptr);
    EXPECT_EQ(positive->GetComponent<TestSlicer>()->capMaterial(), cap);
    EXPECT_NE(positive->GetComponent<SliceJournal>(), nullptr);
    for (GameObject* piece : {part, positive}) {
        const auto& materials = piece->GetComponent<MeshRenderer>()->sharedMaterials();
        ASSERT_EQ(materials.size(), 2U);
        EXPECT_EQ(materials[0], body);
        EXPECT_EQ(materials[1], cap);
        EXPECT_EQ(MeshOf(piece).subMeshCount(), 2);
        EXPECT_TRUE(IsClosed(MeshOf(piece).GetMeshData()));
    }
    EXPECT_NEAR(MeshVolume::Calculate(MeshOf(part)), 0.75F, 1e-5F);
    EXPECT_NEAR(MeshVolume::Calculate(MeshOf(positive)), 0.25F, 1e-5F);
    // The outlines in the piece's own space: the plane lies 0.25 above the part's origin.
    ASSERT_EQ(result.meshes.size(), 1U);
    ASSERT_EQ(result.meshes[0].negativeLoops.size(), 1U);
    for (const Vector3& point : result.meshes[0].negativeLoops[0].vertices) {
        EXPECT_NEAR(point.y, 0.25F, 1e-5F);
    }
    EXPECT_EQ(result.meshes[0].positive.Get(), positive->GetComponent<MeshFilter>());
    // The trigger box became a convex shape of the lower part; the upper part has its own.
    EXPECT_EQ(part->GetComponent<BoxCollider>(), nullptr);
    auto* lower = part->GetComponent<MeshCollider>();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->convex());
    EXPECT_TRUE(lower->isTrigger());
    EXPECT_NEAR(MeshVolume::Calculate(*lower->sharedMesh()), 0.75F, 1e-4F);
    auto* upper = positive->GetComponent<MeshCollider>();
    ASSERT_NE(upper, nullptr);
    EXPECT_TRUE(upper->isTrigger());
    EXPECT_NEAR(MeshVolume::Calculate(*upper->sharedMesh()), 0.25F, 1e-4F);
    // Queries see both at once: a ray down through the part meets the upper shape first.
    std::array<RaycastHit, 4> hits;
    // The array has room for four hits, so a count of 2 also shows that the old box is no longer
    // found. The ray enters the upper shape at the box's top, 10 + 0.5, and the lower one at the
    // cut, 10.25.
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({10, 20, 0}, {0, -1, 0}), hits), 2);
    EXPECT_EQ(hits[0].collider.Get(), upper);
    EXPECT_NEAR(hits[0].point.y, 10.5F, 0.01F);
    EXPECT_EQ(hits[1].collider.Get(), lower);
    EXPECT_NEAR(hits[1].point.y, 10.25F, 0.01F);
}

TEST_F(SliceableTest, APlaneThatMissesReportsNothingCutAndChangesNothing) {
    const Mesh* before = &MeshOf(part);
    const std::size_t vertices = before->vertices().size();
    // The box spans 9.5 to 10.5 in height, so one plane passes above it and the other below.
    for (const float y : {12.0F, 8.0F}) {
        const SliceResult result = SliceAt(y);
        EXPECT_FALSE(result.cut);
        EXPECT_EQ(result.positive.Get(), nullptr);
    }
    // A miss skips the listeners, yet the hook and the callback still run, so a caller waiting for
    // an answer gets one.
    EXPECT_EQ(journal.Take(), (Lines{"OnAfterSlice", "callback(nothing)", "OnAfterSlice", "callback(nothing)"}));
    EXPECT_EQ(&MeshOf(part), before);
    EXPECT_EQ(MeshOf(part).vertices().size(), vertices);
    EXPECT_EQ(renderer->sharedMaterials().size(), 1U);
    EXPECT_NE(part->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(SliceableTest, RepeatedSlicesReuseTheCapSubMeshAndNeverChangeASharedMesh) {
    // Another object shares the part's mesh: the first slice gives the part a mesh of its own.
    const std::shared_ptr<Mesh> shared = part->GetComponent<MeshFilter>()->sharedMesh();
    GameObject* twin = Make("Twin");
    twin->AddComponent<MeshFilter>()->SetSharedMesh(shared);
    SliceAt(10.4F, false);
    EXPECT_NE(part->GetComponent<MeshFilter>()->sharedMesh(), shared);
    EXPECT_EQ(shared->vertexCount(), 24);
    EXPECT_NEAR(MeshVolume::Calculate(*shared), 1.0F, 1e-6F);
    // Taken after the first slice, since that one swaps the shared mesh for the part's own; from
    // here on the address must stay the same.
    const Mesh* own = &MeshOf(part);
    for (int i = 1; i <= 20; ++i) {
        // Steps down from 10.39 to 10.2, which leaves the local span from -0.5 to 0.2 and so a
        // volume of 0.7.
        ASSERT_TRUE(SliceAt(10.4F - 0.01F * static_cast<float>(i), false).cut);
    }
    // The part's own mesh changes in place; one cap sub-mesh, one cap material.
    EXPECT_EQ(&MeshOf(part), own);
    // A new cap sub-mesh for each of the 21 slices would have made 22.
    EXPECT_EQ(MeshOf(part).subMeshCount(), 2);
    EXPECT_EQ(renderer->sharedMaterials().size(), 2U);
    EXPECT_NEAR(MeshVolume::Calculate(MeshOf(part)), 0.7F, 1e-4F);
    EXPECT_TRUE(IsClosed(MeshOf(part).GetMeshData()));
    EXPECT_EQ(slicer->hooks, 21);
}

TEST_F(SliceableTest, AConvexShapeCutEveryFrameStaysThePartsHullAndFollowsPointsGivenToIt) {
    // A grinder's cuts: the plane leans, turns about the part and creeps into it a little each frame.
    for (int frame = 0; frame < 40; ++frame) {
        const float angle = 0.3F * static_cast<float>(frame);
        const Vector3 normal = Vector3::Normalize({0.5F * std::cos(angle), 1.0F, 0.5F * std::sin(angle)});
        // The height falls from 10.45 to 10.255 over the 40 frames, while the plane leans by about
        // 27 degrees and makes nearly two turns.
        slicer->Slice(Plane(normal, Vector3(10, 10.45F - 0.005F * static_cast<float>(frame), 0)), nullptr);
        // Fetched again in each frame, because the first slice replaces the BoxCollider with a
        // MeshCollider.
        const auto* shape = part->GetComponent<MeshCollider>();
        ASSERT_NE(shape, nullptr) << frame;
        EXPECT_TRUE(shape->convex());
        EXPECT_TRUE(IsClosed(shape->sharedMesh()->GetMeshData())) << frame;
        // Cutting a convex body by planes keeps it convex, so the hull and the drawn mesh must
        // enclose the same volume.
        EXPECT_NEAR(MeshVolume::Calculate(*shape->sharedMesh()), MeshVolume::Calculate(MeshOf(part)), 1e-3F) << frame;
    }
    // The shape's mesh is given other points (half the size): the next cut is of their hull, not of the shape the
    // cutter made last.
    auto* shape = part->GetComponent<MeshCollider>();
    const std::shared_ptr<Mesh> mesh = shape->sharedMesh();
    std::vector<Vector3> half = mesh->vertices();
    for (Vector3& point : half) {
        point *= 0.5F;
    }
    mesh->SetVertices(half);
    // The same mesh object is given back with changed points, so its address alone cannot reveal
    // the change.
    shape->SetSharedMesh(mesh);
    // Builds the expected shape from a scaled copy of the drawn mesh. The part's own mesh keeps
    // its full size, so a cut that took the drawn mesh in place of the collider's points would
    // give about eight times the volume.
    MeshData body = MeshOf(part).GetMeshData();
    for (Vector3& point : body.vertices) {
        point *= 0.5F;
    }
    PlaneSplitter splitter;
    MeshSplit expected;
    ASSERT_TRUE(splitter.Split(*FromData(body), Plane(Vector3::up, Vector3::zero), -1, expected));
    // World height 10 is the local plane y = 0 used for the expected volume.
    slicer->Slice(Plane(Vector3::up, Vector3(0, 10, 0)), nullptr);
    EXPECT_NEAR(MeshVolume::Calculate(*part->GetComponent<MeshCollider>()->sharedMesh()),
                std::fabs(SignedVolume(expected.negative)), 1e-3);
}

TEST_F(SliceableTest, TheCutOffPartOfAMirroredShapeStillWindsOutward) {
    GameObject* child = Make("Mirrored", part);
    child->transform()->SetLocalPosition({0, 0.25F, 0});
    // A negative scale on one axis reverses the winding of triangles carried into another space,
    // unless their order is turned round as well.
    child->transform()->SetLocalScale({-1, 1, 1});
    child->AddComponent<BoxCollider>()->SetSize({0.5F, 0.5F, 0.5F});
    const SliceResult result = SliceAt(10.4F, false);
    ASSERT_TRUE(result.cut);
    const std::vector<MeshCollider*> upper = result.positive->GetComponents<MeshCollider>();
    ASSERT_EQ(upper.size(), 2U);
    // Signed volumes are compared because an inside-out shape would come out negative. The cut at
    // local 0.4 leaves 0.1 of the part's box; the child's box spans 0 to 0.5 there, so its upper
    // part is 0.1 * 0.5 * 0.5 = 0.025.
    EXPECT_NEAR(SignedVolume(upper[0]->sharedMesh()->GetMeshData()), 0.1, 1e-4);
    EXPECT_NEAR(SignedVolume(upper[1]->sharedMesh()->GetMeshData()), 0.025, 1e-4);
}

TEST_F(SliceableTest, TheSlicerMayBeRemovedInsideItsOwnCallbackAndListenersMayDestroyThePieces) {
    bool called = false;
    slicer->Slice(Plane(Vector3::up, Vector3(0, 10, 0)), [&](const SliceResult& result) {
        called = true;
        // Slice is still running on this object, so it must not touch its own members once the
        // callback returns. The `slicer` pointer is dead from here on too.
        Object::DestroyImmediate(slicer);
        Object::DestroyImmediate(result.positive->GetComponent<TestSlicer>());
        Object::Destroy(result.positive.Get());
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(part->GetComponent<TestSlicer>(), nullptr);
    // Destroy is checked only after a frame has run, unlike DestroyImmediate above; then the part
    // is the parent's sole child again.
    Frame();
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(SliceableTest, NonConvexShapesAndShapesBelowThePartAreCutToo) {
    Object::DestroyImmediate(part->GetComponent<BoxCollider>());
    // Added after the filter has its mesh, since the collider picks that mesh up by itself.
    auto* solid = part->AddComponent<MeshCollider>();
    EXPECT_EQ(solid->sharedMesh(), part->GetComponent<MeshFilter>()->sharedMesh()) << "it takes the filter's mesh";
    GameObject* child = Make("Child", part);
    child->transform()->SetLocalPosition({0, 0.5F, 0});
    child->AddComponent<BoxCollider>()->SetSize({0.5F, 0.5F, 0.5F});
    // The child's box spans 0.25 to 0.75 in the part's space and the plane lies at 0.4. That
    // leaves 0.15 * 0.25 = 0.0375 below and 0.35 * 0.25 = 0.0875 above.
    const SliceResult result = SliceAt(10.4F);
    ASSERT_TRUE(result.cut);
    // A MeshCollider is kept and given a new mesh, so `solid` stays valid, whereas the child's
    // BoxCollider is replaced and has to be looked up as a MeshCollider.
    EXPECT_FALSE(solid->convex());
    EXPECT_NEAR(MeshVolume::Calculate(*solid->sharedMesh()), 0.9F, 1e-4F);
    EXPECT_TRUE(IsClosed(solid->sharedMesh()->GetMeshData()));
    EXPECT_NEAR(MeshVolume::Calculate(*child->GetComponent<MeshCollider>()->sharedMesh()), 0.0375F, 1e-4F);
    // The positive piece holds both upper parts, in its own space, in the order of the shapes.
    std::vector<MeshCollider*> upper = result.positive->GetComponents<MeshCollider>();
    ASSERT_EQ(upper.size(), 2U);
    EXPECT_FALSE(upper[0]->convex());
    EXPECT_NEAR(MeshVolume::Calculate(*upper[0]->sharedMesh()), 0.1F, 1e-4F);
    EXPECT_TRUE(upper[1]->convex());
    EXPECT_NEAR(MeshVolume::Calculate(*upper[1]->sharedMesh()), 0.0875F, 1e-4F);
    // Bounds of 0.4 to 0.75 prove the move into the piece's space; in the child's own space they
    // would be -0.1 to 0.25.
    EXPECT_NEAR(upper[1]->sharedMesh()->bounds().max().y, 0.75F, 1e-4F);
    EXPECT_NEAR(upper[1]->sharedMesh()->bounds().min().y, 0.4F, 1e-4F);
}

} // namespace
} // namespace Engine::Testing
