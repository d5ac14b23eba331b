#pragma once
// GameObject: a named node of a scene with an active flag, a layer, a tag, its Transform (always the first
// component) and an ordered list of further components.
//
// activeSelf is the object's own flag; activeInHierarchy is true when the object and all its ancestors are
// active and the object is not being destroyed. Only objects active in the hierarchy get lifecycle calls.
//
// Lookups by type accept classes and interfaces (dynamic_cast). The searches in children go depth first:
// the object itself, then each child's whole subtree in child order; without includeInactive they skip
// objects that are not active in the hierarchy (and so their subtrees). The search in parents starts at
// the object itself and walks up to the root.
//
// Iteration safety: the engine walks snapshots of component and child lists and re-checks every entry
// before it calls into it, so callbacks may add or destroy components and children of the objects being
// walked. The lists returned by GetComponents... are copies.
//
// Thread: the main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Behaviour;
class Scene;
class Transform;

namespace Detail {
// The per-frame passes a behaviour class takes part in (Behaviour.h).
template <class T> std::uint8_t BehaviourPhasesOf() noexcept;
} // namespace Detail

class GameObject final : public Object {
public:
    BRINDLE_OBJECT(GameObject)

    // A new active root object in the active scene, with a Transform at the origin. Requires a Loop.
    static GameObject* Create(std::string name = "New Game Object");
    // The first object with that name that is active in the hierarchy, searched like FindObjectOfType. A
    // name with '/' is a path: its first part names a root object ("/Root/a" also anchors it at the root),
    // the rest is found under it by Transform::Find. nullptr when none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* transform() const noexcept { return transform_; }
    Scene& scene() const noexcept { return *scene_; }

    bool activeSelf() const noexcept { return activeSelf_; }
    bool activeInHierarchy() const noexcept;
    // Setting the flag to its current value does nothing; otherwise the subtree gets its lifecycle calls.
    void SetActive(bool value);

    int layer() const noexcept { return layer_; }
    // 0 to 31, else Runtime::ArgumentOutOfRangeError ("layer").
    void SetLayer(int layer);
    const std::string& tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }

    // Constructs a T (any Component but Transform) on this object and appends it. On an object active in
    // the hierarchy a behaviour wakes and enables before AddComponent returns. Returns nullptr only when the
    // component was destroyed at once by its own Awake or OnEnable.
    template <class T, class... Args> T* AddComponent(Args&&... args);

    template <class T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    // Calls visit(Component&) for each component in order, without copying the list: for the engine's walks
    // that only read, since visit must not add or remove components of this object.
    template <class F> void ForEachComponent(F&& visit) const {
        for (const auto& component : components_) {
            visit(*component);
        }
    }

    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](const GameObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&found](const GameObject& object) {
            for (T* match : object.GetComponents<T>()) {
                found.push_back(match);
            }
            return false;
        });
        return found;
    }

    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
            if (includeInactive || object->activeInHierarchy()) {
                if (T* match = object->GetComponent<T>()) {
                    return match;
                }
            }
        }
        return nullptr;
    }

private:
    friend class Detail::World;
    friend class Transform;

    GameObject(std::string name, Scene& scene);

    // Appends the component and gives it its lifecycle calls; false when it did not survive them. A behaviour
    // takes part in the per-frame passes that phases names (Detail::BehaviourPhases).
    bool Attach(std::unique_ptr<Component> component, std::uint8_t phases);
    // Calls visit for the object and its descendants (see the header) until it returns true.
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    const GameObject* ParentObject() const noexcept;

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
};

namespace Detail {
// Tells the Component constructor which game object it is being built for (set only by AddComponent).
class ComponentConstruction {
public:
    explicit ComponentConstruction(GameObject& owner) noexcept;
    ~ComponentConstruction();
    ComponentConstruction(const ComponentConstruction&) = delete;
    ComponentConstruction& operator=(const ComponentConstruction&) = delete;

    static GameObject* Owner() noexcept;

private:
    GameObject* previous_;
};
} // namespace Detail

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "a GameObject has exactly one Transform, made with it");
    std::unique_ptr<T> component;
    {
        const Detail::ComponentConstruction construction(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    std::uint8_t phases = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        phases = Detail::BehaviourPhasesOf<T>();
    }
    return Attach(std::move(component), phases) ? raw : nullptr;
}

// Inline: the engine's walks ask for it in every step.
inline Transform* Component::transform() const noexcept {
    return gameObject_->transform();
}

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
