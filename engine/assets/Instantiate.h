#pragma once
// Instantiate: new scene objects copied from a template (Template.h) or from a live game object, with every
// reference inside the copied tree pointing into the copy.
//
// What a call does, in order:
//   1. Builds the whole tree inactive: the root named after the original with "(Clone)" appended, its
//      descendants with their own names, active flags, layers, tags and local poses; every component in the
//      original's order (for a live original, each component's type must be registered: ComponentRegistry.h),
//      behaviours enabled or disabled as in the original.
//   2. Fills the components' stored fields: from the template's content, or copied from the live original.
//      References to objects and components of the original tree now name their clones; references to
//      objects outside it stay as they were; assets are shared.
//   3. Places the root as the last child of `parent` (the active scene's last root when there is none):
//      with instantiateInWorldSpace false the clone keeps the original's local position, rotation and scale
//      under the parent; with true it keeps the original's world pose (a template's root pose counts as
//      world). The overloads with position and rotation set the world position and rotation instead and keep
//      the local scale.
//   4. Sets the root active when the original's root is: the clone's behaviours wake and enable inside the call,
//      depth first and in component order, each Awake followed by its OnEnable (Behaviour.h), exactly as when
//      an inactive tree is activated.
// The result is the clone's root (or, for a component original, the clone's matching component), or nullptr
// when the clone was destroyed during its own Awake or OnEnable. A null original is Runtime::ArgumentError
// "The Object you want to instantiate is null." ("original"). A failure in steps 1 to 3 (an unregistered
// component type, a stored field whose type cannot be copied) destroys the partial clone and rethrows, so no
// half-made object remains. A live original is read completely before anything is made, so cloning an
// object under itself copies it as it was before the call.
//
// Needs a running Loop. Thread: the main thread only.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace Engine {

// The suffix after the copied object's name that names a clone's root: "Cannon" becomes "Cannon(Clone)", with no
// space between, so that code recognising clones by name has one exact form to look for.
inline constexpr const char* kCloneSuffix = "(Clone)";

namespace Detail {

struct Placement {
    Transform* parent = nullptr;
    bool instantiateInWorldSpace = false;
    // World position and rotation given by the caller.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

GameObject* InstantiateTemplate(const Template* original, const Placement& placement);
// The clone of `wanted` (the root when nullptr), an object or component of the original tree.
Object* InstantiateObject(const GameObject* original, const Placement& placement, const Object* wanted);

} // namespace Detail

inline GameObject* Instantiate(const Template* original, Transform* parent = nullptr,
                               bool instantiateInWorldSpace = false) {
    return Detail::InstantiateTemplate(original, {parent, instantiateInWorldSpace, std::nullopt, std::nullopt});
}
inline GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr,
                               bool instantiateInWorldSpace = false) {
    return Instantiate(original.get(), parent, instantiateInWorldSpace);
}
inline GameObject* Instantiate(const Template* original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Detail::InstantiateTemplate(original, {parent, true, position, rotation});
}
inline GameObject* Instantiate(const std::shared_ptr<Template>& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return Instantiate(original.get(), position, rotation, parent);
}

inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool instantiateInWorldSpace = false) {
    return static_cast<GameObject*>(
        Detail::InstantiateObject(original, {parent, instantiateInWorldSpace, std::nullopt, std::nullopt}, nullptr));
}
inline GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return static_cast<GameObject*>(Detail::InstantiateObject(original, {parent, true, position, rotation}, nullptr));
}

// Clones the component's game object (with its children) and returns the clone's matching component.
template <class T, std::enable_if_t<std::is_base_of_v<Component, T>, int> = 0>
T* Instantiate(const T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
    return dynamic_cast<T*>(Detail::InstantiateObject(original != nullptr ? original->gameObject() : nullptr,
                                                      {parent, instantiateInWorldSpace, std::nullopt, std::nullopt},
                                                      original));
}
template <class T, std::enable_if_t<std::is_base_of_v<Component, T>, int> = 0>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return dynamic_cast<T*>(Detail::InstantiateObject(original != nullptr ? original->gameObject() : nullptr,
                                                      {parent, true, position, rotation}, original));
}

} // namespace Engine
