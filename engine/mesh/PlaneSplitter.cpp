// The plane cut of PlaneSplitter.h, in the order a Split runs it.
//
// Index:
//   ToLocal                the world plane in the mesh's own space
//   Node, Crossing         welded cut points (a grid of cells twice the weld distance wide) and the crossing of an
//                          edge, shared by the triangles on both sides of it
//   AddTriangle, Finish    a part's triangles, its plane edges, and its arrays numbered in the original order
//   StraightenOutlines     runs of cut points on one straight line reduced to their ends
//   Split                  the driver: classify, divide, weld, straighten, trace and cap both parts
//   TraceOutlines          the cut's closed outlines from the plane edges, open lines joined to the nearest end
//   BuildCaps              the outlines triangulated on the plane into the cap sub-mesh, winding outward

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

// Marks a triangle (its first index) that the straightening dropped.
constexpr int kDropped = -1;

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
    // Cells are twice the weld distance wide, so the points within it of this one lie in its own cell or in the
    // neighbour on the nearer side along each axis: eight cells at most.
    const float fx = point.x / cell_;
    const float fy = point.y / cell_;
    const float fz = point.z / cell_;
    const int cx = static_cast<int>(std::floor(fx));
    const int cy = static_cast<int>(std::floor(fy));
    const int cz = static_cast<int>(std::floor(fz));
    const int nx = fx - static_cast<float>(cx) < 0.5F ? -1 : 1;
    const int ny = fy - static_cast<float>(cy) < 0.5F ? -1 : 1;
    const int nz = fz - static_cast<float>(cz) < 0.5F ? -1 : 1;
    const float weldSquared = weld_ * weld_;
    for (int k = 0; k < 8; ++k) {
        const int* first = grid_.Find(
            CellKey(cx + ((k & 1) != 0 ? nx : 0), cy + ((k & 2) != 0 ? ny : 0), cz + ((k & 4) != 0 ? nz : 0)));
        for (int node = first != nullptr ? *first : -1; node >= 0; node = nodeNext_[static_cast<std::size_t>(node)]) {
            if ((nodes_[static_cast<std::size_t>(node)] - point).sqrMagnitude() <= weldSquared) {
                return node;
            }
        }
    }
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back(point);
    int& head = grid_.Get(CellKey(cx, cy, cz), -1);
    nodeNext_.push_back(head);
    head = node;
    return node;
}

int PlaneSplitter::Crossing(int a, int b) {
    const std::uint64_t key = a < b ? EdgeKey(a, b) : EdgeKey(b, a);
    int& id = crossingOfEdge_.Get(key, -1);
    if (id >= 0) {
        return id;
    }
    const float da = distance_[static_cast<std::size_t>(a)];
    const float db = distance_[static_cast<std::size_t>(b)];
    const float t = da / (da - db);
    const std::vector<Vector3>& vertices = mesh_->vertices();
    const Vector3 point =
        Vector3::LerpUnclamped(vertices[static_cast<std::size_t>(a)], vertices[static_cast<std::size_t>(b)], t);
    id = static_cast<int>(crossings_.size());
    crossings_.push_back({a, b, t, -1});
    const int node = Node(point);
    crossings_.back().node = node;
    return id;
}

