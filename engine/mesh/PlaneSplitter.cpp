#include "engine/mesh/PlaneSplitter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::uint64_t EdgeKey(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32U) | static_cast<std::uint32_t>(b);
}

std::uint64_t CellKey(int x, int y, int z) {
    // 21 bits per axis, wrapping: neighbouring cells of far-apart points may share a key, which only costs a
    // distance check.
    const auto part = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) & 0x1FFFFFU); };
    return (part(x) << 42U) | (part(y) << 21U) | part(z);
}

// A corner of a triangle being built: an original vertex (0 or more) or a crossing point (-1 - its id).
constexpr int Crossed(int crossing) {
    return -1 - crossing;
}

} // namespace

Plane PlaneSplitter::ToLocal(const Plane& worldPlane, const Matrix4x4& localToWorld) {
    // n . (A p + t) + d = (A^T n) . p + (n . t + d), normalised.
    const Vector3 normal = localToWorld.transpose().MultiplyVector(worldPlane.normal);
    const float distance = Vector3::Dot(worldPlane.normal, localToWorld.GetPosition()) + worldPlane.distance;
    const float length = normal.magnitude();
    Plane local;
    local.normal = length > 0.0F ? normal / length : worldPlane.normal;
    local.distance = length > 0.0F ? distance / length : distance;
    return local;
}

int PlaneSplitter::Node(const Vector3& point) {
    const int cx = static_cast<int>(std::floor(point.x / cell_));
    const int cy = static_cast<int>(std::floor(point.y / cell_));
    const int cz = static_cast<int>(std::floor(point.z / cell_));
    const float weldSquared = weld_ * weld_;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dz = -1; dz <= 1; ++dz) {
                const auto found = grid_.find(CellKey(cx + dx, cy + dy, cz + dz));
                if (found == grid_.end()) {
                    continue;
                }
                for (const int node : found->second) {
                    if ((nodes_[static_cast<std::size_t>(node)] - point).sqrMagnitude() <= weldSquared) {
                        return node;
                    }
                }
            }
        }
    }
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back(point);
    grid_[CellKey(cx, cy, cz)].push_back(node);
    return node;
}

int PlaneSplitter::Crossing(int a, int b) {
    const std::uint64_t key = a < b ? EdgeKey(a, b) : EdgeKey(b, a);
    const auto found = crossingOfEdge_.find(key);
    if (found != crossingOfEdge_.end()) {
        return found->second;
    }
    const float da = distance_[static_cast<std::size_t>(a)];
    const float db = distance_[static_cast<std::size_t>(b)];
    const float t = da / (da - db);
    const std::vector<Vector3>& vertices = mesh_->vertices();
    const Vector3 point =
        Vector3::LerpUnclamped(vertices[static_cast<std::size_t>(a)], vertices[static_cast<std::size_t>(b)], t);
    const int id = static_cast<int>(crossings_.size());
    crossings_.push_back({a, b, t, Node(point), -1, -1});
    crossingOfEdge_.emplace(key, id);
    return id;
}

int PlaneSplitter::VertexOn(Side& side, int vertex) {
    int& mapped = side.map[static_cast<std::size_t>(vertex)];
    if (mapped >= 0) {
        return mapped;
    }
    MeshData& data = *side.data;
    mapped = static_cast<int>(data.vertices.size());
    const auto at = static_cast<std::size_t>(vertex);
    const int node = nodeOfVertex_[at];
    data.vertices.push_back(node >= 0 ? nodes_[static_cast<std::size_t>(node)] : mesh_->vertices()[at]);
    if (!mesh_->normals().empty()) {
        data.normals.push_back(mesh_->normals()[at]);
    }
    if (!mesh_->uv().empty()) {
        data.uv.push_back(mesh_->uv()[at]);
    }
    return mapped;
}

