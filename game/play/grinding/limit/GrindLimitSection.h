#pragma once
// GrindLimitSection: the cross-section of a grindable at its limit height, as an outline of points in the grindable
// root's space sorted by section angle (ascending). The steering hint reads GetExtent every frame.
//
// Section angle (GetSectionAngle): the point projected onto the root's horizontal plane, measured from +x about
// the down axis, in [0, 360): +x 0, -z 90, -x 180, +z 270; a point on the vertical axis measures 0.
//
// GetExtent(ccwAngleDeg): the horizontal distance from the root's vertical axis to the outline at that angle,
// interpolated between the two outline points around it (the outline wraps from its last point to its first).
// An angle outside [0, 360) fails with Runtime::ArgumentOutOfRangeError naming "ccwAngleDeg"; callers that turn
// angles bring them into range with Engine::Mathf::Repeat(angle, 360), which never answers 360 itself. An empty
// outline has no extent and answers 0; two neighbouring points at the same angle give the later one's extent
// instead of dividing by their zero difference.
//
// Thread: the main thread only (the constructor and ForEachEdgePlane read scene nodes).

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector3.h"

#include <functional>
#include <vector>

namespace Brindle::Grinding::Limit {

class GrindLimitSection {
public:
    // Takes each cap vertex from meshOrigin's local space into sectionOrigin's space and sorts them by angle.
    GrindLimitSection(Engine::Transform& sectionOrigin, Engine::Transform& meshOrigin,
                      const std::vector<Engine::Vector3>& capVertices);

    float GetExtent(float ccwAngleDeg) const;
    // The length of the point with its y set to 0.
    static float GetExtent(const Engine::Vector3& vertexSectionLocal);
    static float GetSectionAngle(const Engine::Vector3& vertexSectionLocal);
    // Whether a's section angle is below b's.
    static bool CompareVertices(const Engine::Vector3& a, const Engine::Vector3& b);

    // For each pair of neighbouring outline points (no pair closes the outline), in world space: the plane through
    // planePoint whose normal is (first - planePoint) x (second - planePoint).
    void ForEachEdgePlane(const Engine::Vector3& planePoint,
                          const std::function<void(const Engine::Plane& plane)>& edgeAction) const;

    const std::vector<Engine::Vector3>& SortedSectionVertices() const noexcept { return sortedSectionVertices; }

private:
    Engine::Ref<Engine::Transform> sectionOrigin;
    std::vector<Engine::Vector3> sortedSectionVertices;
};

} // namespace Brindle::Grinding::Limit
