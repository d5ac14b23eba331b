#include "engine/mesh/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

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

} // namespace

bool ConvexHull::Build(const std::vector<Vector3>& points, MeshData& out) {
    out.Clear();
    out.subMeshes.resize(1);
    btConvexHullComputer hull;
    if (!Compute(points, hull)) {
        out.vertices.clear();
        return false;
    }
    Vector3 centre;
    for (int i = 0; i < hull.vertices.size(); ++i) {
        out.vertices.push_back(FromBullet(hull.vertices[i]));
        centre += out.vertices.back();
    }
    centre /= static_cast<float>(out.vertices.size());
    std::vector<int>& triangles = out.subMeshes.front();
    std::vector<int> face;
    for (int f = 0; f < hull.faces.size(); ++f) {
        face.clear();
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.push_back(edge->getTargetVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first && face.size() <= static_cast<std::size_t>(hull.vertices.size()));
        if (face.size() < 3) {
            continue;
        }
        // Wind the face outward, whatever order the computer gives its edges in.
        const Vector3& a = out.vertices[static_cast<std::size_t>(face[0])];
        const Vector3 normal = Vector3::Cross(out.vertices[static_cast<std::size_t>(face[1])] - a,
                                              out.vertices[static_cast<std::size_t>(face[2])] - a);
        const bool flip = Vector3::Dot(normal, a - centre) < 0.0F;
        for (std::size_t k = 1; k + 1 < face.size(); ++k) {
            triangles.push_back(face[0]);
            triangles.push_back(face[flip ? k + 1 : k]);
            triangles.push_back(face[flip ? k : k + 1]);
        }
    }
    return true;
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
