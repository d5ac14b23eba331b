#pragma once
// SliceResult and SliceData: what a slice reports to its callback, and what a sliceable gives the slice before it
// cuts (Sliceable.h).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Plane.h"
#include "engine/mesh/ColliderCutter.h"
#include "engine/mesh/PlaneSplitter.h"

#include <any>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class MeshFilter;

// One cut mesh: the outlines of each part's cap, in the part's local space, largest first (PlaneSplitter.h).
struct SlicedMesh {
    Ref<MeshFilter> negative;
    Ref<MeshFilter> positive;
    std::vector<CutLoop> negativeLoops;
    std::vector<CutLoop> positiveLoops;
};

struct SliceResult {
    // Whether anything was cut; when not, nothing changed and the rest is empty.
    bool cut = false;
    // The sliced object itself, and the new object beside it.
    Ref<GameObject> negative;
    Ref<GameObject> positive;
    // One entry per cut mesh, in the order of the object's mesh filters.
    std::vector<SlicedMesh> meshes;
};

struct SliceData {
    // The plane in world space.
    Plane plane;
    // Whatever a sliceable wants to carry through its slice (none by default).
    std::any extra;
    // Cuts the collision shapes with the mesh; none leaves them as they are.
    std::shared_ptr<ColliderCutter> cutter;
};

} // namespace Engine
