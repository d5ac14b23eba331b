#pragma once
// FractureGeometry: breaks its object's mesh into pieces with rigid bodies, on demand (MeshFracturer.h).
//
// Fracture(), the first time: the object's MeshFilter mesh is cut into pieceCount pieces (seeded: the same every
// run), and a pieces root is made beside the object (same parent, local pose and layer, named "<name>_Pieces");
// its children are the pieces "<name>_Piece_<i>" in the order they were made. Each piece draws with the object's
// renderer's materials plus insideMaterial on its cut faces, stands at its own centre (its mesh moved to match, so
// an explosion pushes each piece away from the centre), and has a convex MeshCollider and, when withBodies, a
// Rigidbody of pieceMass. The object's own renderers and colliders are switched off: the pieces replace it. The
// result carries the pieces root and the bounds of the whole mesh in the root's space; it is complete when
// Fracture returns.
//
// Fracture() again returns the same pieces (as the physics left them) and makes no new ones, so a target that is
// hit several times breaks once and goes on cracking its pieces. Without a mesh there is nothing to fracture: no
// result.
//
// Content fields: "pieceCount" (8, at least 2), "seed" (1), "insideMaterial", "withBodies" (true), "pieceMass"
// (1).
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/mesh/FractureResult.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <optional>

namespace Engine {

class FractureGeometry : public Behaviour {
public:
    BRINDLE_OBJECT(FractureGeometry)

    FractureGeometry() = default;

    int pieceCount() const noexcept { return pieceCount_; }
    // 2 or more, else Runtime::ArgumentOutOfRangeError ("value").
    void SetPieceCount(int value);
    int seed() const noexcept { return seed_; }
    void SetSeed(int value) noexcept { seed_ = value; }
    const std::shared_ptr<Material>& insideMaterial() const noexcept { return insideMaterial_; }
    void SetInsideMaterial(std::shared_ptr<Material> material) { insideMaterial_ = std::move(material); }
    bool withBodies() const noexcept { return withBodies_; }
    void SetWithBodies(bool value) noexcept { withBodies_ = value; }
    float pieceMass() const noexcept { return pieceMass_; }
    void SetPieceMass(float value) noexcept { pieceMass_ = value; }

    virtual std::optional<FractureResult> Fracture();
    // The pieces root once made (for pre-fractured geometry: from its waking on), else nullptr.
    GameObject* piecesRoot() const noexcept { return piecesRoot_.Get(); }

protected:
    // Makes the pieces under a new, inactive root; false without a mesh.
    bool MakePieces();
    // Activates the pieces and switches the object's own renderers and colliders off.
    FractureResult Show();

private:
    int pieceCount_ = 8;
    int seed_ = 1;
    std::shared_ptr<Material> insideMaterial_;
    bool withBodies_ = true;
    float pieceMass_ = 1.0F;
    Ref<GameObject> piecesRoot_;
    Bounds bounds_;

    BRINDLE_FIELDS(
        FractureGeometry,
        ::Runtime::Detail::MakeField<BrindleSelf>("pieceCount", &BrindleSelf::pieceCount_, Private, SerializedPrivate),
        ::Runtime::Detail::MakeField<BrindleSelf>("seed", &BrindleSelf::seed_, Private, SerializedPrivate),
        ::Runtime::Detail::MakeField<BrindleSelf>("insideMaterial", &BrindleSelf::insideMaterial_, Private,
                                                  SerializedPrivate),
        ::Runtime::Detail::MakeField<BrindleSelf>("withBodies", &BrindleSelf::withBodies_, Private, SerializedPrivate),
        ::Runtime::Detail::MakeField<BrindleSelf>("pieceMass", &BrindleSelf::pieceMass_, Private, SerializedPrivate))
};
BRINDLE_TYPE(FractureGeometry, "Engine", "FractureGeometry");

} // namespace Engine
