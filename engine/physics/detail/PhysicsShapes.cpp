// Bullet shapes from colliders (see the index in PhysicsWorld.h).

#include "engine/assets/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Convex shapes keep a thin margin: enough for Bullet's contact finding to stay robust, small enough that hits
// and triggers stand where the shapes are (a convex hull's margin lies outside its points).
constexpr btScalar kMargin = 0.002F;

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

std::unique_ptr<btCollisionShape> HullOf(const std::vector<Vector3>& points, const Vector3& scale) {
    // The shape answers its support points from the points as given: the farthest point in a direction is a hull
    // point, so points inside the hull never change a query. Reducing them to the hull first (Bullet's exact hull
    // computer) would cost far more than it saves: the slicer cuts a grindable's shapes every frame, and its cut
    // shapes are hulls already.
    auto shape = std::make_unique<btConvexHullShape>();
    for (const Vector3& point : points) {
        shape->addPoint(ToBullet(point), false);
    }
    shape->recalcLocalAabb();
    shape->setLocalScaling(ToBullet(scale));
    shape->setMargin(kMargin);
    return shape;
}

} // namespace

void PhysicsWorld::BuildShape(ShapeEntry& entry, bool asHull) {
    // The Bullet object using the old shape is out of the world already (Sync takes it out first).
    entry.shape.reset();
    entry.innerShape.reset();
    entry.meshInterface.reset();
    entry.meshVertices.clear();
    entry.meshIndices.clear();
    entry.mesh.reset();
    entry.concave = false;
    entry.localCenter = Vector3::zero;

    ++shapeBuilds_;
    const Collider& collider = *entry.collider;
    const Vector3 scale = collider.transform()->lossyScale();
    entry.scale = Abs(scale);
    entry.builtScale = scale;
    entry.builtRevision = collider.revision_;
    entry.builtAsHull = asHull;

    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 half = Vector3::Scale(box->size(), entry.scale) * 0.5F;
        auto shape = std::make_unique<btBoxShape>(ToBullet(half));
        const float smallest = std::min({half.x, half.y, half.z});
        shape->setMargin(std::max(0.0F, std::min(kMargin, smallest * 0.5F)));
        entry.shape = std::move(shape);
        entry.localCenter = box->center();
        return;
    }
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    if (meshCollider == nullptr || !meshCollider->sharedMesh() || meshCollider->sharedMesh()->vertexCount() == 0) {
        return;
    }
    const Mesh& mesh = *meshCollider->sharedMesh();
    if (meshCollider->convex() || asHull) {
        entry.shape = HullOf(mesh.vertices(), entry.scale);
        return;
    }
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        entry.meshIndices.insert(entry.meshIndices.end(), triangles.begin(), triangles.end());
    }
    if (entry.meshIndices.empty()) {
        return;
    }
    entry.meshVertices.reserve(static_cast<std::size_t>(mesh.vertexCount()) * 3);
    for (const Vector3& vertex : mesh.vertices()) {
        entry.meshVertices.push_back(vertex.x);
        entry.meshVertices.push_back(vertex.y);
        entry.meshVertices.push_back(vertex.z);
    }
    entry.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(entry.meshIndices.size() / 3), entry.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
        mesh.vertexCount(), entry.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    auto triangles = std::make_unique<btBvhTriangleMeshShape>(entry.meshInterface.get(), true);
    entry.shape = std::make_unique<btScaledBvhTriangleMeshShape>(triangles.get(), ToBullet(entry.scale));
    entry.innerShape = std::move(triangles);
    entry.mesh = meshCollider->sharedMesh();
    entry.concave = true;
}

} // namespace Engine::Detail
