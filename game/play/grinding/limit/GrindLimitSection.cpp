/*
 * Turns the vertices of a cap into a ring of points around the section origin's vertical axis and
 * answers distance queries on it. The constructor sorts the ring once, and both the lookup by
 * angle and the walk over the edges rely on that order. The points stay in the origin's local
 * space, so the lookup touches no scene node; the walk needs the origin again to return to world
 * space.
 */
#include "game/play/grinding/limit/GrindLimitSection.h"

#include "runtime/Errors.h"

#include <algorithm>

namespace Brindle::Grinding::Limit {

using Engine::Vector3;

GrindLimitSection::GrindLimitSection(Engine::Transform& sectionOrigin, Engine::Transform& meshOrigin,
                                     const std::vector<Vector3>& capVertices)
    : sectionOrigin(&sectionOrigin) {
    sortedSectionVertices.reserve(capVertices.size());
    for (const Vector3& vertex : capVertices) {
        sortedSectionVertices.push_back(sectionOrigin.InverseTransformPoint(meshOrigin.TransformPoint(vertex)));
    }
    // A stable sort keeps points at one angle in the order of capVertices, which settles which of
    // them is the later one in GetExtent.
    std::stable_sort(sortedSectionVertices.begin(), sortedSectionVertices.end(), CompareVertices);
}

float GrindLimitSection::GetSectionAngle(const Vector3& vertexSectionLocal) {
    const Vector3 projected(vertexSectionLocal.x, 0.0F, vertexSectionLocal.z);
    if (projected.x == 0.0F && projected.z == 0.0F) {
        return 0.0F;
    }
    const float signedAngle = Vector3::SignedAngle(Vector3::right, projected, Vector3::down);
    // The signed angle lies in -180 .. 180, so its positive half is mirrored into 180 .. 360: +z
    // measures 90 and gives 270, -z measures -90 and gives 90.
    return signedAngle > 0.0F ? 360.0F - signedAngle : -signedAngle;
}

bool GrindLimitSection::CompareVertices(const Vector3& a, const Vector3& b) {
    return GetSectionAngle(a) < GetSectionAngle(b);
}

float GrindLimitSection::GetExtent(const Vector3& vertexSectionLocal) {
    return Vector3(vertexSectionLocal.x, 0.0F, vertexSectionLocal.z).magnitude();
}

float GrindLimitSection::GetExtent(float ccwAngleDeg) const {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(ccwAngleDeg >= 0.0F && ccwAngleDeg < 360.0F)) {
        throw Runtime::ArgumentOutOfRangeError("ccwAngleDeg");
    }
    if (sortedSectionVertices.empty()) {
        return 0.0F;
    }
    const std::size_t count = sortedSectionVertices.size();
    std::size_t k = 0;
    while (k < count && GetSectionAngle(sortedSectionVertices[k]) < ccwAngleDeg) {
        ++k;
    }
    Vector3 previous;
    Vector3 next;
    float previousAngle = 0.0F;
    float nextAngle = 0.0F;
    if (k < count) {
        next = sortedSectionVertices[k];
        nextAngle = GetSectionAngle(next);
        previous = sortedSectionVertices[k == 0 ? count - 1 : k - 1];
        previousAngle = GetSectionAngle(previous);
        // Before the first point the outline wraps: with points at 10 and 350, a query of 5 takes
        // 350 as -10, so the span is 20 and t is 0.75.
        if (previousAngle > nextAngle) {
            previousAngle -= 360.0F;
        }
    } else {
        previous = sortedSectionVertices[count - 1];
        previousAngle = GetSectionAngle(previous);
        next = sortedSectionVertices[0];
        nextAngle = GetSectionAngle(next) + 360.0F;
    }
    // Points at one angle (a single point, or two on one ray) have no span to interpolate over: the later one holds.
    const float span = nextAngle - previousAngle;
    const float t = span > 0.0F ? std::clamp((ccwAngleDeg - previousAngle) / span, 0.0F, 1.0F) : 1.0F;
    // The points are blended, not their distances, so the result follows the straight edge: (1, 0,
    // 0) and (0, 0, -1) at 45 degrees give about 0.707.
    return GetExtent(Vector3::LerpUnclamped(previous, next, t));
}

void GrindLimitSection::ForEachEdgePlane(const Vector3& planePoint,
                                         const std::function<void(const Engine::Plane& plane)>& edgeAction) const {
    Engine::Transform* origin = sectionOrigin.Get();
    if (origin == nullptr || !edgeAction) {
        return;
    }
    // The sum i + 1 is compared because size() - 1 would wrap around on an empty outline.
    for (std::size_t i = 0; i + 1 < sortedSectionVertices.size(); ++i) {
        const Vector3 first = origin->TransformPoint(sortedSectionVertices[i]);
        const Vector3 second = origin->TransformPoint(sortedSectionVertices[i + 1]);
        edgeAction(Engine::Plane(Vector3::Cross(first - planePoint, second - planePoint), planePoint));
    }
}

} // namespace Brindle::Grinding::Limit
