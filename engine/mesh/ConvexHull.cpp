#include "engine/mesh/ConvexHull.h"

#include "engine/mesh/detail/KeyIndex.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

bool Compute(const std::vector<Vector3>& points, btConvexHullComputer& hull) {
    if (points.size() < 4) {
        return false;
    }
    hull.compute(&points.front().x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()), 0.0F, 0.0F);
    return hull.vertices.size() >= 4 && hull.faces.size() >= 4;
}

// The work arrays of a polyhedron's clip, kept from call to call on each thread.
struct ClipScratch {
    std::vector<float> distance;
    std::vector<std::int8_t> side;
    // Crossing points by edge (the lower corner first), and their positions.
    Detail::KeyIndex crossingOfEdge;
    std::vector<Vector3> crossings;
    // Per point (corners, then crossings): its index in each part, or -1.
    std::vector<int> negativeIndex;
    std::vector<int> positiveIndex;
    std::vector<int> negativeLoop;
    std::vector<int> positiveLoop;
    // The points on the plane that the parts' faces use, once each.
    std::vector<int> capPoints;
    std::vector<char> onCap;
    // Per point: the next point along each part's cap (-1 none), from the edges of its faces that lie on the plane,
    // and the points with one.
    std::vector<int> negativeNext;
    std::vector<int> positiveNext;
    std::vector<int> negativeFrom;
    std::vector<int> positiveFrom;
    std::vector<std::pair<Vector2, int>> flat;
    std::vector<int> outline;
};

ClipScratch& Scratch() {
    thread_local ClipScratch scratch;
    return scratch;
}

double Turn(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// The convex outline of the flat points, counter-clockwise, corners only (points on an edge and repeated points
// left out): the monotone chain.
void ConvexOutline(std::vector<std::pair<Vector2, int>>& flat, std::vector<int>& outline) {
    outline.clear();
    std::sort(flat.begin(), flat.end(), [](const auto& a, const auto& b) {
        return a.first.x < b.first.x || (a.first.x == b.first.x && a.first.y < b.first.y);
    });
    std::vector<std::size_t> chain;
    chain.reserve(flat.size() + 1);
    const auto walk = [&](std::size_t from, std::size_t to, int step, std::size_t keep) {
        for (std::size_t i = from; i != to; i = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + step)) {
            while (chain.size() > keep &&
                   Turn(flat[chain[chain.size() - 2]].first, flat[chain.back()].first, flat[i].first) <= 0.0) {
                chain.pop_back();
            }
            chain.push_back(i);
        }
    };
    if (flat.size() < 3) {
        return;
    }
    walk(0, flat.size(), 1, 1);
    const std::size_t lower = chain.size();
    walk(flat.size() - 2, static_cast<std::size_t>(-1), -1, lower);
    chain.pop_back();
    if (chain.size() < 3) {
        return;
    }
    for (const std::size_t i : chain) {
        outline.push_back(flat[i].second);
    }
}

// A cap's outline from its edges (each point's next along it; `from` lists the points given one, -1 where a point
// was given a second): true when they make one closed loop.
bool TraceCap(const std::vector<int>& next, const std::vector<int>& from, std::vector<int>& outline) {
    outline.clear();
    std::size_t edges = 0;
    int start = -1;
    for (const int point : from) {
        if (point < 0) {
            return false;
        }
        if (next[static_cast<std::size_t>(point)] >= 0) {
            ++edges;
            start = start < 0 ? point : start;
        }
    }
    if (edges < 3) {
        return false;
    }
    int at = start;
    do {
        outline.push_back(at);
        at = next[static_cast<std::size_t>(at)];
    } while (at >= 0 && at != start && outline.size() <= edges);
    return at == start && outline.size() == edges;
}

} // namespace

void ConvexPolyhedron::Clear() {
    vertices.clear();
    corners.clear();
    starts.clear();
}

