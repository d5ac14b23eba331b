/*
 * Holds a box's centre and size, taken from the object's mesh at construction when there is one,
 * and reports later changes through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(BoxCollider);

BoxCollider::BoxCollider() {
    if (const auto* filter = gameObject()->GetComponent<MeshFilter>(); filter != nullptr && filter->sharedMesh()) {
        const Bounds& bounds = filter->sharedMesh()->bounds();
        center_ = bounds.center;
        size_ = bounds.size();
    }
}

void BoxCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    // The sign is dropped per component, so (-2, 1, 3) becomes (2, 1, 3).
    size_ = {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
    ShapeChanged();
}

} // namespace Engine
