#pragma once
// EngineObjectExtension: transform resets and world scale, deferred destruction, copies of templates by resource
// path, and the first component of a type that belongs to a scene.
//
// Thread: the main thread only.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

#include <string_view>
#include <type_traits>

class EngineObjectExtension {
public:
    // Local position (0, 0, z), local rotation identity, local scale one.
    static void LocalReset(Engine::Transform* transform, float z = 0.0F);
    // World position (0, 0, z), world rotation identity, world scale one (SetGlobalScale).
    static void GlobalReset(Engine::Transform* transform, float z = 0.0F);
    // Gives the transform the world scale `scale`: each local scale component becomes scale / the parent chain's
    // world scale on that axis. On an axis where the parent chain's scale is zero (within the engine's
    // approximate comparison) no local scale reaches the wanted one, and that component is left as it was.
    static void SetGlobalScale(Engine::Transform* transform, const Engine::Vector3& scale);
    // Only for a layout (rect) transform: anchors min (0, 0) and max (1, 1), offsets min and max (0, 0), local
    // scale one, so the rectangle covers its parent's. A transform without a RectTransform (or nullptr) is left
    // alone.
    static void FillParent(Engine::Transform* transform);

    // Destroys the object at the end of the frame (Object::Destroy).
    static void SafeDestroy(Engine::Object* o) { Engine::Object::Destroy(o); }

    // A copy of the template at the resource path placed under the parent: its root for T = GameObject, else the
    // root's T. nullptr when there is no template at the path (or the copy has no T, in which case the copy is
    // destroyed again).
    template <class T> static T* Instantiate(std::string_view path, Engine::Transform* parent) {
        const auto loaded = Engine::Resources::Load<Engine::Template>(path);
        if (loaded == nullptr) {
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(loaded, parent);
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return copy;
        } else {
            T* component = copy == nullptr ? nullptr : copy->GetComponent<T>();
            if (component == nullptr && copy != nullptr) {
                Engine::Object::Destroy(copy);
            }
            return component;
        }
    }

    // The first active T (in the engine's search order) whose object belongs to the scene; else the first T, active
    // or not, below the roots of the loaded scenes in scene and root order whose object belongs to it; else nullptr.
    template <class T> static T* GetRootComponent(const Engine::Scene& scene) {
        for (T* found : Engine::Object::FindObjectsOfType<T>(false)) {
            if (&ObjectOf(found)->scene() == &scene) {
                return found;
            }
        }
        for (const Engine::Scene* loaded :
             {&Engine::SceneManager::GetActiveScene(), &Engine::SceneManager::GetPersistentScene()}) {
            for (const Engine::GameObject* root : loaded->GetRootGameObjects()) {
                for (T* found : root->GetComponentsInChildren<T>(true)) {
                    if (&ObjectOf(found)->scene() == &scene) {
                        return found;
                    }
                }
            }
        }
        return nullptr;
    }

private:
    template <class T> static Engine::GameObject* ObjectOf(T* component) {
        return dynamic_cast<Engine::Component*>(component)->gameObject();
    }
};
