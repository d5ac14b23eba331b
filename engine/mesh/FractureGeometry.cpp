/*
 * Breaking is split into two steps: MakePieces builds everything under an inactive root, and Show
 * swaps that root in for the original. They share piecesRoot_ and bounds_, so Show must only run
 * after MakePieces has returned true. Fracture runs both in that order.
 */
#include "engine/mesh/FractureGeometry.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFracturer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/Errors.h"

#include <string>

namespace Engine {

BRINDLE_COMPONENT(FractureGeometry);

void FractureGeometry::SetPieceCount(int value) {
    if (value < 2) {
        throw Runtime::ArgumentOutOfRangeError("value", "A fracture makes at least 2 pieces.");
    }
    pieceCount_ = value;
}

bool FractureGeometry::MakePieces() {
    // While a root exists nothing is rebuilt, so later changes to the count, seed or materials do
    // not reach the pieces.
    if (piecesRoot_) {
        return true;
    }
    GameObject& object = *gameObject();
    const auto* filter = object.GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) {
        return false;
    }
    const Mesh& mesh = *filter->sharedMesh();
    std::vector<std::shared_ptr<Material>> materials;
    if (const auto* renderer = object.GetComponent<Renderer>()) {
        materials = renderer->sharedMaterials();
    }
    // The inside material must land at index subMeshCount, the cap sub-mesh passed to Fracture
    // below. For 2 sub-meshes and 3 materials the list is cut to 2 and the inside material becomes
    // slot 2; a short list is padded with nulls.
    materials.resize(static_cast<std::size_t>(mesh.subMeshCount()));
    materials.push_back(insideMaterial_);

    std::vector<MeshData> pieces;
    // Clamped again because the serialized field can be filled without passing through
    // SetPieceCount.
    MeshFracturer::Fracture(mesh, std::max(pieceCount_, 2), seed_, mesh.subMeshCount(), pieces);

    GameObject* root = GameObject::Create(object.name() + "_Pieces");
    // Switched off before any child is added, so the pieces stay out of the scene until Show.
    root->SetActive(false);
    root->SetLayer(object.layer());
    Transform& from = *object.transform();
    root->transform()->SetParent(from.parent(), false);
    // Copying the local pose under the same parent makes the root's space equal the mesh's space,
    // so piece centres and bounds_ can be used there unconverted.
    root->transform()->SetLocalPosition(from.localPosition());
    root->transform()->SetLocalRotation(from.localRotation());
    root->transform()->SetLocalScale(from.localScale());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        MeshData& data = pieces[i];
        auto pieceMesh = std::make_shared<Mesh>(mesh.name() + " Piece " + std::to_string(i));
        pieceMesh->SwapMeshData(data);
        // The piece stands at its centre, its mesh around its own origin.
        const Vector3 centre = pieceMesh->bounds().center;
        // The two shifts cancel out: with the centre at x = 4, a vertex at 5 becomes 1 on a piece
        // standing at 4.
        MeshData moved = pieceMesh->GetMeshData();
        for (Vector3& vertex : moved.vertices) {
            vertex -= centre;
        }
        pieceMesh->SwapMeshData(moved);
        GameObject* piece = GameObject::Create(object.name() + "_Piece_" + std::to_string(i));
        piece->SetLayer(object.layer());
        piece->transform()->SetParent(root->transform(), false);
        piece->transform()->SetLocalPosition(centre);
        piece->AddComponent<MeshFilter>()->SetSharedMesh(pieceMesh);
        piece->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
        auto* collider = piece->AddComponent<MeshCollider>();
        collider->SetSharedMesh(pieceMesh);
        collider->SetConvex(true);
        if (withBodies_) {
            // The mass is given to each piece, not shared out among them; zero or less falls back
            // to 1.
            piece->AddComponent<Rigidbody>()->SetMass(pieceMass_ > 0.0F ? pieceMass_ : 1.0F);
        }
    }
    piecesRoot_ = root;
    bounds_ = mesh.bounds();
    return true;
}

FractureResult FractureGeometry::Show() {
    GameObject& object = *gameObject();
    for (Renderer* renderer : object.GetComponents<Renderer>()) {
        renderer->SetEnabled(false);
    }
    for (Collider* collider : object.GetComponents<Collider>()) {
        collider->SetEnabled(false);
    }
    GameObject* root = piecesRoot_.Get();
    root->SetActive(true);
    FractureResult result;
    result.piecesRoot = root;
    result.bounds = bounds_;
    return result;
}

std::optional<FractureResult> FractureGeometry::Fracture() {
    if (!MakePieces()) {
        return std::nullopt;
    }
    return Show();
}

} // namespace Engine
