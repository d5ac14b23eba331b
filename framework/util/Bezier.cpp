/*
 * Evaluates curve points from their polynomial form and builds whole curves by passing one of
 * those point functions to a shared sampler. The curve methods fall back to a simpler one when
 * their input is degenerate: cubic to quadratic for equal pivots, bent quadratic to linear when
 * there is no bend or no sideways direction. Nothing is kept between calls.
 */
#include "framework/util/Bezier.h"

#include "engine/core/math/Mathf.h"

#include <cmath>

namespace Modules {

namespace {

// The point callable is taken as a template parameter and run immediately, so the callers' lambdas
// may capture their arguments by reference.
template <class Point> std::vector<Engine::Vector3> Sample(int count, const Point& point) {
    std::vector<Engine::Vector3> curve;
    // Returning here keeps a negative count from turning into a huge size in reserve, and zero out
    // of the division below.
    if (count <= 0) {
        return curve;
    }
    curve.reserve(static_cast<std::size_t>(count));
    const float step = 1.0F / static_cast<float>(count);
    // Counting from 1 skips the start point: a count of 4 samples t = 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= count; ++i) {
        curve.push_back(point(static_cast<float>(i) * step));
    }
    return curve;
}

} // namespace

Engine::Vector3 Bezier::GetLinearPoint(const Vector3& start, const Vector3& end, float t) {
    return start + (end - start) * t;
}

Engine::Vector3 Bezier::GetQuadraticPoint(const Vector3& start, const Vector3& end, const Vector3& pivot, float t) {
    const float u = 1.0F - t;
    return u * u * start + 2.0F * u * t * pivot + t * t * end;
}

Engine::Vector3 Bezier::GetCubicPoint(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                                      const Vector3& pivot2, float t) {
    const float u = 1.0F - t;
    return u * u * u * start + 3.0F * u * u * t * pivot1 + 3.0F * u * t * t * pivot2 + t * t * t * end;
}

std::vector<Engine::Vector3> Bezier::GetLinearCurve(const Vector3& start, const Vector3& end, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Engine::Vector3> Bezier::GetQuadraticCurve(const Vector3& start, const Vector3& end, const Vector3& pivot,
                                                       int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Engine::Vector3> Bezier::GetCubicCurve(const Vector3& start, const Vector3& end, const Vector3& pivot1,
                                                   const Vector3& pivot2, int points) {
    // The quadratic form weighs the shared pivot less than the cubic would: 0.5 against 0.75 at t
    // = 0.5.
    if (pivot1 == pivot2) {
        return GetQuadraticCurve(start, end, pivot1, points);
    }
    return Sample(points, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

std::vector<Engine::Vector3> Bezier::GetQuadraticCurve(const Vector3& start, const Vector3& end, float curviness,
                                                       int pointsCount) {
    if (std::fabs(curviness) < Engine::Mathf::Epsilon) {
        return GetLinearCurve(start, end, pointsCount);
    }
    // The distance includes z, while length below is measured in x and y only.
    const float distance = (end - start).magnitude();
    const Vector3 middle = start + (end - start) / 2.0F;
    // (dx, dy) points from the end to the middle; turning it a quarter turn into (-dy, dx) and
    // dividing by length gives the unit sideways direction.
    const float dx = middle.x - end.x;
    const float dy = middle.y - end.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Start and end differ at most in z here, and dividing by length would fail.
    if (length == 0.0F) {
        return GetLinearCurve(start, end, pointsCount);
    }
    // From (0, 0, 0) to (4, 0, 0) with curviness 1, distance is 4, dx -2, dy 0 and length 2, so
    // the pivot is (2, -2, 0). A negative curviness puts it on the other side.
    const Vector3 pivot(middle.x - distance * 0.5F * curviness * dy / length,
                        middle.y + distance * 0.5F * curviness * dx / length, 0.0F);
    return GetQuadraticCurve(start, end, pivot, pointsCount);
}

} // namespace Modules