int PlaneSplitter::CrossingOn(Side& side, int crossing) {
    CrossingPoint& point = crossings_[static_cast<std::size_t>(crossing)];
    int& mapped = &side == &negative_ ? point.onNegative : point.onPositive;
    if (mapped >= 0) {
        return mapped;
    }
    MeshData& data = *side.data;
    mapped = static_cast<int>(data.vertices.size());
    data.vertices.push_back(nodes_[static_cast<std::size_t>(point.node)]);
    const auto a = static_cast<std::size_t>(point.a);
    const auto b = static_cast<std::size_t>(point.b);
    if (!mesh_->normals().empty()) {
        data.normals.push_back(
            Vector3::Normalize(Vector3::LerpUnclamped(mesh_->normals()[a], mesh_->normals()[b], point.t)));
    }
    if (!mesh_->uv().empty()) {
        data.uv.push_back(Vector2::LerpUnclamped(mesh_->uv()[a], mesh_->uv()[b], point.t));
    }
    return mapped;
}

void PlaneSplitter::AddTriangle(Side& side, int subMesh, int a, int b, int c) {
    const auto nodeOf = [this](int corner) {
        return corner >= 0 ? nodeOfVertex_[static_cast<std::size_t>(corner)]
                           : crossings_[static_cast<std::size_t>(Crossed(corner))].node;
    };
    const int na = nodeOf(a);
    const int nb = nodeOf(b);
    const int nc = nodeOf(c);
    // Two corners welded into one cut point: the triangle is a line now, and its neighbours close over it.
    if ((na >= 0 && (na == nb || na == nc)) || (nb >= 0 && nb == nc)) {
        return;
    }
    std::vector<int>& triangles = side.data->subMeshes[static_cast<std::size_t>(subMesh)];
    for (const int corner : {a, b, c}) {
        triangles.push_back(corner >= 0 ? VertexOn(side, corner) : CrossingOn(side, Crossed(corner)));
    }
    // The triangle's edges that lie on the plane bound the part's hole there.
    const int nodes[3] = {na, nb, nc};
    for (int k = 0; k < 3; ++k) {
        const int u = nodes[k];
        const int v = nodes[(k + 1) % 3];
        if (u >= 0 && v >= 0) {
            side.planeEdges.emplace_back(u, v);
        }
    }
}

