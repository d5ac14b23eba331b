/*
 * Breaks box meshes into pieces, first as bare mesh data and then through components on scene
 * objects. The volumes of the pieces are added up and compared with the whole, which shows lost or
 * doubled material without fixing the shape of the cuts. The component tests contrast cutting on
 * the call to Fracture with cutting when the component is added, where the call merely shows the
 * waiting pieces. Both also check what happens to the original object.
 */
#include "MeshFixture.h"

#include "engine/mesh/FractureGeometry.h"
#include "engine/mesh/MeshFracturer.h"
#include "engine/mesh/PreFracturedGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/Errors.h"
#include "tests/engine/core/EngineFixture.h"

namespace Engine::Testing {
namespace {

TEST(MeshFracturerTest, PiecesAreClosedAddUpToTheWholeAndRepeatWithTheSeed) {
    const auto box = Generated("box", {{"size", {2, 1, 1}}});
    std::vector<MeshData> pieces;
    MeshFracturer::Fracture(*box, 6, 7, -1, pieces);
    ASSERT_EQ(pieces.size(), 6U);
    double total = 0.0;
    for (const MeshData& piece : pieces) {
        EXPECT_TRUE(IsClosed(piece));
        const double volume = SignedVolume(piece);
        EXPECT_GT(volume, 0.0);
        total += volume;
    }
    // The box measures 2 * 1 * 1. A gap between pieces would lower the sum and an overlap would
    // raise it.
    EXPECT_NEAR(total, 2.0, 1e-3);
    std::vector<MeshData> again;
    MeshFracturer::Fracture(*box, 6, 7, -1, again);
    ASSERT_EQ(again.size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Compared without tolerance: the same arguments must give the same vertices, bit for bit
        // or at least equal as floats.
        EXPECT_EQ(again[i].vertices, pieces[i].vertices);
    }
    // A mesh that cannot be cut stays one piece, and the work stops.
    Mesh empty("Empty");
    // The output still holds six pieces from the run above, so a size of 1 also shows that old
    // contents are replaced and not added to.
    MeshFracturer::Fracture(empty, 6, 7, -1, again);
    EXPECT_EQ(again.size(), 1U);
}

class FractureGeometryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = Make("Target");
        model = Make("Model", parent);
        // An offset from the parent, so that a pieces root left at the origin would be noticed.
        model->transform()->SetLocalPosition({0, 2, 5});
        model->AddComponent<MeshFilter>()->SetSharedMesh(Generated("box"));
        model->AddComponent<MeshRenderer>()->SetSharedMaterials({body});
        model->AddComponent<BoxCollider>();
    }

    // One material for the surface and one for the cuts. The model itself is given only the first,
    // so a second slot on a piece must come from fracturing.
    std::shared_ptr<Material> body = std::make_shared<Material>("Standard", "Body");
    std::shared_ptr<Material> inside = std::make_shared<Material>("Standard", "Inside");
    GameObject* parent = nullptr;
    GameObject* model = nullptr;
};

TEST_F(FractureGeometryTest, OnDemandFractureReplacesTheMeshWithPiecesUnderOneRootOnce) {
    auto* geometry = model->AddComponent<FractureGeometry>();
    geometry->SetPieceCount(5);
    geometry->SetInsideMaterial(inside);
    // Adding this component cuts nothing yet; the root exists only after Fracture.
    EXPECT_EQ(geometry->piecesRoot(), nullptr);
    const std::optional<FractureResult> result = geometry->Fracture();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isComplete);
    GameObject* root = result->piecesRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Model_Pieces");
    // The root becomes a sibling of the model with the same local position, so the pieces do not
    // depend on the model staying visible or active.
    EXPECT_EQ(root->transform()->parent(), parent->transform());
    EXPECT_EQ(root->transform()->localPosition(), Vector3(0, 2, 5));
    EXPECT_EQ(result->bounds.size(), Vector3::one);
    ASSERT_EQ(root->transform()->childCount(), 5);
    double volume = 0.0;
    for (int i = 0; i < 5; ++i) {
        GameObject* piece = root->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(piece->name(), "Model_Piece_" + std::to_string(i));
        EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(piece->GetComponent<MeshCollider>(), nullptr);
        EXPECT_TRUE(piece->GetComponent<MeshCollider>()->convex());
        const auto& materials = piece->GetComponent<MeshRenderer>()->sharedMaterials();
        // Slot 0 is left to the original surface and slot 1 to the faces made by cutting, in the
        // order of the sub-meshes.
        ASSERT_EQ(materials.size(), 2U);
        EXPECT_EQ(materials[1], inside);
        const Mesh& mesh = *piece->GetComponent<MeshFilter>()->sharedMesh();
        // Each piece stands at its centre.
        EXPECT_LT(mesh.bounds().center.magnitude(), 1e-5F);
        // Since each mesh is centred on its own origin, the piece's local position carries its
        // place in the whole. The bounds are therefore compared in the root's space, not in world
        // space.
        EXPECT_TRUE(result->bounds.Contains(piece->transform()->localPosition()));
        volume += MeshVolume::Calculate(mesh);
    }
    EXPECT_NEAR(volume, 1.0, 1e-3);
    // The original is switched off and not destroyed: its components can still be fetched, but it
    // neither draws nor collides over the pieces.
    EXPECT_FALSE(model->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(model->GetComponent<BoxCollider>()->enabled());
    // Hit again: the same pieces.
    const std::optional<FractureResult> again = geometry->Fracture();
    ASSERT_TRUE(again.has_value());
    // The second call returns the existing root, so repeated hits do not pile up further sets of
    // pieces.
    EXPECT_EQ(again->piecesRoot.Get(), root);
    EXPECT_EQ(root->transform()->childCount(), 5);
}

TEST_F(FractureGeometryTest, PreFracturedPiecesWaitInactiveAndBodiesAreOptional) {
    // The pieces are made while the component is being added, so the mesh must already be in
    // place, as SetUp arranges.
    auto* geometry = model->AddComponent<PreFracturedGeometry>();
    ASSERT_NE(geometry->piecesRoot(), nullptr);
    EXPECT_FALSE(geometry->piecesRoot()->activeSelf());
    EXPECT_TRUE(model->GetComponent<MeshRenderer>()->enabled());
    // This object has no parent, renderer or collider, so fracturing must manage with a mesh
    // alone.
    GameObject* other = Make("Plain");
    other->AddComponent<MeshFilter>()->SetSharedMesh(Generated("box"));
    auto* plain = other->AddComponent<FractureGeometry>();
    // Set before Fracture, because the bodies are added when the pieces are made.
    plain->SetWithBodies(false);
    const auto result = plain->Fracture();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->piecesRoot->transform()->GetChild(0)->GetComponent<Rigidbody>(), nullptr);
    const auto shown = geometry->Fracture();
    ASSERT_TRUE(shown.has_value());
    // Fracture hands out the root made earlier and activates it, with no second cut.
    EXPECT_EQ(shown->piecesRoot.Get(), geometry->piecesRoot());
    EXPECT_TRUE(geometry->piecesRoot()->activeSelf());
    // Nothing to break without a mesh.
    EXPECT_FALSE(Make("Empty")->AddComponent<FractureGeometry>()->Fracture().has_value());
    // A count of 1 would break nothing, so it is refused with an error and not quietly raised.
    EXPECT_THROW(plain->SetPieceCount(1), Runtime::ArgumentOutOfRangeError);
}

} // namespace
} // namespace Engine::Testing
