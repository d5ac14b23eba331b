#include "engine/mesh/ColliderCutter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/mesh/ConvexHull.h"
#include "engine/mesh/PlaneSplitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

#include <memory>

namespace Engine {
namespace {

std::vector<Vector3> Corners(const BoxCollider& box) {
    const Vector3 half = box.size() * 0.5F;
    std::vector<Vector3> corners;
    corners.reserve(8);
    for (int k = 0; k < 8; ++k) {
        corners.push_back(box.center() + Vector3((k & 1) != 0 ? half.x : -half.x, (k & 2) != 0 ? half.y : -half.y,
                                                 (k & 4) != 0 ? half.z : -half.z));
    }
    return corners;
}

std::shared_ptr<Mesh> HullMesh(const std::vector<Vector3>& points, const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name + " Hull");
    MeshData data;
    if (ConvexHull::Build(points, data)) {
        mesh->SwapMeshData(data);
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

        std::vector<Vector3> points;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            points = Corners(*box);
        } else if (meshCollider != nullptr && meshCollider->sharedMesh()) {
            points = meshCollider->sharedMesh()->vertices();
        } else {
            continue;
        }
        ConvexHull::Clip(points, local, part, upper);
        if (positive != nullptr && !upper.empty()) {
            Carry(upper, intoPositive);
            AddPositive(*positive, *collider, HullMesh(upper, name), true);
        }
        std::shared_ptr<Mesh> negative = HullMesh(part, name);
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