bool PlaneSplitter::Split(const Mesh& mesh, const Plane& plane, int capSubMesh, MeshSplit& out) {
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::size_t count = vertices.size();
    if (count == 0) {
        return false;
    }
    const Vector3 size = mesh.bounds().size();
    const float extent = std::max({size.x, size.y, size.z, 1e-6F});
    const float snap = kSnap * extent;
    distance_.resize(count);
    side_.resize(count);
    int below = 0;
    int above = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float d = Vector3::Dot(plane.normal, vertices[i]) + plane.distance;
        distance_[i] = d;
        const std::int8_t s = d < -snap ? -1 : (d > snap ? 1 : 0);
        side_[i] = s;
        below += static_cast<int>(s < 0);
        above += static_cast<int>(s > 0);
    }
    if (below == 0 || above == 0) {
        return false;
    }

    mesh_ = &mesh;
    plane_ = plane;
    weld_ = kWeld * extent;
    cell_ = weld_;
    nodes_.clear();
    grid_.clear();
    crossingOfEdge_.clear();
    crossings_.clear();
    nodeOfVertex_.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        if (side_[i] == 0) {
            nodeOfVertex_[i] = Node(vertices[i]);
        }
    }
    const int subMeshes = mesh.subMeshCount();
    const int capIndex = capSubMesh < 0 ? subMeshes : capSubMesh;
    const auto total = static_cast<std::size_t>(std::max(subMeshes, capIndex + 1));
    negative_.data = &out.negative;
    positive_.data = &out.positive;
    for (Side* side : {&negative_, &positive_}) {
        side->data->Clear();
        side->data->subMeshes.resize(total);
        side->data->vertices.reserve(count);
        side->map.assign(count, -1);
        side->planeEdges.clear();
    }

    for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            int corner[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
            int s[3] = {side_[static_cast<std::size_t>(corner[0])], side_[static_cast<std::size_t>(corner[1])],
                        side_[static_cast<std::size_t>(corner[2])]};
            const bool noneAbove = s[0] <= 0 && s[1] <= 0 && s[2] <= 0;
            const bool noneBelow = s[0] >= 0 && s[1] >= 0 && s[2] >= 0;
            if (noneAbove && noneBelow) {
                // A face lying on the plane: it belongs to the part it faces away from.
                const std::vector<Vector3>& v = vertices;
                const Vector3 normal =
                    Vector3::Cross(v[static_cast<std::size_t>(corner[1])] - v[static_cast<std::size_t>(corner[0])],
                                   v[static_cast<std::size_t>(corner[2])] - v[static_cast<std::size_t>(corner[0])]);
                AddTriangle(Vector3::Dot(normal, plane.normal) > 0.0F ? negative_ : positive_, subMesh, corner[0],
                            corner[1], corner[2]);
                continue;
            }
            if (noneAbove || noneBelow) {
                AddTriangle(noneAbove ? negative_ : positive_, subMesh, corner[0], corner[1], corner[2]);
                continue;
            }
            // Across the plane: turn the corners (keeping their order) so that corner 0 is the odd one out, the one
            // on the plane or alone on its side.
            int odd = 0;
            for (int k = 0; k < 3; ++k) {
                const bool onPlane = s[k] == 0;
                const bool alone =
                    s[k] != 0 && s[(k + 1) % 3] != s[k] && s[(k + 2) % 3] != s[k] && s[(k + 1) % 3] == s[(k + 2) % 3];
                if (onPlane || alone) {
                    odd = k;
                    break;
                }
            }
            std::rotate(corner, corner + odd, corner + 3);
            std::rotate(s, s + odd, s + 3);
            if (s[0] == 0) {
                // On the plane at 0, the others on opposite sides.
                const int x = Crossed(Crossing(corner[1], corner[2]));
                Side& first = s[1] < 0 ? negative_ : positive_;
                Side& second = s[1] < 0 ? positive_ : negative_;
                AddTriangle(first, subMesh, corner[0], corner[1], x);
                AddTriangle(second, subMesh, corner[0], x, corner[2]);
                continue;
            }
            const int xb = Crossed(Crossing(corner[0], corner[1]));
            const int xc = Crossed(Crossing(corner[0], corner[2]));
            Side& lonely = s[0] < 0 ? negative_ : positive_;
            Side& pair = s[0] < 0 ? positive_ : negative_;
            AddTriangle(lonely, subMesh, corner[0], xb, xc);
            AddTriangle(pair, subMesh, xb, corner[1], corner[2]);
            AddTriangle(pair, subMesh, xb, corner[2], xc);
        }
    }
    out.negativeLoops.clear();
    out.positiveLoops.clear();
    BuildCaps(negative_, plane.normal, capIndex, out.negativeLoops);
    BuildCaps(positive_, -plane.normal, capIndex, out.positiveLoops);
    return true;
}

