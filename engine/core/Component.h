#pragma once
// Component: the base of everything attached to a GameObject (its Transform, the game's behaviours, and the
// other rooms' renderers, colliders, ...). A component is created only by GameObject::AddComponent and
// belongs to its game object for its whole life; gameObject() is valid already in the constructor.
//
// The GetComponent... forwards are the game object's (GameObject.h defines them).
//
// Thread: the main thread only.

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const noexcept { return gameObject_; }
    Transform* transform() const noexcept;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    // Takes the game object that AddComponent is constructing this component for; constructing a component
    // any other way throws Runtime::InvalidOperationError.
    Component();

private:
    friend class Detail::World;
    GameObject* gameObject_;
};

} // namespace Engine

#include "engine/core/GameObject.h" // NOLINT(misc-header-include-cycle): defines the forwards declared above
