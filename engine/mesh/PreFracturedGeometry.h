#pragma once
// PreFracturedGeometry: fracture geometry whose pieces are made when it wakes and wait, inactive, under their root
// (piecesRoot(), the generated pieces object) until Fracture() shows them (FractureGeometry.h has the pieces and the
// result); so the fracture of a big target (the boss) costs nothing at the moment of the hit.
//
// Thread: the main thread only.

#include "engine/mesh/FractureGeometry.h"

namespace Engine {

class PreFracturedGeometry final : public FractureGeometry {
public:
    BRINDLE_OBJECT(PreFracturedGeometry)

    PreFracturedGeometry() = default;

protected:
    void Awake() override;

private:
    BRINDLE_DERIVED_FIELDS(PreFracturedGeometry, FractureGeometry)
};
BRINDLE_TYPE(PreFracturedGeometry, "Engine", "PreFracturedGeometry", Bases<FractureGeometry>);

} // namespace Engine