void PlaneSplitter::AddTriangle(Side& side, int a, int b, int c) {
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
    side.touching.emplace_back(subMesh_, static_cast<std::size_t>(side.cursor - side.scratch.data()));
    for (const int corner : {a, b, c}) {
        if (corner >= 0) {
            side.map[static_cast<std::size_t>(corner)] = 1;
            *side.cursor++ = corner;
            continue;
        }
        const auto crossing = static_cast<std::size_t>(Crossed(corner));
        if (side.crossingMap.size() <= crossing) {
            side.crossingMap.resize(crossing + 1, -1);
        }
        if (side.crossingMap[crossing] < 0) {
            side.crossingMap[crossing] = 0;
            side.crossingsUsed.push_back(static_cast<int>(crossing));
        }
        *side.cursor++ = count_ + static_cast<int>(crossing);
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

void PlaneSplitter::Finish(Side& side) {
    // Number the used vertices in their original order, then the crossing points in the order of first use.
    int* const map = side.map.data();
    const auto count = static_cast<std::size_t>(count_);
    int next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        map[i] = map[i] != 0 ? next++ : -1;
    }
    const int originals = next;
    for (const int crossing : side.crossingsUsed) {
        side.crossingMap[static_cast<std::size_t>(crossing)] = next++;
    }
    MeshData& data = *side.data;
    const auto size = static_cast<std::size_t>(next);
    const bool normals = !mesh_->normals().empty();
    const bool uv = !mesh_->uv().empty();
    data.vertices.resize(size);
    data.normals.resize(normals ? size : 0);
    data.uv.resize(uv ? size : 0);
    Vector3* const toVertices = data.vertices.data();
    Vector3* const toNormals = data.normals.data();
    Vector2* const toUv = data.uv.data();
    const Vector3* const vertices = mesh_->vertices().data();
    const Vector3* const fromNormals = mesh_->normals().data();
    const Vector2* const fromUv = mesh_->uv().data();
    const int* const nodeOfVertex = nodeOfVertex_.data();
    for (std::size_t i = 0; i < count; ++i) {
        const int to = map[i];
        if (to < 0) {
            continue;
        }
        const int node = nodeOfVertex[i];
        toVertices[to] = node >= 0 ? nodes_[static_cast<std::size_t>(node)] : vertices[i];
        if (normals) {
            toNormals[to] = fromNormals[i];
        }
        if (uv) {
            toUv[to] = fromUv[i];
        }
    }
    auto at = static_cast<std::size_t>(originals);
    for (const int crossing : side.crossingsUsed) {
        const CrossingPoint& point = crossings_[static_cast<std::size_t>(crossing)];
        const auto a = static_cast<std::size_t>(point.a);
        const auto b = static_cast<std::size_t>(point.b);
        toVertices[at] = nodes_[static_cast<std::size_t>(point.node)];
        if (normals) {
            toNormals[at] = Vector3::Normalize(Vector3::LerpUnclamped(fromNormals[a], fromNormals[b], point.t));
        }
        if (uv) {
            toUv[at] = Vector2::LerpUnclamped(fromUv[a], fromUv[b], point.t);
        }
        ++at;
    }
    const int* const crossingMap = side.crossingMap.data();
    const int limit = count_;
    const auto number = [&](int value) { return value < limit ? map[value] : crossingMap[value - limit]; };
    for (auto& triangles : data.subMeshes) {
        const int* read = triangles.data();
        const int* const end = read + triangles.size();
        int* write = triangles.data();
        // Triangles marked dropped by the straightening go; the others are renumbered in place.
        for (; read != end; read += 3) {
            if (read[0] == kDropped) {
                continue;
            }
            const int a = number(read[0]);
            const int b = number(read[1]);
            const int c = number(read[2]);
            write[0] = a;
            write[1] = b;
            write[2] = c;
            write += 3;
        }
        triangles.resize(static_cast<std::size_t>(write - triangles.data()));
    }
}

void PlaneSplitter::StraightenOutlines() {
    if (!TraceOutlines(negative_.planeEdges)) {
        return;
    }
    remap_.resize(nodes_.size());
    for (std::size_t i = 0; i < remap_.size(); ++i) {
        remap_[i] = static_cast<int>(i);
    }
    const float tolerance = straight_ * straight_;
    // Whether v lies between a and b, on the line through them.
    const auto straight = [&](int a, int v, int b) {
        const Vector3& pa = nodes_[static_cast<std::size_t>(a)];
        const Vector3 ab = nodes_[static_cast<std::size_t>(b)] - pa;
        const Vector3 av = nodes_[static_cast<std::size_t>(v)] - pa;
        const float length = ab.sqrMagnitude();
        if (!(length > 0.0F)) {
            return false;
        }
        const float t = Vector3::Dot(av, ab) / length;
        return t > 0.0F && t < 1.0F && (av - ab * t).sqrMagnitude() <= tolerance;
    };
    bool merged = false;
    for (const std::vector<int>& outline : outlines_) {
        const std::size_t n = outline.size();
        if (n < 4) {
            continue;
        }
        // Start at a corner, which stays.
        std::size_t start = n;
        for (std::size_t k = 0; k < n && start == n; ++k) {
            if (!straight(outline[(k + n - 1) % n], outline[k], outline[(k + 1) % n])) {
                start = k;
            }
        }
        if (start == n) {
            continue;
        }
        int kept = outline[start];
        std::size_t remaining = n;
        for (std::size_t step = 1; step < n; ++step) {
            const int v = outline[(start + step) % n];
            const int next = outline[(start + step + 1) % n];
            if (remaining > 3 && straight(kept, v, next)) {
                remap_[static_cast<std::size_t>(v)] = kept;
                merged = true;
                --remaining;
            } else {
                kept = v;
            }
        }
    }
    if (!merged) {
        return;
    }
    for (std::size_t node = 0; node < remap_.size(); ++node) {
        nodes_[node] = nodes_[static_cast<std::size_t>(remap_[node])];
    }
    for (const int vertex : onPlane_) {
        int& node = nodeOfVertex_[static_cast<std::size_t>(vertex)];
        node = remap_[static_cast<std::size_t>(node)];
    }
    for (CrossingPoint& point : crossings_) {
        point.node = remap_[static_cast<std::size_t>(point.node)];
    }
    const auto nodeOf = [this](int corner) {
        return corner < count_ ? nodeOfVertex_[static_cast<std::size_t>(corner)]
                               : crossings_[static_cast<std::size_t>(corner - count_)].node;
    };
    for (Side* side : {&negative_, &positive_}) {
        auto& edges = side->planeEdges;
        for (auto& [u, v] : edges) {
            u = remap_[static_cast<std::size_t>(u)];
            v = remap_[static_cast<std::size_t>(v)];
        }
        edges.erase(std::remove_if(edges.begin(), edges.end(), [](const auto& e) { return e.first == e.second; }),
                    edges.end());
        for (const auto& [subMesh, offset] : side->touching) {
            int* corner = side->data->subMeshes[static_cast<std::size_t>(subMesh)].data() + offset;
            const int na = nodeOf(corner[0]);
            const int nb = nodeOf(corner[1]);
            const int nc = nodeOf(corner[2]);
            if ((na >= 0 && (na == nb || na == nc)) || (nb >= 0 && nb == nc)) {
                corner[0] = kDropped;
            }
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
    count_ = static_cast<int>(count);
    weld_ = kWeld * extent;
    cell_ = 2.0F * weld_;
    straight_ = snap;
    nodes_.clear();
    nodeNext_.clear();
    grid_.Reset(256);
    crossingOfEdge_.Reset(256);
    crossings_.clear();
    nodeOfVertex_.assign(count, -1);
    onPlane_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (side_[i] == 0) {
            nodeOfVertex_[i] = Node(vertices[i]);
            onPlane_.push_back(static_cast<int>(i));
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
        side->map.assign(count, 0);
        side->crossingMap.clear();
        side->crossingsUsed.clear();
        side->planeEdges.clear();
        side->touching.clear();
    }

    const std::int8_t* sides = side_.data();
    for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        // A triangle gives at most two to a part: the parts write into scratch lists that big, through plain
        // pointers, and the lists are copied into the parts' sub-meshes at the end.
        for (Side* side : {&negative_, &positive_}) {
            if (side->scratch.size() < triangles.size() * 2) {
                side->scratch.resize(triangles.size() * 2);
            }
            side->cursor = side->scratch.data();
        }
        subMesh_ = subMesh;
        int* const negativeMap = negative_.map.data();
        int* const positiveMap = positive_.map.data();
        const int* const end = triangles.data() + triangles.size() - triangles.size() % 3;
        for (const int* at = triangles.data(); at != end; at += 3) {
            int corner[3] = {at[0], at[1], at[2]};
            int s[3] = {sides[corner[0]], sides[corner[1]], sides[corner[2]]};
            // Most triangles lie wholly off the plane on one side: straight into that part.
            if ((s[0] & s[1] & s[2]) < 0 || (s[0] > 0 && s[1] > 0 && s[2] > 0)) {
                Side& whole = s[0] < 0 ? negative_ : positive_;
                int* const map = s[0] < 0 ? negativeMap : positiveMap;
                int* out = whole.cursor;
                out[0] = corner[0];
                out[1] = corner[1];
                out[2] = corner[2];
                whole.cursor = out + 3;
                map[corner[0]] = 1;
                map[corner[1]] = 1;
                map[corner[2]] = 1;
                continue;
            }
            const bool noneAbove = s[0] <= 0 && s[1] <= 0 && s[2] <= 0;
            const bool noneBelow = s[0] >= 0 && s[1] >= 0 && s[2] >= 0;
            if (noneAbove && noneBelow) {
                // A face lying on the plane: it belongs to the part it faces away from.
                const std::vector<Vector3>& v = vertices;
                const Vector3 normal =
                    Vector3::Cross(v[static_cast<std::size_t>(corner[1])] - v[static_cast<std::size_t>(corner[0])],
                                   v[static_cast<std::size_t>(corner[2])] - v[static_cast<std::size_t>(corner[0])]);
                AddTriangle(Vector3::Dot(normal, plane.normal) > 0.0F ? negative_ : positive_, corner[0], corner[1],
                            corner[2]);
                continue;
            }
            if (noneAbove || noneBelow) {
                AddTriangle(noneAbove ? negative_ : positive_, corner[0], corner[1], corner[2]);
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
                AddTriangle(first, corner[0], corner[1], x);
                AddTriangle(second, corner[0], x, corner[2]);
                continue;
            }
            const int xb = Crossed(Crossing(corner[0], corner[1]));
            const int xc = Crossed(Crossing(corner[0], corner[2]));
            Side& lonely = s[0] < 0 ? negative_ : positive_;
            Side& pair = s[0] < 0 ? positive_ : negative_;
            AddTriangle(lonely, corner[0], xb, xc);
            AddTriangle(pair, xb, corner[1], corner[2]);
            AddTriangle(pair, xb, corner[2], xc);
        }
        for (Side* side : {&negative_, &positive_}) {
            side->data->subMeshes[static_cast<std::size_t>(subMesh)].assign(side->scratch.data(), side->cursor);
        }
    }
    StraightenOutlines();
    Finish(negative_);
    Finish(positive_);
    out.negativeLoops.clear();
    out.positiveLoops.clear();
    BuildCaps(negative_, plane.normal, capIndex, out.negativeLoops);
    BuildCaps(positive_, -plane.normal, capIndex, out.positiveLoops);
    return true;
}

bool PlaneSplitter::TraceOutlines(const std::vector<std::pair<int, int>>& planeEdges) {
    outlines_.clear();
    // The part's hole: its plane edges that no face on the plane matches with the opposite edge.
    openEdges_.Reset(planeEdges.size());
    for (const auto& [u, v] : planeEdges) {
        int* reverse = openEdges_.Find(EdgeKey(v, u));
        if (reverse != nullptr && *reverse > 0) {
            --*reverse;
        } else {
            ++openEdges_.Get(EdgeKey(u, v), 0);
        }
    }
    // The cap runs the other way round: cap edge v -> u for every open edge u -> v, in the order the faces gave them.
    capEdges_.clear();
    for (const auto& [u, v] : planeEdges) {
        int* left = openEdges_.Find(EdgeKey(u, v));
        if (left != nullptr && *left > 0) {
            --*left;
            capEdges_.emplace_back(v, u);
        }
    }
    if (capEdges_.empty()) {
        return false;
    }
    const std::vector<std::pair<int, int>>& edges = capEdges_;
    // Each node's outgoing edges as a list: the first, then each edge's next.
    firstEdge_.assign(nodes_.size(), -1);
    nextEdge_.assign(edges.size(), -1);
    for (std::size_t i = edges.size(); i-- > 0;) {
        int& head = firstEdge_[static_cast<std::size_t>(edges[i].first)];
        nextEdge_[i] = head;
        head = static_cast<int>(i);
    }
    edgeUsed_.assign(edges.size(), 0);
    std::vector<char>& used = edgeUsed_;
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
            int step = -1;
            for (int candidate = firstEdge_[static_cast<std::size_t>(at)]; candidate >= 0;
                 candidate = nextEdge_[static_cast<std::size_t>(candidate)]) {
                if (used[static_cast<std::size_t>(candidate)] == 0) {
                    step = candidate;
                    break;
                }
            }
            if (step < 0) {
                break;
            }
            used[static_cast<std::size_t>(step)] = 1;
            at = edges[static_cast<std::size_t>(step)].second;
        }
        chains.push_back(std::move(chain));
        closed.push_back(static_cast<char>(isClosed));
    }
    // Open cut lines (a mesh that is not quite closed): join each to the open line whose start is nearest its end.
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
    return true;
}

void PlaneSplitter::BuildCaps(Side& side, const Vector3& normal, int capSubMesh, std::vector<CutLoop>& loops) {
    if (!TraceOutlines(side.planeEdges)) {
        return;
    }
    // The plane's own axes, with Cross(u, v) = the cap's normal, so counter-clockwise in (u, v) faces outward.
    const Vector3 helper = std::fabs(normal.x) < 0.9F ? Vector3::right : Vector3::up;
    const Vector3 u = Vector3::Normalize(Vector3::Cross(normal, helper));
    const Vector3 v = Vector3::Cross(normal, u);
    flat_.resize(nodes_.size());
    std::vector<Vector2>& flat = flat_;
    for (const auto& outline : outlines_) {
        for (const int node : outline) {
            const Vector3& p = nodes_[static_cast<std::size_t>(node)];
            flat[static_cast<std::size_t>(node)] = Vector2(Vector3::Dot(p, u), Vector3::Dot(p, v));
        }
    }
    capTriangles_.clear();
    triangulator_.Triangulate(flat, outlines_, capTriangles_, 2.0F * weld_);

    MeshData& data = *side.data;
    capVertex_.assign(nodes_.size(), -1);
    std::vector<int>& capVertex = capVertex_;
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
