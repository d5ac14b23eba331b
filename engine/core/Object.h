#pragma once
// The engine's object model: the base of everything that lives in a scene (game objects and their
// components), with an instance id, a name and the engine's destruction.
//
// Main types: Object (this file), GameObject, Component, Behaviour, Transform, Scene, SceneManager, Ref<T>.
//
// Ownership. A Scene owns every GameObject of its hierarchy and a GameObject owns its components; nothing
// outside the engine owns one. Game code holds raw pointers only for the moment (within one call) and a
// weak handle Ref<T> (Ref.h) across frames: once the target is destroyed the handle reads as none. Each live
// object holds a slot of the world's handle table (detail/ObjectSlots.h) from its construction until it reads
// as destroyed.
//
// Destruction. Destroy() takes effect in the frame's deferred-destroy phase (Loop.h): until then the target
// answers every query and keeps getting its calls. DestroyImmediate() destroys at once. Either way the
// target's behaviours get OnDisable (those that are enabled; an object before its children, as in any
// deactivation) and then OnDestroy (those that woke; children before their object), and only then does the
// target read as destroyed.
// Memory is released at the next point where no engine iteration or callback is running, so even a
// DestroyImmediate of the caller's own object leaves the caller's `this` valid until it returns; it goes
// children before parents and each object's Transform last, so a component's destructor may still read its
// transform and the objects above it.
//
// Instance ids are 32-bit, positive, unique and never reused while the process runs; the weak handles rely on
// it to tell a destroyed object from a later one (Ref.h).
//
// Every engine object is a Runtime::Object (a virtual base, so that interfaces deriving from it share it):
// each concrete component class declares BRINDLE_OBJECT(Class) in its public part.
//
// Thread: the main thread only.

#include "engine/core/detail/ObjectSlots.h"
#include "runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

namespace Detail {
class World;
} // namespace Detail

class Object : public virtual Runtime::Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Object(Object&&) = delete;
    Object& operator=(Object&&) = delete;
    virtual ~Object();

    std::int32_t GetInstanceID() const noexcept { return instanceId_; }

    // A component's name is its game object's name, and renaming a component renames the object.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True once the object's destruction has begun (its OnDisable/OnDestroy calls are running or done).
    // A target of a pending deferred Destroy is not yet destroying.
    bool IsDestroying() const noexcept { return destroying_; }

    // Deferred destruction at the end of the frame, or in the deferred-destroy phase of the first frame
    // whose game time (Time::time) has reached the request time plus delaySeconds. A null target, or one
    // already destroying, is ignored; a Transform cannot be destroyed (logged as an error).
    static void Destroy(Object* target, float delaySeconds = 0.0F);
    // Destruction now, with the same calls. A null target, or one already destroying, is ignored.
    static void DestroyImmediate(Object* target);
    // Moves a root game object (or the object of a component) and its subtree into the persistent scene,
    // which survives scene loads. A non-root object is left where it is, with a warning.
    static void DontDestroyOnLoad(Object* target);

    // The first / every component of type T (a class or an interface) on the game objects of the loaded
    // scenes: active scene first, then the persistent one; roots in order, each hierarchy depth first,
    // components in order. Only objects active in the hierarchy count unless includeInactive.
    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Object& component) {
            found = dynamic_cast<T*>(&component);
            return found != nullptr;
        });
        return found;
    }

    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Object& component) {
            if (T* match = dynamic_cast<T*>(&component)) {
                found.push_back(match);
            }
            return false;
        });
        return found;
    }

protected:
    explicit Object(std::string name);

private:
    friend class Detail::World;
    template <class T> friend class Ref;

    // Calls visit for every component in the order of FindObjectsOfType until it returns true.
    static void VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit);

    // Not yet reading as destroyed: the object holds its handle slot.
    bool alive() const noexcept { return slot_ != Detail::ObjectSlots::kNone; }
    // From now on the object reads as destroyed, to handles and to the engine.
    void MarkDestroyed() noexcept {
        Detail::ObjectSlots::Release(slot_, instanceId_);
        slot_ = Detail::ObjectSlots::kNone;
    }

    std::int32_t instanceId_;
    std::uint32_t slot_;
    bool destroying_ = false;
    std::string name_;
};

} // namespace Engine