bool ConvexHull::Build(const std::vector<Vector3>& points, ConvexPolyhedron& out) {
    out.Clear();
    btConvexHullComputer hull;
    if (!Compute(points, hull)) {
        return false;
    }
    Vector3 centre;
    for (int i = 0; i < hull.vertices.size(); ++i) {
        out.vertices.push_back(FromBullet(hull.vertices[i]));
        centre += out.vertices.back();
    }
    centre /= static_cast<float>(out.vertices.size());
    out.starts.push_back(0);
    for (int f = 0; f < hull.faces.size(); ++f) {
        const auto begin = static_cast<std::ptrdiff_t>(out.corners.size());
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            out.corners.push_back(edge->getTargetVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && out.corners.size() - static_cast<std::size_t>(begin) <=
                                      static_cast<std::size_t>(hull.vertices.size()));
        const auto face = out.corners.begin() + begin;
        if (out.corners.end() - face < 3) {
            out.corners.erase(face, out.corners.end());
            continue;
        }
        // Wind the face outward, whatever order the computer gives its edges in (the face's normal summed over all
        // its edges, so corners nearly on one line do not decide it).
        Vector3 normal;
        for (auto at = face; at != out.corners.end(); ++at) {
            const Vector3& a = out.vertices[static_cast<std::size_t>(*at)];
            const Vector3& b = out.vertices[static_cast<std::size_t>(at + 1 != out.corners.end() ? at[1] : *face)];
            normal += Vector3::Cross(a, b);
        }
        if (Vector3::Dot(normal, out.vertices[static_cast<std::size_t>(*face)] - centre) < 0.0F) {
            std::reverse(face, out.corners.end());
        }
        out.starts.push_back(static_cast<int>(out.corners.size()));
    }
    return true;
}

void ConvexHull::Box(const Vector3& center, const Vector3& halfSize, ConvexPolyhedron& out) {
    out.Clear();
    const Vector3 half(std::fabs(halfSize.x), std::fabs(halfSize.y), std::fabs(halfSize.z));
    // Corner k has the high x when bit 0 is set, the high y with bit 1, the high z with bit 2.
    for (int k = 0; k < 8; ++k) {
        out.vertices.push_back(center + Vector3((k & 1) != 0 ? half.x : -half.x, (k & 2) != 0 ? half.y : -half.y,
                                                (k & 4) != 0 ? half.z : -half.z));
    }
    // -x, +x, -y, +y, -z, +z.
    static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    out.starts.push_back(0);
    for (const auto& face : kFaces) {
        out.corners.insert(out.corners.end(), std::begin(face), std::end(face));
        out.starts.push_back(static_cast<int>(out.corners.size()));
    }
}

