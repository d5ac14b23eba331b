#pragma once
// BoxCollider: a box in its object's local space, by centre and size (scaled with the object).
//
// Added at run time to an object whose MeshFilter has a mesh, the box takes that mesh's bounds (centre and size);
// otherwise it is the unit box at the origin.
//
// Content fields: "center", "size" (3D vectors), and the Collider's.
//
// Thread: the main thread only.

#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    BRINDLE_OBJECT(BoxCollider)

    BoxCollider();

    const Vector3& center() const noexcept { return center_; }
    void SetCenter(const Vector3& value);
    const Vector3& size() const noexcept { return size_; }
    // Negative components are taken as their absolute values.
    void SetSize(const Vector3& value);

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;

    BRINDLE_DERIVED_FIELDS(BoxCollider, Collider,
                           ::Runtime::Detail::MakeField<BrindleSelf>("center", &BrindleSelf::center_, Private,
                                                                     SerializedPrivate),
                           ::Runtime::Detail::MakeField<BrindleSelf>("size", &BrindleSelf::size_, Private,
                                                                     SerializedPrivate))
};
BRINDLE_TYPE(BoxCollider, "Engine", "BoxCollider", Bases<Collider>);

} // namespace Engine
