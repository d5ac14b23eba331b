#include "engine/mesh/ColliderCutter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/mesh/ConvexHull.h"
#include "engine/mesh/PlaneSplitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Engine {
namespace {

std::shared_ptr<Mesh> HullMesh(const std::vector<Vector3>& points, const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name + " Hull");
    MeshData data;
    if (ConvexHull::Build(points, data)) {
        mesh->SwapMeshData(data);
    }
    return mesh;
}

// The convex meshes the cutter made, by mesh, with the polyhedron each was made from: the next cut of such a shape
// clips the polyhedron's faces instead of finding the hull of the mesh's points again (a grinder cuts the same
// shape every frame). An entry counts only while its mesh lives and still holds exactly the polyhedron's corners,
// which are then the hull's: whoever gives the mesh other vertices makes the next cut find the hull anew.
struct MadeHull {
    std::weak_ptr<const Mesh> mesh;
    ConvexPolyhedron hull;
};

std::unordered_map<const Mesh*, MadeHull>& MadeHulls() {
    static std::unordered_map<const Mesh*, MadeHull> made;
    return made;
}

void ForgetDeadHulls() {
    auto& made = MadeHulls();
    for (auto at = made.begin(); at != made.end();) {
        at = at->second.mesh.expired() ? made.erase(at) : std::next(at);
    }
}

// The hull of a convex shape with its faces: the box's own, the one the cutter made the shape's mesh from, or the
// hull of the mesh's points. False when there is none (no mesh, or points that span no volume).
bool HullOf(const Collider& collider, ConvexPolyhedron& out) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        ConvexHull::Box(box->center(), box->size() * 0.5F, out);
        return true;
    }
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    const Mesh* mesh = meshCollider != nullptr ? meshCollider->sharedMesh().get() : nullptr;
    if (mesh == nullptr) {
        return false;
    }
    const auto& made = MadeHulls();
    const auto found = made.find(mesh);
    if (found != made.end() && found->second.mesh.lock().get() == mesh &&
        found->second.hull.vertices == mesh->vertices()) {
        out = found->second.hull;
        return true;
    }
    return ConvexHull::Build(mesh->vertices(), out);
}

// The polyhedron as a shape's mesh, remembered with it.
std::shared_ptr<Mesh> MadeHullMesh(ConvexPolyhedron& hull, const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name + " Hull");
    MeshData data;
    ConvexHull::ToMesh(hull, data);
    mesh->SwapMeshData(data);
    if (!hull.empty()) {
        MadeHull& entry = MadeHulls()[mesh.get()];
        entry.mesh = mesh;
        entry.hull = std::move(hull);
    }
    return mesh;
}

std::shared_ptr<Mesh> DataMesh(MeshData& data, const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    // The collision shape is one triangle list: the cap's sub-mesh is folded into the first.
    for (std::size_t k = 1; k < data.subMeshes.size(); ++k) {
        data.subMeshes[0].insert(data.subMeshes[0].end(), data.subMeshes[k].begin(), data.subMeshes[k].end());
    }
    data.subMeshes.resize(1);
    mesh->SwapMeshData(data);
    return mesh;
}

// The points moved from the collider's space into the positive object's.
void Carry(std::vector<Vector3>& points, const Matrix4x4& into) {
    for (Vector3& p : points) {
        p = into.MultiplyPoint3x4(p);
    }
}

// The polyhedron moved likewise; a move that mirrors turns its faces round, so they still wind outward.
void Carry(ConvexPolyhedron& hull, const Matrix4x4& into) {
    Carry(hull.vertices, into);
    if (into.determinant() >= 0.0F) {
        return;
    }
    for (std::size_t f = 0; f + 1 < hull.starts.size(); ++f) {
        std::reverse(hull.corners.begin() + hull.starts[f], hull.corners.begin() + hull.starts[f + 1]);
    }
}

MeshCollider* AddPositive(GameObject& positive, const Collider& original, std::shared_ptr<Mesh> mesh, bool convex) {
    auto* collider = positive.AddComponent<MeshCollider>();
    collider->SetConvex(convex);
    collider->SetIsTrigger(original.isTrigger());
    collider->SetEnabled(original.enabled());
    collider->SetSharedMesh(std::move(mesh));
    return collider;
}

} // namespace

