#pragma once
// FractureResult: what a fracture gives (FractureGeometry.h): whether it is complete, the pieces root, whose
// children are the pieces in a fixed order, and the bounds of the whole mesh in the pieces root's local space.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"

namespace Engine {

class GameObject;

struct FractureResult {
    // Fractures finish before they return: always true, kept for callers that wait for it.
    bool isComplete = true;
    Ref<GameObject> piecesRoot;
    Bounds bounds;
};

} // namespace Engine
