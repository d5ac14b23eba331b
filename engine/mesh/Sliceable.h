#pragma once
// Sliceable: the base of components that let their object be sliced by a plane: every mesh of the object is cut
// in two, the faces the cut exposes are capped, the collision shapes are cut with it, and listeners are told.
//
// Slice(plane, callback), all before it returns:
//   1. GetSliceData(plane) (a hook; by default the plane and a ColliderCutter over the object's shapes and those
//      of its active descendants).
//   2. Each MeshFilter of the object with a mesh is split by the plane (in the object's space; PlaneSplitter.h). A
//      plane that misses every mesh ends the slice here: the callback gets a result that reports nothing cut, and
//      nothing has changed.
//   3. The negative piece is the sliced object itself: each filter gets its negative part. The mesh is changed in
//      place only when nothing but the filter holds it; otherwise the filter gets a new mesh, so a mesh that
//      something else shares is never changed. The caps go into the renderer's cap sub-mesh: the last one when the
//      renderer's last material is the cap material, otherwise a new last sub-mesh whose material, the cap
//      material, is added to the renderer's list; repeated slices therefore reuse one cap sub-mesh.
//   4. The positive piece is a new object under the same parent, with the sliced object's name, layer, tag, local
//      pose and active flag, carrying copies of the object's components in their order (every component whose
//      type is registered for cloning, ComponentRegistry.h, but the colliders: the sliceable, the listeners, the
//      mesh filter and renderer with the same materials, ...), its filters holding the positive parts. It is built
//      inactive and activated last, so its behaviours wake as the copies of an Instantiate do. Children are not
//      copied.
//   5. The cutter cuts the shapes (ColliderCutter.h): negative parts in place, positive parts onto the new object.
//   6. Every ISliceListener on the sliced object, in component order, is told (sliced, negative, positive).
//   7. OnAfterSlice(result) (a hook), then the callback with the result.
// A callback or listener may destroy the slicer, its object or the pieces; the slice touches nothing after the
// callback. Content fields: "capMaterial" (a material asset).
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/mesh/SliceResult.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <memory>

namespace Engine {

class Sliceable : public Behaviour {
public:
    BRINDLE_OBJECT(Sliceable)

    using Callback = std::function<void(const SliceResult& result)>;

    const std::shared_ptr<Material>& capMaterial() const noexcept { return capMaterial_; }
    void SetCapMaterial(std::shared_ptr<Material> material) { capMaterial_ = std::move(material); }

    // Slices the object (see the header); the callback may be empty.
    void Slice(const Plane& worldPlane, const Callback& callback);

protected:
    Sliceable() = default;

    // Step 1: the plane, extra data and the collider cutter for this slice.
    virtual SliceData GetSliceData(const Plane& worldPlane);
    // Step 7, before the callback.
    virtual void OnAfterSlice(const SliceResult& /*result*/) {}

private:
    std::shared_ptr<Material> capMaterial_;

    BRINDLE_FIELDS(Sliceable, ::Runtime::Detail::MakeField<BrindleSelf>("capMaterial", &BrindleSelf::capMaterial_,
                                                                        Private, SerializedPrivate))
};
BRINDLE_TYPE(Sliceable, "Engine", "Sliceable", Abstract);

} // namespace Engine
