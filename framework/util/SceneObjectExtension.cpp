/*
 * Walks object hierarchies to find components, change layers and sorting, and draw meshes
 * immediately. Drawing gathers renderers and filters into shared static lists, then hands each
 * mesh, its materials and a combined matrix to one helper that issues the draws. Those lists serve
 * one call at a time, so Render must not be entered again while it is drawing.
 */
#include "framework/util/SceneObjectExtension.h"

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <memory>

namespace {

// Draws each sub-mesh of the mesh that has a material, with the pass of that material.
void DrawWithMaterials(const Engine::Mesh* mesh, const std::vector<std::shared_ptr<Engine::Material>>& materials,
                       const Engine::Matrix4x4& matrix, const std::string& replaceShader) {
    if (mesh == nullptr) {
        return;
    }
    // The smaller count bounds both lookups: 3 materials on a mesh with 2 sub-meshes give 2 draws,
    // and a sub-mesh beyond the last material is not drawn.
    const int count = std::min(static_cast<int>(materials.size()), mesh->subMeshCount());
    for (int i = 0; i < count; ++i) {
        Engine::Material* material = materials[static_cast<std::size_t>(i)].get();
        if (material == nullptr) {
            continue;
        }
        // The material is shared with other users, so its own shader is remembered before the
        // swap. The swap has to precede SetPass to affect this draw.
        const std::string shader = material->shaderName();
        if (!replaceShader.empty()) {
            material->SetShaderName(replaceShader);
        }
        if (Engine::Graphics::SetPass(*material, 0)) {
            Engine::Graphics::DrawMeshNow(*mesh, matrix, i);
        }
        // Restored inside the loop, even when SetPass fails, so that a material used by two
        // sub-meshes is not remembered with the replacement as its own shader.
        material->SetShaderName(shader);
    }
}

} // namespace

Engine::Component* SceneObjectExtension::GetComponentOnlyInParent(const Engine::GameObject* go,
                                                                  const Runtime::TypeInfo& type) {
    if (go == nullptr) {
        return nullptr;
    }
    for (const Engine::Transform* parent = go->transform()->parent(); parent != nullptr; parent = parent->parent()) {
        // Skips rather than stops, since an ancestor switched off can still have active ancestors
        // above it.
        if (!parent->gameObject()->activeInHierarchy()) {
            continue;
        }
        for (Engine::Component* component : parent->gameObject()->GetComponents<Engine::Component>()) {
            // Assignability lets a request for a base type match a component of a derived type.
            if (type.IsAssignableFrom(component->GetType())) {
                return component;
            }
        }
    }
    return nullptr;
}

void SceneObjectExtension::SetLayerRecursively(Engine::GameObject* go, int newLayer) {
    if (go == nullptr) {
        return;
    }
    go->SetLayer(newLayer);
    const Engine::Transform* transform = go->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        SetLayerRecursively(transform->GetChild(i)->gameObject(), newLayer);
    }
}

void SceneObjectExtension::SetSortingLayerRecursively(Engine::GameObject* go, int newLayer,
                                                      std::optional<int> newOrder) {
    if (go == nullptr) {
        return;
    }
    if (auto* renderer = go->GetComponent<Engine::Renderer>()) {
        renderer->SetSortingLayerID(newLayer);
        // One order is written across the whole hierarchy, so differences between its members are
        // lost; without an order, each keeps its own.
        if (newOrder.has_value()) {
            renderer->SetSortingOrder(*newOrder);
        }
    }
    if (auto* canvas = go->GetComponent<Engine::Canvas>()) {
        canvas->sortingLayerID = newLayer;
        if (newOrder.has_value()) {
            canvas->sortingOrder = *newOrder;
        }
    }
    const Engine::Transform* transform = go->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        SetSortingLayerRecursively(transform->GetChild(i)->gameObject(), newLayer, newOrder);
    }
}

void SceneObjectExtension::Render(Engine::GameObject* go, const Engine::Vector3& position,
                                  const Engine::Quaternion& rotation, const Engine::Vector3& scale) {
    if (go == nullptr) {
        return;
    }
    // The rightmost factor acts first: moving the root to the origin makes the given rotation and
    // scale pivot on it. With the root at x = 5, a point at x = 6, a target of x = 10, no rotation
    // and scale 2, the point goes to 1, then 2, then 12.
    const Engine::Matrix4x4 placement =
        Engine::Matrix4x4::TRS(position, rotation, scale) * Engine::Matrix4x4::Translate(-go->transform()->position());

    // The search only appends, so the list must start empty. Clearing it again after drawing
    // leaves no pointers to components that may be destroyed later, while the capacity stays for
    // the next call.
    smrList.clear();
    FindComponentsInChildren(go, smrList);
    for (const Engine::SkinnedMeshRenderer* skinned : smrList) {
        DrawWithMaterials(skinned->sharedMesh().get(), skinned->sharedMaterials(),
                          placement * skinned->drawTransform()->localToWorldMatrix(), replaceShader);
    }
    smrList.clear();

    mfList.clear();
    FindComponentsInChildren(go, mfList);
    for (const Engine::MeshFilter* filter : mfList) {
        const auto* renderer = filter->GetComponent<Engine::Renderer>();
        // A filter supplies only the mesh; without a renderer on the same object there are no
        // materials, and it is passed over.
        if (renderer != nullptr) {
            DrawWithMaterials(filter->sharedMesh().get(), renderer->sharedMaterials(),
                              placement * filter->transform()->localToWorldMatrix(), replaceShader);
        }
    }
    mfList.clear();
}