ColliderCutter::ColliderCutter(GameObject& object, const Plane& worldPlane) : plane_(worldPlane) {
    for (Collider* collider : object.GetComponentsInChildren<Collider>(false)) {
        colliders_.emplace_back(collider);
    }
    // The object's own shapes count even when it is inactive itself.
    if (!object.activeInHierarchy()) {
        for (Collider* collider : object.GetComponents<Collider>()) {
            colliders_.emplace_back(collider);
        }
    }
}

ColliderCutter::ColliderCutter(const std::vector<Collider*>& colliders, const Plane& worldPlane) : plane_(worldPlane) {
    for (Collider* collider : colliders) {
        colliders_.emplace_back(collider);
    }
}

void ColliderCutter::Cut(GameObject* positive) {
    PlaneSplitter splitter;
    MeshSplit split;
    std::vector<Vector3> part;
    std::vector<Vector3> upper;
    ConvexPolyhedron hull;
    ConvexPolyhedron lower;
    ConvexPolyhedron higher;
    ForgetDeadHulls();
    for (const Ref<Collider>& handle : colliders_) {
        Collider* collider = handle.Get();
        if (collider == nullptr || collider->IsDestroying()) {
            continue;
        }
        GameObject& owner = *collider->gameObject();
        const Matrix4x4 toWorld = collider->transform()->localToWorldMatrix();
        const Plane local = PlaneSplitter::ToLocal(plane_, toWorld);
        const Matrix4x4 intoPositive =
            positive != nullptr ? positive->transform()->worldToLocalMatrix() * toWorld : Matrix4x4();
        const std::string name = owner.name();

        auto* meshCollider = dynamic_cast<MeshCollider*>(collider);
        if (meshCollider != nullptr && !meshCollider->convex()) {
            const std::shared_ptr<Mesh> mesh = meshCollider->sharedMesh();
            if (!mesh || !splitter.Split(*mesh, local, 0, split)) {
                // Wholly on one side: the positive side gets a copy when that is where the shape is.
                if (mesh && positive != nullptr && mesh->vertexCount() > 0 &&
                    local.GetDistanceToPoint(mesh->bounds().center) > 0.0F) {
                    MeshData data = mesh->GetMeshData();
                    Carry(data.vertices, intoPositive);
                    AddPositive(*positive, *collider, DataMesh(data, name), false);
                    meshCollider->SetSharedMesh(std::make_shared<Mesh>(name));
                }
                continue;
            }
            meshCollider->SetSharedMesh(DataMesh(split.negative, name));
            if (positive != nullptr) {
                Carry(split.positive.vertices, intoPositive);
                AddPositive(*positive, *collider, DataMesh(split.positive, name), false);
            }
            continue;
        }

        std::shared_ptr<Mesh> negative;
        if (HullOf(*collider, hull)) {
            ConvexHull::Clip(hull, local, lower, higher);
            if (positive != nullptr && !higher.empty()) {
                Carry(higher, intoPositive);
                AddPositive(*positive, *collider, MadeHullMesh(higher, name), true);
            }
            negative = MadeHullMesh(lower, name);
        } else if (meshCollider != nullptr && meshCollider->sharedMesh()) {
            // Points that span no volume: the points on each side are all there is of them.
            ConvexHull::Clip(meshCollider->sharedMesh()->vertices(), local, part, upper);
            if (positive != nullptr && !upper.empty()) {
                Carry(upper, intoPositive);
                AddPositive(*positive, *collider, HullMesh(upper, name), true);
            }
            negative = HullMesh(part, name);
        } else {
            continue;
        }
        if (meshCollider == nullptr) {
            // A box cannot hold a clipped shape: a convex mesh takes its place, once.
            const bool trigger = collider->isTrigger();
            const bool enabled = collider->enabled();
            Object::DestroyImmediate(collider);
            meshCollider = owner.AddComponent<MeshCollider>();
            meshCollider->SetConvex(true);
            meshCollider->SetIsTrigger(trigger);
            meshCollider->SetEnabled(enabled);
        }
        meshCollider->SetSharedMesh(std::move(negative));
    }
}

} // namespace Engine
