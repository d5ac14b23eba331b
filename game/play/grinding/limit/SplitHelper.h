#pragma once
// SplitHelper: the split of a grindable's mesh at its limit height. Split(sliceable, splitHeightRatio, callback)
// cuts the sliceable's object by the plane across its up axis through the point that lies splitHeightRatio of the
// way from the top corner of its mesh's bounds to the bottom corner (0 the top, 1 the bottom): the positive piece
// (above) is the part to cut, the negative piece (the sliced object itself, below) the part to save. The slice and
// the callback have run when Split returns. An object without a mesh cuts nothing, and the callback hears so.
//
// CreateGrindableSplit(meshObject, splitHeightRatio, callback) splits an invisible copy instead: "Splitted_copy_"
// and the object's name, with no parent, at the object's world pose, drawn and capped with the skip-render
// material, sharing the object's mesh. It has no collision shape: it only measures, and the physics would
// otherwise build and sweep both pieces' triangles in the frame after each grindable's set-up. When the split
// cuts, the pieces lose their slicers at once (the callback must destroy them); when it cuts nothing, the copy is
// destroyed at the end of the frame and the callback hears a result that reports nothing cut, with no pieces.
//
// Thread: the main thread only.

#include "engine/mesh/Sliceable.h"

namespace Brindle::Grinding::Limit {

class SplitHelper final {
public:
    SplitHelper() = delete;

    static void Split(Engine::Sliceable& sliceableBase, float splitHeightRatio,
                      const Engine::Sliceable::Callback& callback);
    static void CreateGrindableSplit(Engine::GameObject& meshObject, float splitHeightRatio,
                                     const Engine::Sliceable::Callback& callback);
    // The split plane in world space (see the header).
    static Engine::Plane SplitPlane(const Engine::Transform& meshObject, const Engine::Bounds& meshBounds,
                                    float splitHeightRatio);
};

} // namespace Brindle::Grinding::Limit