void ConvexHull::Clip(const ConvexPolyhedron& hull, const Plane& plane, ConvexPolyhedron& negative,
                      ConvexPolyhedron& positive) {
    negative.Clear();
    positive.Clear();
    if (hull.empty() || hull.vertices.empty()) {
        return;
    }
    ClipScratch& scratch = Scratch();
    const std::size_t count = hull.vertices.size();
    Vector3 low = hull.vertices.front();
    Vector3 high = low;
    for (const Vector3& p : hull.vertices) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    const Vector3 size = high - low;
    const float snap = 1e-5F * std::max({size.x, size.y, size.z, 1e-6F});
    scratch.distance.resize(count);
    scratch.side.resize(count);
    bool below = false;
    bool above = false;
    for (std::size_t i = 0; i < count; ++i) {
        const float d = plane.GetDistanceToPoint(hull.vertices[i]);
        const std::int8_t s = d < -snap ? -1 : (d > snap ? 1 : 0);
        scratch.distance[i] = d;
        scratch.side[i] = s;
        below = below || s < 0;
        above = above || s > 0;
    }
    if (!above) {
        negative = hull;
        return;
    }
    if (!below) {
        positive = hull;
        return;
    }

    scratch.crossingOfEdge.Reset(count);
    scratch.crossings.clear();
    scratch.negativeIndex.assign(count, -1);
    scratch.positiveIndex.assign(count, -1);
    scratch.onCap.assign(count, 0);
    scratch.capPoints.clear();
    scratch.negativeNext.assign(count, -1);
    scratch.positiveNext.assign(count, -1);
    scratch.negativeFrom.clear();
    scratch.positiveFrom.clear();
    const auto crossing = [&](int a, int b) {
        int& id =
            scratch.crossingOfEdge.Get((static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32U) |
                                           static_cast<std::uint32_t>(std::max(a, b)),
                                       -1);
        if (id < 0) {
            const float da = scratch.distance[static_cast<std::size_t>(a)];
            const float db = scratch.distance[static_cast<std::size_t>(b)];
            id = static_cast<int>(count + scratch.crossings.size());
            scratch.crossings.push_back(Vector3::LerpUnclamped(hull.vertices[static_cast<std::size_t>(a)],
                                                               hull.vertices[static_cast<std::size_t>(b)],
                                                               da / (da - db)));
            scratch.negativeIndex.push_back(-1);
            scratch.positiveIndex.push_back(-1);
            scratch.onCap.push_back(0);
            scratch.negativeNext.push_back(-1);
            scratch.positiveNext.push_back(-1);
        }
        return id;
    };
    const auto position = [&](int point) -> const Vector3& {
        return static_cast<std::size_t>(point) < count ? hull.vertices[static_cast<std::size_t>(point)]
                                                       : scratch.crossings[static_cast<std::size_t>(point) - count];
    };
    const auto onPlane = [&](int point) {
        return static_cast<std::size_t>(point) >= count || scratch.side[static_cast<std::size_t>(point)] == 0;
    };
    // The point's corner in a part, added when the part has none yet.
    const auto indexIn = [&](int point, std::vector<int>& index, ConvexPolyhedron& part) {
        int& local = index[static_cast<std::size_t>(point)];
        if (local < 0) {
            local = static_cast<int>(part.vertices.size());
            part.vertices.push_back(position(point));
        }
        return local;
    };
    // A face's part on one side, when it has a corner strictly there (a face on the plane is the cap's). Its edges
    // on the plane are the part's cap's, the other way round.
    const auto keep = [&](const std::vector<int>& loop, std::int8_t sign, std::vector<int>& index,
                          std::vector<int>& next, std::vector<int>& from, ConvexPolyhedron& part) {
        if (loop.size() < 3 || std::none_of(loop.begin(), loop.end(), [&](int point) {
                return !onPlane(point) && scratch.side[static_cast<std::size_t>(point)] == sign;
            })) {
            return;
        }
        for (const int point : loop) {
            part.corners.push_back(indexIn(point, index, part));
            if (onPlane(point) && scratch.onCap[static_cast<std::size_t>(point)] == 0) {
                scratch.onCap[static_cast<std::size_t>(point)] = 1;
                scratch.capPoints.push_back(point);
            }
        }
        part.starts.push_back(static_cast<int>(part.corners.size()));
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const int a = loop[k];
            const int b = loop[(k + 1) % loop.size()];
            if (!onPlane(a) || !onPlane(b)) {
                continue;
            }
            // Two of the part's faces that meet along an edge on the plane (within the snapping distance) close
            // over it: no cap between them.
            if (next[static_cast<std::size_t>(a)] == b) {
                next[static_cast<std::size_t>(a)] = -1;
                continue;
            }
            if (next[static_cast<std::size_t>(b)] >= 0) {
                from.push_back(-1);
            }
            next[static_cast<std::size_t>(b)] = a;
            from.push_back(b);
        }
    };
    negative.starts.push_back(0);
    positive.starts.push_back(0);
    for (std::size_t f = 0; f + 1 < hull.starts.size(); ++f) {
        const auto begin = static_cast<std::size_t>(hull.starts[f]);
        const auto end = static_cast<std::size_t>(hull.starts[f + 1]);
        scratch.negativeLoop.clear();
        scratch.positiveLoop.clear();
        for (std::size_t k = begin; k < end; ++k) {
            const int a = hull.corners[k];
            const int b = hull.corners[k + 1 < end ? k + 1 : begin];
            const std::int8_t sa = scratch.side[static_cast<std::size_t>(a)];
            const std::int8_t sb = scratch.side[static_cast<std::size_t>(b)];
            if (sa <= 0) {
                scratch.negativeLoop.push_back(a);
            }
            if (sa >= 0) {
                scratch.positiveLoop.push_back(a);
            }
            if (sa * sb < 0) {
                const int x = crossing(a, b);
                scratch.negativeLoop.push_back(x);
                scratch.positiveLoop.push_back(x);
            }
        }
        keep(scratch.negativeLoop, -1, scratch.negativeIndex, scratch.negativeNext, scratch.negativeFrom, negative);
        keep(scratch.positiveLoop, 1, scratch.positiveIndex, scratch.positiveNext, scratch.positiveFrom, positive);
    }

    // The caps: each part's edges on the plane make one closed outline, which winds outward like the rest (seen
    // along the normal counter-clockwise for the negative part). Edges that make no single loop (numerical noise
    // about corners within the snapping distance) give way to the convex outline of the points on the plane.
    const Vector3 helper = std::fabs(plane.normal.x) < 0.9F ? Vector3::right : Vector3::up;
    const Vector3 u = Vector3::Normalize(Vector3::Cross(plane.normal, helper));
    const Vector3 v = Vector3::Cross(plane.normal, u);
    const auto cap = [&](const std::vector<int>& next, const std::vector<int>& from, bool reversed,
                         std::vector<int>& index, ConvexPolyhedron& part) {
        if (!TraceCap(next, from, scratch.outline)) {
            scratch.flat.clear();
            for (const int point : scratch.capPoints) {
                const Vector3& p = position(point);
                scratch.flat.emplace_back(Vector2(Vector3::Dot(p, u), Vector3::Dot(p, v)), point);
            }
            ConvexOutline(scratch.flat, scratch.outline);
            if (reversed) {
                std::reverse(scratch.outline.begin(), scratch.outline.end());
            }
        }
        if (scratch.outline.size() < 3) {
            return;
        }
        // (A corner within the snapping distance of the plane may reach the cap from one side's faces only.)
        for (const int point : scratch.outline) {
            part.corners.push_back(indexIn(point, index, part));
        }
        part.starts.push_back(static_cast<int>(part.corners.size()));
    };
    cap(scratch.negativeNext, scratch.negativeFrom, false, scratch.negativeIndex, negative);
    cap(scratch.positiveNext, scratch.positiveFrom, true, scratch.positiveIndex, positive);
}