void PlaneSplitter::BuildCaps(Side& side, const Vector3& normal, int capSubMesh, std::vector<CutLoop>& loops) {
    // The part's hole: its plane edges that no face on the plane matches with the opposite edge.
    std::unordered_map<std::uint64_t, int> open;
    open.reserve(side.planeEdges.size());
    for (const auto& [u, v] : side.planeEdges) {
        const auto reverse = open.find(EdgeKey(v, u));
        if (reverse != open.end() && reverse->second > 0) {
            --reverse->second;
        } else {
            ++open[EdgeKey(u, v)];
        }
    }
    // The cap runs the other way round: cap edge v -> u for every open edge u -> v, in the order the faces gave them.
    std::vector<std::pair<int, int>> edges;
    for (const auto& [u, v] : side.planeEdges) {
        const auto left = open.find(EdgeKey(u, v));
        if (left != open.end() && left->second > 0) {
            --left->second;
            edges.emplace_back(v, u);
        }
    }
    if (edges.empty()) {
        return;
    }
    std::unordered_map<int, std::vector<std::size_t>> outgoing;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        outgoing[edges[i].first].push_back(i);
    }
    std::vector<char> used(edges.size(), 0);
    std::vector<std::vector<int>> chains;
    std::vector<char> closed;
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first] != 0) {
            continue;
        }
        std::vector<int> chain{edges[first].first};
        used[first] = 1;
        int at = edges[first].second;
        bool isClosed = false;
        while (true) {
            if (at == chain.front()) {
                isClosed = true;
                break;
            }
            chain.push_back(at);
            std::size_t step = edges.size();
            for (const std::size_t candidate : outgoing[at]) {
                if (used[candidate] == 0) {
                    step = candidate;
                    break;
                }
            }
            if (step == edges.size()) {
                break;
            }
            used[step] = 1;
            at = edges[step].second;
        }
        chains.push_back(std::move(chain));
        closed.push_back(static_cast<char>(isClosed));
    }
    // Open cut lines (a mesh that is not quite closed): join each to the open line whose start is nearest its end.
    outlines_.clear();
    std::vector<std::size_t> openChains;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (closed[i] != 0) {
            outlines_.push_back(std::move(chains[i]));
        } else {
            openChains.push_back(i);
        }
    }
    while (!openChains.empty()) {
        std::vector<int> chain = std::move(chains[openChains.front()]);
        openChains.erase(openChains.begin());
        while (!openChains.empty()) {
            const Vector3& end = nodes_[static_cast<std::size_t>(chain.back())];
            const float self = (nodes_[static_cast<std::size_t>(chain.front())] - end).sqrMagnitude();
            std::size_t best = openChains.size();
            float bestDistance = self;
            for (std::size_t k = 0; k < openChains.size(); ++k) {
                const float d = (nodes_[static_cast<std::size_t>(chains[openChains[k]].front())] - end).sqrMagnitude();
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            if (best == openChains.size()) {
                break;
            }
            const std::vector<int>& next = chains[openChains[best]];
            chain.insert(chain.end(), next.begin(), next.end());
            openChains.erase(openChains.begin() + static_cast<std::ptrdiff_t>(best));
        }
        outlines_.push_back(std::move(chain));
    }

    // The plane's own axes, with Cross(u, v) = the cap's normal, so counter-clockwise in (u, v) faces outward.
    const Vector3 helper = std::fabs(normal.x) < 0.9F ? Vector3::right : Vector3::up;
    const Vector3 u = Vector3::Normalize(Vector3::Cross(normal, helper));
    const Vector3 v = Vector3::Cross(normal, u);
    std::vector<Vector2> flat(nodes_.size());
    for (const auto& outline : outlines_) {
        for (const int node : outline) {
            const Vector3& p = nodes_[static_cast<std::size_t>(node)];
            flat[static_cast<std::size_t>(node)] = Vector2(Vector3::Dot(p, u), Vector3::Dot(p, v));
        }
    }
    capTriangles_.clear();
    triangulator_.Triangulate(flat, outlines_, capTriangles_);

    MeshData& data = *side.data;
    std::vector<int> capVertex(nodes_.size(), -1);
    std::vector<int>& cap = data.subMeshes[static_cast<std::size_t>(capSubMesh)];
    const bool normals = !mesh_->normals().empty();
    const bool uv = !mesh_->uv().empty();
    for (const int node : capTriangles_) {
        int& vertex = capVertex[static_cast<std::size_t>(node)];
        if (vertex < 0) {
            vertex = static_cast<int>(data.vertices.size());
            data.vertices.push_back(nodes_[static_cast<std::size_t>(node)]);
            if (normals) {
                data.normals.push_back(normal);
            }
            if (uv) {
                data.uv.push_back(flat[static_cast<std::size_t>(node)]);
            }
        }
        cap.push_back(vertex);
    }

    std::vector<std::pair<double, std::size_t>> bySize;
    for (std::size_t i = 0; i < outlines_.size(); ++i) {
        if (outlines_[i].size() >= 3) {
            bySize.emplace_back(CapTriangulator::SignedArea(flat, outlines_[i]), i);
        }
    }
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const auto& a, const auto& b) { return std::fabs(a.first) > std::fabs(b.first); });
    for (const auto& [area, index] : bySize) {
        CutLoop loop;
        loop.hole = area < 0.0;
        for (const int node : outlines_[index]) {
            loop.vertices.push_back(nodes_[static_cast<std::size_t>(node)]);
        }
        loops.push_back(std::move(loop));
    }
}

} // namespace Engine
