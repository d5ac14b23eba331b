/*
 * Slices generated meshes and checks the pieces through their volume, closedness and bounds. Parts
 * are built under an offset parent with a slicer on them, then cut either by a height ratio
 * through the split helper or by a world-space plane given to the slicer directly. The slice
 * result arrives in a callback and is read as soon as the call returns, while the removal of the
 * positive piece shows only after a frame has run.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/grinding/limit/SplitHelper.h"
#include "game/play/grinding/sliceables/DestroyPositiveCutPart.h"
#include "game/play/grinding/sliceables/GrindableSlicer.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/mesh/MeshFixture.h"

#include <cmath>

namespace Brindle::Grinding {
namespace {

using Engine::GameObject;
using Engine::MeshFilter;
using Engine::Vector3;
using Limit::SplitHelper;
using Sliceables::DestroyPositiveCutPart;
using Sliceables::GrindableSlicer;

// Grindable-like recipe meshes with their top at the origin and the ground end up, as the content makes them.
struct Recipe {
    const char* name;
    const char* generator;
    // JSON text, parsed each time a part is built, so a malformed recipe throws there and not when
    // the table is initialized.
    const char* parameters;
};

const Recipe recipes[] = {
    {"bat", "lathe",
     R"({"profile": [[0, -2.0], [0.12, -2.0], [0.1, -1.6], [0.16, -0.8], [0.3, -0.1], [0.28, 0], [0, 0]],
         "segments": 24})"},
    {"pencil", "extrusion",
     R"({"outline": [[0.1, 0], [0.2, -0.17], [0.1, -0.35], [-0.1, -0.35], [-0.2, -0.17], [-0.1, 0]], "depth": 1.5})"},
    {"bone", "implicit",
     R"({"resolution": 32, "maxTriangles": 1500, "field": {"type": "union", "blend": 0.08, "children": [
         {"type": "capsule", "radius": 0.1, "height": 1.2, "position": [0, -0.8, 0]},
         {"type": "sphere", "radius": 0.18, "position": [0.08, -0.2, 0]},
         {"type": "sphere", "radius": 0.18, "position": [-0.08, -0.2, 0]},
         {"type": "sphere", "radius": 0.18, "position": [0.08, -1.4, 0]},
         {"type": "sphere", "radius": 0.18, "position": [-0.08, -1.4, 0]}]}})"},
};

class GrindableSplitTest : public Engine::Testing::EngineTest {
protected:
    // A part drawn with one material, with a trigger box, the slicer and the listener, under a parent.
    GameObject* MakePart(const Recipe& recipe, bool withListener) {
        // The offset makes local and world positions differ, so a plane built from local
        // coordinates without TransformPoint would miss its intended height.
        GameObject* parent = Make("Model");
        parent->transform()->SetPosition({1, 0.5F, -2});
        GameObject* part = Make(std::string(recipe.name) + "_Base", parent);
        part->AddComponent<MeshFilter>()->SetSharedMesh(
            Engine::Testing::Generated(recipe.generator, nlohmann::json::parse(recipe.parameters)));
        part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({body});
        part->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        part->AddComponent<GrindableSlicer>()->SetCapMaterial(cap);
        // The split test goes without the listener because it measures both pieces, and the
        // listener would mark the positive one for removal.
        if (withListener) {
            part->AddComponent<DestroyPositiveCutPart>();
        }
        return part;
    }

    // Measured in the mesh's own space. The volumes of two pieces can be added because nothing
    // here scales the part or its parent.
    static float Volume(const Engine::Ref<GameObject>& piece) {
        return Engine::MeshVolume::Calculate(*piece->GetComponent<MeshFilter>()->sharedMesh());
    }
    static bool Closed(const Engine::Ref<GameObject>& piece) {
        return Engine::Testing::IsClosed(piece->GetComponent<MeshFilter>()->sharedMesh()->GetMeshData());
    }

    std::shared_ptr<Engine::Material> body = std::make_shared<Engine::Material>("Standard", "Body");
    std::shared_ptr<Engine::Material> cap = std::make_shared<Engine::Material>("Standard", "Cap");
};

TEST_F(GrindableSplitTest, TheLimitSplitDividesEachRecipeIntoTwoClosedPartsWhoseVolumesAddUp) {
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        for (const float ratio : {0.25F, 0.5F, 0.8F}) {
            SCOPED_TRACE(ratio);
            GameObject* copy = MakePart(recipe, false);
            // Volume and bounds have to be taken before the split: the copy itself becomes the
            // negative piece, so its filter then holds only the lower part.
            const auto mesh = copy->GetComponent<MeshFilter>()->sharedMesh();
            const float whole = Engine::MeshVolume::Calculate(*mesh);
            const Engine::Bounds bounds = mesh->bounds();
            Engine::SliceResult kept;
            // The callback must have run by the time Split returns, since the result is examined
            // straight away with no frame in between.
            SplitHelper::Split(*copy->GetComponent<GrindableSlicer>(), ratio,
                               [&](const Engine::SliceResult& result) { kept = result; });
            ASSERT_TRUE(kept.cut);
            EXPECT_EQ(kept.negative.Get(), copy);
            // The tolerance is absolute for volumes up to 1 and relative above that, which leaves
            // room for rounding in the float sums.
            EXPECT_NEAR(Volume(kept.negative) + Volume(kept.positive), whole, 1e-4F * std::max(1.0F, whole));
            EXPECT_TRUE(Closed(kept.negative));
            EXPECT_TRUE(Closed(kept.positive));
            // The plane lies ratio of the height down from the top: the positive piece above it, the rest below.
            const float planeY = bounds.max().y - ratio * bounds.size().y;
            const auto& above = kept.positive->GetComponent<MeshFilter>()->sharedMesh()->bounds();
            const auto& below = kept.negative->GetComponent<MeshFilter>()->sharedMesh()->bounds();
            EXPECT_NEAR(above.min().y, planeY, 1e-4F);
            EXPECT_NEAR(below.max().y, planeY, 1e-4F);
            ASSERT_FALSE(kept.meshes.empty());
            // The cut must also report its outline on the negative side, as closed pieces alone
            // would not show that the loops were handed out.
            EXPECT_FALSE(kept.meshes[0].negativeLoops.empty());
        }
    }
}

TEST_F(GrindableSplitTest, APartIsCutAtMostOncePerSliceId) {
    GameObject* part = MakePart(recipes[0], false);
    auto* slicer = part->GetComponent<GrindableSlicer>();
    // The parent stands at y 0.5, so local -0.5 becomes world 0. The bat reaches from local -2 to
    // 0, and the piece kept after this cut ends at -0.5.
    const Engine::Plane plane(Vector3::up, part->transform()->TransformPoint({0, -0.5F, 0}));
    int cuts = 0;
    int calls = 0;
    const auto count = [&](const Engine::SliceResult& result) {
        ++calls;
        cuts += result.cut ? 1 : 0;
    };
    slicer->Slice(plane, 7, count);
    // Taken after the first cut as the reference that the refused slices must leave unchanged.
    const float after = Engine::MeshVolume::Calculate(*part->GetComponent<MeshFilter>()->sharedMesh());
    // Local -1.0 still crosses the remaining piece, which spans -2 to -0.5. A refusal can
    // therefore only come from the repeated id, not from a plane that misses the mesh.
    const Engine::Plane lower(Vector3::up, part->transform()->TransformPoint({0, -1.0F, 0}));
    slicer->Slice(lower, 7, count);   // the same id: reported as nothing cut
    slicer->Slice(lower, 7, nullptr); // the same id without a callback: nothing at all
    // The first slice and the refused one with a callback each report once, and the call without a
    // callback adds nothing.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(Engine::MeshVolume::Calculate(*part->GetComponent<MeshFilter>()->sharedMesh()), after);
    // The plane is the one refused above, so the id alone makes the difference.
    slicer->Slice(lower, 8, count); // a new id cuts again
    EXPECT_EQ(cuts, 2);
    EXPECT_EQ(slicer->SliceId(), 8);
}

TEST_F(GrindableSplitTest, TheListenerRemovesThePositivePieceAtTheEndOfTheFrame) {
    GameObject* part = MakePart(recipes[0], true);
    Engine::SliceResult kept;
    // With the normal pointing up, the positive piece is the top 0.3 of the bat and the negative
    // piece is the 1.7 below it.
    part->GetComponent<GrindableSlicer>()->Slice(
        Engine::Plane(Vector3::up, part->transform()->TransformPoint({0, -0.3F, 0})), 1,
        [&](const Engine::SliceResult& result) { kept = result; });
    ASSERT_TRUE(kept.cut);
    // The positive piece carries the slicer and the listener, so later slices of it go the same way.
    ASSERT_TRUE(kept.positive);
    // This has to be checked before the frame runs, because the piece can no longer be queried
    // once it is destroyed.
    EXPECT_NE(kept.positive->GetComponent<DestroyPositiveCutPart>(), nullptr);
    Frame();
    // A reference to a destroyed object tests false, so the removal is visible through the result
    // kept from the callback. The negative piece has the listener too and must survive.
    EXPECT_FALSE(kept.positive);
    EXPECT_TRUE(kept.negative);
}

} // namespace
} // namespace Brindle::Grinding