void ConvexHull::ToMesh(const ConvexPolyhedron& hull, MeshData& out) {
    out.Clear();
    out.subMeshes.resize(1);
    if (hull.empty()) {
        return;
    }
    out.vertices = hull.vertices;
    std::vector<int>& triangles = out.subMeshes.front();
    for (std::size_t f = 0; f + 1 < hull.starts.size(); ++f) {
        const auto begin = static_cast<std::size_t>(hull.starts[f]);
        const auto end = static_cast<std::size_t>(hull.starts[f + 1]);
        for (std::size_t k = begin + 1; k + 1 < end; ++k) {
            triangles.push_back(hull.corners[begin]);
            triangles.push_back(hull.corners[k]);
            triangles.push_back(hull.corners[k + 1]);
        }
    }
}

bool ConvexHull::Build(const std::vector<Vector3>& points, MeshData& out) {
    ConvexPolyhedron hull;
    const bool built = Build(points, hull);
    ToMesh(hull, out);
    return built;
}

void ConvexHull::Clip(const std::vector<Vector3>& points, const Plane& plane, bool positive,
                      std::vector<Vector3>& out) {
    std::vector<Vector3> other;
    if (positive) {
        Clip(points, plane, other, out);
    } else {
        Clip(points, plane, out, other);
    }
}

void ConvexHull::Clip(const std::vector<Vector3>& points, const Plane& plane, std::vector<Vector3>& negative,
                      std::vector<Vector3>& positive) {
    negative.clear();
    positive.clear();
    btConvexHullComputer hull;
    if (!Compute(points, hull)) {
        // Flat or too few: the points on each side are all there is of them.
        for (const Vector3& p : points) {
            const float d = plane.GetDistanceToPoint(p);
            if (d <= 0.0F) {
                negative.push_back(p);
            }
            if (d >= 0.0F) {
                positive.push_back(p);
            }
        }
        return;
    }
    std::vector<float> distance(static_cast<std::size_t>(hull.vertices.size()));
    for (int i = 0; i < hull.vertices.size(); ++i) {
        const Vector3 p = FromBullet(hull.vertices[i]);
        const float d = plane.GetDistanceToPoint(p);
        distance[static_cast<std::size_t>(i)] = d;
        if (d <= 0.0F) {
            negative.push_back(p);
        }
        if (d >= 0.0F) {
            positive.push_back(p);
        }
    }
    if (negative.empty() || positive.empty()) {
        return;
    }
    // Each undirected edge appears twice (once per direction): take it from its lower source.
    for (int e = 0; e < hull.edges.size(); ++e) {
        const btConvexHullComputer::Edge& edge = hull.edges[e];
        const int a = edge.getSourceVertex();
        const int b = edge.getTargetVertex();
        if (a > b) {
            continue;
        }
        const float da = distance[static_cast<std::size_t>(a)];
        const float db = distance[static_cast<std::size_t>(b)];
        if ((da < 0.0F && db > 0.0F) || (da > 0.0F && db < 0.0F)) {
            const float t = da / (da - db);
            const Vector3 crossing =
                Vector3::LerpUnclamped(FromBullet(hull.vertices[a]), FromBullet(hull.vertices[b]), t);
            negative.push_back(crossing);
            positive.push_back(crossing);
        }
    }
}

} // namespace Engine
