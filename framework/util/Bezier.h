#pragma once
// Modules::Bezier: points on linear, quadratic and cubic Bézier curves (3D points, t in [0, 1]) and curves
// sampled into n points at t = i * (1 / n) for i = 1 .. n: the start point (t = 0) is left out and the last point
// is the end.
//
// Thread: any thread (pure functions).

#include "engine/core/math/Vector3.h"

#include <vector>

namespace Modules {

class Bezier {
public:
    using Vector3 = Engine::Vector3;

    // start + (end - start) * t.
    static Vector3 GetLinearPoint(const Vector3& start, const Vector3& end, float t);
    // (1 - t)^2 start + 2 (1 - t) t pivot + t^2 end.
    static Vector3 GetQuadraticPoint(const Vector3& start, const Vector3& end, const Vector3& pivot, float t);
    // (1 - t)^3 start + 3 (1 - t)^2 t pivot1 + 3 (1 - t) t^2 pivot2 + t^3 end.
    static Vector3 GetCubicPoint(const Vector3& start, const Vector3& end, const Vector3& pivot1, const Vector3& pivot2,
                                 float t);

    // n points of each curve (none for n <= 0).
    static std::vector<Vector3> GetLinearCurve(const Vector3& start, const Vector3& end, int pointsCount);
    static std::vector<Vector3> GetQuadraticCurve(const Vector3& start, const Vector3& end, const Vector3& pivot,
                                                  int pointsCount);
    // The quadratic curve with pivot1 when the pivots are equal (the engine's vector equality).
    static std::vector<Vector3> GetCubicCurve(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                                              const Vector3& pivot2, int points);
    // A quadratic curve bent to the side: its pivot lies beside the midpoint, perpendicular to the line in the x-y
    // plane at distance |end - start| * curviness / 2, on the left of the direction from end to start for a
    // positive curviness, at z = 0. Curviness 0, and start and end at the same x and y (where no side is
    // defined), give the linear curve.
    static std::vector<Vector3> GetQuadraticCurve(const Vector3& start, const Vector3& end, float curviness,
                                                  int pointsCount);
};

} // namespace Modules
