#pragma once
// SceneObjectExtension: component searches and layer changes over a game object's hierarchy, and the drawing
// of a hierarchy's meshes at once.
//
// Hierarchy walks visit an object, then its children in index order, depth first, inactive objects included. A
// missing object (nullptr) finds nothing and changes nothing.
//
// Render draws a hierarchy's meshes at once (Engine::Graphics::SetPass and DrawMeshNow, with the camera being
// drawn or the main camera) as if its root stood at the given position, rotation and scale: each mesh's matrix is
// TRS(position, rotation, scale) x T(-root's world position) x the mesh object's own world matrix, so the child
// objects keep their places relative to the root, turned and scaled with it, and the root keeps its own world
// rotation and scale beneath the given ones. Skinned meshes are drawn undeformed at their draw transform (the root
// bone when set), then the meshes of mesh filters, each with its object's renderer's shared materials, material i
// for sub-mesh i. With replaceShader set, every material draws with that shader for the call (and gets its own
// back after it).
//
// Thread: the main thread only.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "runtime/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class MeshFilter;
class SkinnedMeshRenderer;
} // namespace Engine

class SceneObjectExtension {
public:
    // The shader every material of Render draws with while it is not empty; set by nobody in the game.
    static inline std::string replaceShader;

    static void Render(Engine::GameObject* go, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
        Render(go, position, rotation, Engine::Vector3::one);
    }
    static void Render(Engine::GameObject* go, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                       const Engine::Vector3& scale);

    // The object's own T, else the first T in its children, each child's subtree searched whole before the next.
    template <class T> static T* FindComponentInChildren(const Engine::GameObject* go) {
        return go == nullptr ? nullptr : go->GetComponentInChildren<T>(true);
    }

    // Appends the first T of the object and then of every descendant, in walk order (at most one per object).
    template <class T> static void FindComponentsInChildren(const Engine::GameObject* go, std::vector<T*>& list) {
        if (go == nullptr) {
            return;
        }
        if (T* own = go->GetComponent<T>()) {
            list.push_back(own);
        }
        const Engine::Transform* transform = go->transform();
        for (int i = 0; i < transform->childCount(); ++i) {
            FindComponentsInChildren(transform->GetChild(i)->gameObject(), list);
        }
    }

    // The T of the object itself, else of its parent, and so on up to the root.
    template <class T> static T* FindComponentInParent(const Engine::GameObject* go) {
        return go == nullptr ? nullptr : go->GetComponentInParent<T>(true);
    }

    // The first component of the type on the ancestors, starting at the parent (never the object itself) and
    // skipping ancestors that are not active in the hierarchy.
    static Engine::Component* GetComponentOnlyInParent(const Engine::GameObject* go, const Runtime::TypeInfo& type);
    template <class T> static T* GetComponentOnlyInParent(const Engine::GameObject* go) {
        if (go == nullptr) {
            return nullptr;
        }
        for (const Engine::Transform* parent = go->transform()->parent(); parent != nullptr;
             parent = parent->parent()) {
            if (parent->gameObject()->activeInHierarchy()) {
                if (T* found = parent->gameObject()->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // The cached component while it lives; else the object's T (added when it has none), stored in the cache.
    template <class T> static T* GetRequiredComponent(Engine::GameObject* go, Engine::Ref<T>& cache) {
        if (T* cached = cache.Get()) {
            return cached;
        }
        if (go == nullptr) {
            return nullptr;
        }
        T* component = go->GetComponent<T>();
        if (component == nullptr) {
            component = go->AddComponent<T>();
        }
        cache = component;
        return component;
    }

    // The layer of the object and of every descendant.
    static void SetLayerRecursively(Engine::GameObject* go, int newLayer);

    // On the first renderer and on the canvas (when present) of the object and of every descendant: the sorting
    // layer and, when an order is given, the sorting order.
    static void SetSortingLayerRecursively(Engine::GameObject* go, int newLayer,
                                           std::optional<int> newOrder = std::nullopt);

private:
    // Reused by Render instead of allocating per call.
    static inline std::vector<Engine::SkinnedMeshRenderer*> smrList;
    static inline std::vector<Engine::MeshFilter*> mfList;
};
