#include "engine/physics/BoxCollider.h"

#include "engine/assets/ComponentRegistry.h"

#include <cmath>

namespace Engine {

BRINDLE_COMPONENT(BoxCollider);

BoxCollider::BoxCollider() = default;

void BoxCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    size_ = {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
    ShapeChanged();
}

} // namespace Engine
