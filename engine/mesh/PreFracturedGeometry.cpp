/*
 * Calls the inherited MakePieces() on waking, moving that cost ahead of Fracture().
 */
#include "engine/mesh/PreFracturedGeometry.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(PreFracturedGeometry);

void PreFracturedGeometry::Awake() {
    MakePieces();
}

} // namespace Engine
