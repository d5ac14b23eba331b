/*
 * Builds a decal's mesh in a frame whose origin is the given point and whose z axis runs into the
 * surface, so that clipping to the box becomes six axis-aligned cuts. Each candidate renderer's
 * triangles are carried into that frame, culled, clipped and fanned back into triangles, and the
 * renderer that yields the most indices becomes the host. The template is instantiated first
 * because the box size comes from its Decal, so the later failure exits destroy the instance
 * before they leave.
 */
#include "engine/mesh/DecalProjector.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Decal.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/Errors.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

// How far the decal stands off the surface, as a share of its depth.
constexpr float kLift = 0.01F;

// Keeps the part of the polygon with value(p) <= limit (Sutherland-Hodgman against one plane).
template <class Value> void ClipAgainst(std::vector<Vector3>& polygon, Value value, float limit) {
    std::vector<Vector3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3& a = polygon[i];
        const Vector3& b = polygon[(i + 1) % polygon.size()];
        // Distances past the limit: zero or less is inside. A corner exactly on the limit is kept
        // by the first test and counts as no crossing in the second, so it is not added twice.
        const float da = value(a) - limit;
        const float db = value(b) - limit;
        if (da <= 0.0F) {
            kept.push_back(a);
        }
        if ((da < 0.0F && db > 0.0F) || (da > 0.0F && db < 0.0F)) {
            // With limit 0.5 and x running from 0.2 to 0.8, da is -0.3 and db is 0.3, so the cut
            // falls at t = 0.5, where x = 0.5.
            kept.push_back(Vector3::LerpUnclamped(a, b, da / (da - db)));
        }
    }
    polygon.swap(kept);
}

} // namespace

GameObject* DecalProjector::Project(const Template& decalTemplate, GameObject& target, const Vector3& point,
                                    const Vector3& normal) {
    // A zero normal has no direction to look along, so it is replaced by a fixed one.
    const Vector3 facing = normal.sqrMagnitude() > 0.0F ? normal.normalized() : Vector3::back;
    // Forward into the surface; up as near the world's up as the normal allows.
    const Quaternion rotation =
        Quaternion::LookRotation(-facing, std::fabs(facing.y) < 0.99F ? Vector3::up : Vector3::forward);
    GameObject* decalObject = Instantiate(&decalTemplate, point, rotation);
    if (decalObject == nullptr) {
        return nullptr;
    }
    Decal* decal = decalObject->GetComponent<Decal>();
    if (decal == nullptr) {
        Object::DestroyImmediate(decalObject);
        throw Runtime::ArgumentError("The decal template has no Decal component.", "decalTemplate");
    }
    const Vector3 half = decal->size() * 0.5F;
    // Built with unit scale, so the box is measured in world units whatever scale the template's
    // root has.
    const Matrix4x4 toDecal = Matrix4x4::TRS(point, rotation, Vector3::one).inverse();

    // The target's drawn meshes, each clipped to the box; the one that gives most is kept.
    MeshData best;
    best.subMeshes.resize(1);
    const MeshRenderer* bestRenderer = nullptr;
    std::vector<Vector3> polygon;
    for (MeshRenderer* renderer : target.GetComponentsInChildren<MeshRenderer>()) {
        const MeshFilter* filter = renderer->gameObject()->GetComponent<MeshFilter>();
        if (!renderer->isDrawn() || filter == nullptr || !filter->sharedMesh() ||
            renderer->gameObject() == decalObject) {
            continue;
        }
        const Mesh& mesh = *filter->sharedMesh();
        const Matrix4x4 toBox = toDecal * renderer->transform()->localToWorldMatrix();
        // Transformed once per vertex up front, since neighbouring triangles share vertices.
        std::vector<Vector3> local(mesh.vertices().size());
        for (std::size_t i = 0; i < local.size(); ++i) {
            local[i] = toBox.MultiplyPoint3x4(mesh.vertices()[i]);
        }
        MeshData data;
        data.subMeshes.resize(1);
        for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
            const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                const Vector3& a = local[static_cast<std::size_t>(triangles[t])];
                const Vector3& b = local[static_cast<std::size_t>(triangles[t + 1])];
                const Vector3& c = local[static_cast<std::size_t>(triangles[t + 2])];
                // Facing the projector: the face's normal points back along -z, out of the surface.
                if (Vector3::Cross(b - a, c - a).z >= 0.0F) {
                    continue;
                }
                polygon.assign({a, b, c});
                ClipAgainst(
                    polygon, [](const Vector3& p) { return p.x; }, half.x);
                ClipAgainst(
                    polygon, [](const Vector3& p) { return -p.x; }, half.x);
                ClipAgainst(
                    polygon, [](const Vector3& p) { return p.y; }, half.y);
                ClipAgainst(
                    polygon, [](const Vector3& p) { return -p.y; }, half.y);
                ClipAgainst(
                    polygon, [](const Vector3& p) { return p.z; }, half.z);
                ClipAgainst(
                    polygon, [](const Vector3& p) { return -p.z; }, half.z);
                // A triangle outside the box ends up with no corners, or with too few to cover any
                // area. Clipping an emptied polygon again is harmless, as its loop does not run.
                if (polygon.size() < 3) {
                    continue;
                }
                const int first = static_cast<int>(data.vertices.size());
                for (const Vector3& p : polygon) {
                    // Minus z points out of the surface. A box 1 deep lifts the mesh by 0.01; the
                    // floor of 0.001 on the depth keeps some lift for a flat box.
                    data.vertices.push_back(p - Vector3(0, 0, kLift * std::max(half.z * 2.0F, 1e-3F)));
                    data.normals.push_back(Vector3::back);
                    // For a box 2 wide, half.x is 1, so x = -1, 0 and 1 give 0, 0.5 and 1. A box
                    // without width or height takes the middle of the picture, avoiding a division
                    // by zero.
                    data.uv.emplace_back(half.x > 0.0F ? p.x / (2.0F * half.x) + 0.5F : 0.5F,
                                         half.y > 0.0F ? p.y / (2.0F * half.y) + 0.5F : 0.5F);
                }
                // A triangle clipped by planes stays convex, so a fan from its first corner covers
                // it: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4), each offset by first.
                for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
                    data.subMeshes[0].insert(data.subMeshes[0].end(),
                                             {first, first + static_cast<int>(k), first + static_cast<int>(k) + 1});
                }
            }
        }
        // Compares index counts, not areas. The strict test lets the earlier renderer win a tie
        // and keeps an empty result from being chosen, so bestRenderer stays null when nothing was
        // hit.
        if (data.subMeshes[0].size() > best.subMeshes[0].size()) {
            best = std::move(data);
            bestRenderer = renderer;
        }
    }
    if (bestRenderer == nullptr) {
        Object::DestroyImmediate(decalObject);
        return nullptr;
    }
    auto* filter = decalObject->GetComponent<MeshFilter>();
    if (filter == nullptr) {
        filter = decalObject->AddComponent<MeshFilter>();
    }
    auto mesh = std::make_shared<Mesh>(decalObject->name() + " Decal");
    mesh->SwapMeshData(best);
    filter->SetSharedMesh(std::move(mesh));
    decal->SetHost(const_cast<MeshRenderer*>(bestRenderer));
    decalObject->transform()->SetParent(bestRenderer->transform(), true);
    return decalObject;
}

} // namespace Engine
