/*
 * Turns closed outlines over shared 2D points into triangles of point indices. Triangulate sorts
 * the outlines into outers and holes by the sign of their area, gives each hole to an outer, and
 * handles one outer at a time: MergeHoles splices its holes into polygon_, then ClipEars cuts that
 * single ring. ClipEars either emits a fan or walks a linked ring of corners, held in next_ and
 * previous_, with reflex_ and reflexCorners_ narrowing the ear test. These members are scratch
 * that each call refills before reading. Triangles are appended, so earlier content of the output
 * stays.
 */
#include "engine/core/math/CapTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Twice the signed area of a, b, c: positive when c lies left of the line from a to b, zero when
// the three are in line. For (0,0), (1,0), (0,1) it is 1. Widening to double before subtracting
// keeps small turns from being lost to float rounding.
double Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Exact on purpose: the copies of a corner that a bridge creates come from the same point index,
// so their coordinates are identical.
bool SamePoint(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}

// Inside or on the triangle a, b, c (counter-clockwise).
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // The three signs only agree for counter-clockwise corners, so callers must order a, b, c that
    // way. Zero counts as inside, which makes points on an edge block an ear.
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

// Whether the point lies inside the polygon (even-odd rule).
bool InPolygon(const std::vector<Vector2>& points, const std::vector<int>& polygon, const Vector2& p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = points[static_cast<std::size_t>(polygon[i])];
        const Vector2& b = points[static_cast<std::size_t>(polygon[j])];
        // An edge counts only when its ends fall on different sides of p.y, with an end exactly at
        // p.y taken as below. A corner shared by two edges is thus not counted twice, and
        // horizontal edges drop out, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < (static_cast<double>(b.x) - a.x) * (p.y - a.y) / (static_cast<double>(b.y) - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

// Shoelace sum, left undivided because callers need only the sign and relative sizes. The
// counter-clockwise unit square gives 2. For an empty outline j wraps around, but the loop body
// never runs.
double CapTriangulator::SignedArea(const std::vector<Vector2>& points, const std::vector<int>& outline) {
    double area = 0.0;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2& a = points[static_cast<std::size_t>(outline[j])];
        const Vector2& b = points[static_cast<std::size_t>(outline[i])];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area;
}

void CapTriangulator::Triangulate(const std::vector<Vector2>& points, const std::vector<std::vector<int>>& outlines,
                                  std::vector<int>& triangles, float straightness) {
    struct Outline {
        const std::vector<int>* indices;
        double area;
    };
    std::vector<Outline> outers;
    std::vector<Outline> holes;
    for (const auto& outline : outlines) {
        if (outline.size() < 3) {
            continue;
        }
        const double area = SignedArea(points, outline);
        if (area > 0.0) {
            outers.push_back({&outline, area});
        } else if (area < 0.0) {
            // Stored as a positive size so that it compares directly with the areas of the outers.
            holes.push_back({&outline, -area});
        }
    }
    // Smallest outer first, so that a hole goes to the innermost outline that holds it.
    std::sort(outers.begin(), outers.end(), [](const Outline& a, const Outline& b) { return a.area < b.area; });
    // Indexed like outers, so it must be filled after the sort. The pointers refer into the
    // caller's outlines, which stay unchanged during the call.
    std::vector<std::vector<const std::vector<int>*>> holesOf(outers.size());
    for (const Outline& hole : holes) {
        // One corner decides for the whole hole, which relies on holes not crossing the outline
        // that holds them.
        const Vector2& probe = points[static_cast<std::size_t>(hole.indices->front())];
        for (std::size_t i = 0; i < outers.size(); ++i) {
            // The size check rules out an outer that is no larger than the hole, such as an island
            // lying within it. A hole that no outer holds is dropped.
            if (outers[i].area > hole.area && InPolygon(points, *outers[i].indices, probe)) {
                holesOf[i].push_back(hole.indices);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < outers.size(); ++i) {
        // Copied because merging rewrites the ring, while the caller's outline is const.
        polygon_.assign(outers[i].indices->begin(), outers[i].indices->end());
        const bool holes = !holesOf[i].empty();
        if (holes) {
            MergeHoles(points, polygon_, holesOf[i]);
        }
        // A bridged ring visits some points twice and winds around its holes, so the negative
        // straightness rules out the fan.
        ClipEars(points, polygon_, triangles, holes ? -1.0F : straightness);
    }
}

// Splices the holes into polygon one after another, so later holes may bridge to corners that
// earlier ones brought in. Holes run clockwise and the outer counter-clockwise, so the interior
// stays on the left along the whole merged ring. The list of holes is reordered in place.
void CapTriangulator::MergeHoles(const std::vector<Vector2>& points, std::vector<int>& polygon,
                                 std::vector<const std::vector<int>*>& holes) {
    const auto at = [&points](int index) -> const Vector2& { return points[static_cast<std::size_t>(index)]; };
    const auto rightmost = [&](const std::vector<int>& hole) {
        std::size_t best = 0;
        for (std::size_t k = 1; k < hole.size(); ++k) {
            if (at(hole[k]).x > at(hole[best]).x) {
                best = k;
            }
        }
        return best;
    };
    // Holes reaching furthest right first: each bridge then meets the polygon as it stands.
    std::sort(holes.begin(), holes.end(), [&](const std::vector<int>* a, const std::vector<int>* b) {
        return at((*a)[rightmost(*a)]).x > at((*b)[rightmost(*b)]).x;
    });
    for (const std::vector<int>* hole : holes) {
        // No part of the hole lies further right, so a ray towards +x leaves it without crossing
        // it again.
        const std::size_t m = rightmost(*hole);
        const Vector2 mp = at((*hole)[m]);
        // The nearest polygon edge a ray from the hole's rightmost point towards +x meets.
        double nearest = std::numeric_limits<double>::infinity();
        std::size_t bridge = 0;
        bool found = false;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector2& a = at(polygon[i]);
            const Vector2& b = at(polygon[(i + 1) % polygon.size()]);
            // Skips edges wholly above or below the ray; an edge with an end exactly on it is
            // kept.
            if ((a.y > mp.y) == (b.y > mp.y) && !(a.y == mp.y || b.y == mp.y)) {
                continue;
            }
            // A horizontal edge has no single crossing and would divide by zero below.
            if (a.y == b.y) {
                continue;
            }
            const double t = (static_cast<double>(mp.y) - a.y) / (static_cast<double>(b.y) - a.y);
            if (t < 0.0 || t > 1.0) {
                continue;
            }
            // With the hole point at (2,2) and the edge from (4,0) to (4,4), t is 0.5 and x is 4.
            // The x values tie, so the bridge goes to the edge's second end, (4,4).
            const double x = a.x + t * (static_cast<double>(b.x) - a.x);
            if (x < mp.x || x >= nearest) {
                continue;
            }
            nearest = x;
            // The edge's end further right is the candidate to bridge to.
            bridge = a.x > b.x ? i : (i + 1) % polygon.size();
            found = true;
        }
        if (!found) {
            // Numerical noise: bridge to the nearest polygon point.
            double best = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vector2 d = at(polygon[i]) - mp;
                const double distance = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y;
                if (distance < best) {
                    best = distance;
                    bridge = i;
                }
            }
        } else {
            // A reflex corner inside the triangle (hole point, ray hit, candidate) would block the bridge: take the
            // one at the smallest angle from the ray instead.
            const Vector2 hit(static_cast<float>(nearest), mp.y);
            // A copy of the first choice, so the tested triangle stays fixed while bridge changes
            // in the loop.
            const Vector2 candidate = at(polygon[bridge]);
            double bestAngle = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vector2& p = at(polygon[i]);
                const Vector2& before = at(polygon[(i + polygon.size() - 1) % polygon.size()]);
                const Vector2& after = at(polygon[(i + 1) % polygon.size()]);
                // Convex corners are passed over; straight ones, with a cross of zero, are still
                // considered.
                if (i == bridge || Cross(before, p, after) > 0.0 || p.x < mp.x) {
                    continue;
                }
                // The order depends on whether the candidate is above or below the ray, to keep
                // the triangle counter-clockwise as InTriangle needs.
                const bool inside =
                    candidate.y >= mp.y ? InTriangle(p, mp, hit, candidate) : InTriangle(p, mp, candidate, hit);
                if (!inside) {
                    continue;
                }
                const double angle =
                    std::atan2(std::fabs(static_cast<double>(p.y) - mp.y), static_cast<double>(p.x) - mp.x);
                if (angle < bestAngle) {
                    bestAngle = angle;
                    bridge = i;
                }
            }
        }
        // polygon[..bridge], hole from m round to m, then the bridge point again and the rest.
        std::vector<int> merged;
        // The two extra entries are the second copies of the hole point and the bridge point. A
        // square with a square hole becomes 4 + 4 + 2 = 10 corners, hence 8 triangles.
        merged.reserve(polygon.size() + hole->size() + 2);
        merged.insert(merged.end(), polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(bridge) + 1);
        for (std::size_t k = 0; k <= hole->size(); ++k) {
            merged.push_back((*hole)[(m + k) % hole->size()]);
        }
        merged.push_back(polygon[bridge]);
        merged.insert(merged.end(), polygon.begin() + static_cast<std::ptrdiff_t>(bridge) + 1, polygon.end());
        polygon.swap(merged);
    }
}

