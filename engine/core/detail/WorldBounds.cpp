#include "engine/core/detail/WorldBounds.h"

#include <cmath>

namespace Engine::Detail {

Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local) {
    // The centre moves as a point; each axis of the box adds the absolute value of its turned extent (the
    // classic form of enclosing the eight corners without visiting them).
    const Vector3 center = localToWorld.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        float sum = 0.0F;
        for (int column = 0; column < 3; ++column) {
            const float e = column == 0 ? local.extents.x : (column == 1 ? local.extents.y : local.extents.z);
            sum += std::fabs(localToWorld(row, column)) * e;
        }
        (row == 0 ? extents.x : (row == 1 ? extents.y : extents.z)) = sum;
    }
    Bounds world;
    world.center = center;
    world.extents = extents;
    return world;
}

} // namespace Engine::Detail