// Works on corner positions within polygon, not on point indices, because a merged ring can hold
// the same point index at several positions. Positions are translated back to point indices only
// when a triangle is written.
void CapTriangulator::ClipEars(const std::vector<Vector2>& points, const std::vector<int>& polygon,
                               std::vector<int>& triangles, float straightness) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3) {
        return;
    }
    const auto at = [&](int corner) -> const Vector2& {
        return points[static_cast<std::size_t>(polygon[static_cast<std::size_t>(corner)])];
    };
    // A convex outline (cut sections mostly are) is a fan; so is one whose reflex corners all lie within
    // `straightness` of the line through their neighbours (a negative straightness: never).
    Vector2 low = at(0);
    Vector2 high = at(0);
    for (int i = 1; i < n; ++i) {
        low = Vector2::Min(low, at(i));
        high = Vector2::Max(high, at(i));
    }
    const double extent = std::max(static_cast<double>(high.x) - low.x, static_cast<double>(high.y) - low.y);
    // Cross products scale with length squared, so the tolerance does too: an extent of 10 gives
    // 1e-5.
    const double noise = 1e-7 * extent * extent;
    bool convex = straightness >= 0.0F;
    for (int i = 0; i < n && convex; ++i) {
        const Vector2& before = at((i + n - 1) % n);
        const Vector2& after = at((i + 1) % n);
        const double turn = Cross(before, at(i), after);
        if (turn >= -noise) {
            continue;
        }
        // |turn| is the corner's distance from the line before-after times that line's length.
        const Vector2 span = after - before;
        const double length = std::sqrt(static_cast<double>(span.x) * span.x + static_cast<double>(span.y) * span.y);
        // For neighbours (0,0) and (10,0) and a corner at (5,0.01), turn is -0.1 and length 10, a
        // distance of 0.01. A straightness of 0.02 accepts it, as 0.1 <= 0.2.
        convex = -turn <= straightness * length;
    }
    if (convex) {
        // Four corners give (0,1,2) and (0,2,3).
        for (int i = 1; i + 1 < n; ++i) {
            triangles.push_back(polygon[0]);
            triangles.push_back(polygon[static_cast<std::size_t>(i)]);
            triangles.push_back(polygon[static_cast<std::size_t>(i) + 1]);
        }
        return;
    }
    next_.resize(static_cast<std::size_t>(n));
    previous_.resize(static_cast<std::size_t>(n));
    reflex_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        next_[static_cast<std::size_t>(i)] = (i + 1) % n;
        previous_[static_cast<std::size_t>(i)] = (i + n - 1) % n;
    }
    int reflexCount = 0;
    const auto classify = [&](int i) {
        // Straight corners count as reflex too, so a triangle without area is not taken as a clean
        // ear.
        const bool reflex =
            Cross(at(previous_[static_cast<std::size_t>(i)]), at(i), at(next_[static_cast<std::size_t>(i)])) <= 0.0;
        const bool was = reflex_[static_cast<std::size_t>(i)] != 0;
        // Adjusts the count only when the state changes, so a corner can be classified again at
        // any time. List entries are never removed; readers check reflex_ instead.
        reflexCount += static_cast<int>(reflex) - static_cast<int>(was);
        reflex_[static_cast<std::size_t>(i)] = static_cast<char>(reflex);
        if (reflex && !was) {
            reflexCorners_.push_back(i);
        }
    };
    // Resizing keeps values from an earlier call, and classify compares against the old flag, so
    // the flags must be zero before the first pass or the count would be off.
    std::fill(reflex_.begin(), reflex_.end(), 0);
    reflexCorners_.clear();
    for (int i = 0; i < n; ++i) {
        classify(i);
    }
    const auto isEar = [&](int i) {
        if (reflex_[static_cast<std::size_t>(i)] != 0) {
            return false;
        }
        // With no reflex corner left the ring is convex and any corner can be cut without a
        // search.
        if (reflexCount == 0) {
            return true;
        }
        const int p = previous_[static_cast<std::size_t>(i)];
        const int q = next_[static_cast<std::size_t>(i)];
        const Vector2& a = at(p);
        const Vector2& b = at(i);
        const Vector2& c = at(q);
        // Only reflex corners can lie inside an ear: the list holds every corner that was ever reflex.
        for (const int k : reflexCorners_) {
            if (reflex_[static_cast<std::size_t>(k)] == 0 || k == p || k == i || k == q) {
                continue;
            }
            const Vector2& v = at(k);
            // Bridge copies sit exactly on a corner of the ear, and the inclusive triangle test
            // would otherwise let them block it.
            if (SamePoint(v, a) || SamePoint(v, b) || SamePoint(v, c)) {
                continue;
            }
            if (InTriangle(v, a, b, c)) {
                return false;
            }
        }
        return true;
    };
    const auto emit = [&](int i) {
        const int p = previous_[static_cast<std::size_t>(i)];
        const int q = next_[static_cast<std::size_t>(i)];
        triangles.push_back(polygon[static_cast<std::size_t>(p)]);
        triangles.push_back(polygon[static_cast<std::size_t>(i)]);
        triangles.push_back(polygon[static_cast<std::size_t>(q)]);
        // Unlinking comes before classify, which reads the new neighbours. Only p and q need it,
        // as no other corner's angle changes.
        next_[static_cast<std::size_t>(p)] = q;
        previous_[static_cast<std::size_t>(q)] = p;
        if (reflex_[static_cast<std::size_t>(i)] != 0) {
            --reflexCount;
            // Clearing the flag makes the ear test ignore the removed corner, whose list entry
            // remains.
            reflex_[static_cast<std::size_t>(i)] = 0;
        }
        classify(p);
        classify(q);
        return p;
    };
    int remaining = n;
    int corner = 0;
    int misses = 0;
    while (remaining > 3) {
        if (isEar(corner)) {
            corner = emit(corner);
            --remaining;
            misses = 0;
            continue;
        }
        corner = next_[static_cast<std::size_t>(corner)];
        // By now every corner of the ring has failed since the last cut. Each cut shortens the
        // ring, so the loop must end.
        if (++misses > remaining) {
            // No clean ear: cut the corner that turns most to the left, which keeps the damage smallest.
            int best = corner;
            double bestTurn = -std::numeric_limits<double>::infinity();
            int k = corner;
            for (int step = 0; step < remaining; ++step, k = next_[static_cast<std::size_t>(k)]) {
                const double turn =
                    Cross(at(previous_[static_cast<std::size_t>(k)]), at(k), at(next_[static_cast<std::size_t>(k)]));
                if (turn > bestTurn) {
                    bestTurn = turn;
                    best = k;
                }
            }
            corner = emit(best);
            --remaining;
            misses = 0;
        }
    }
    // The last three corners need no test. With n - 3 cuts before it, this triangle brings the
    // total to n - 2.
    const int p = previous_[static_cast<std::size_t>(corner)];
    const int q = next_[static_cast<std::size_t>(corner)];
    triangles.push_back(polygon[static_cast<std::size_t>(p)]);
    triangles.push_back(polygon[static_cast<std::size_t>(corner)]);
    triangles.push_back(polygon[static_cast<std::size_t>(q)]);
}

} // namespace Engine
