#pragma once
// ResourceObjectSource<T>: where a service registration's engine object comes from (T is what Resources::Load<T>
// gives: a Template, a data asset, a GameObject, a component). Each Create takes the reference when it is set and
// not destroyed, else loads T from the path (and keeps it as the reference when keep reference is on); then it
// returns a new copy placed in the scene when instantiate is on (the default), else the object itself. The
// containers' scene-object registrations (runtime/ioc/SceneObjectFluentDescriptorBase.h) make their instances
// with it.
//
// Ownership. The containers keep services as std::shared_ptr, while a copy placed in the scene belongs to the
// scene. A loaded or referenced object is returned with its own shared_ptr (the resources and the container share
// it). A copy is returned through a shared_ptr that owns nothing, so that neither a container's disposal nor its
// destruction can delete a scene object; the scene may destroy it at any time, so whoever resolves it keeps an
// Engine::Ref to it, never the pointer itself. A Template's copy is its clone's root GameObject. A type that has no
// copy in the scene (other than Template, a GameObject or a component) fails with Runtime::InvalidOperationError
// when instantiate is on.
//
// No resource. A Create whose reference is none and whose path finds nothing of type T gives none, with instantiate
// on as well as off: there is nothing to copy, and Resources has already said what it had to (a malformed file is
// logged by Load, a missing one is not an error).
//
// A reference (set, or kept) counts as none once it is destroyed, checked through an Engine::Ref, so that a scene
// object held without an owner is never read after the scene has deleted it. Assets are held by their shared_ptr
// and stay alive while referenced.
//
// Thread: the main thread only (it loads resources and places objects in the scene).

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/Errors.h"
#include "runtime/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T> class ResourceObjectSource {
    static_assert(std::is_base_of_v<Object, T>, "a resource object source gives engine objects");

public:
    void SetPath(std::string path) { path_ = std::move(path); }
    void SetReference(std::shared_ptr<T> reference) { Keep(std::move(reference)); }
    void SetKeepReference(bool keepReference) { keepReference_ = keepReference; }
    void SetInstantiate(bool instantiate) { instantiate_ = instantiate; }

    // The object of one use (see the header).
    std::shared_ptr<Runtime::Object> Create() {
        std::shared_ptr<T> source = LiveReference();
        if (source == nullptr) {
            source = Resources::Load<T>(path_);
            if (keepReference_) {
                Keep(source);
            }
        }
        if (source == nullptr) {
            return nullptr;
        }
        if (!instantiate_) {
            return source;
        }
        Runtime::Object* copy = Copy(*source);
        // The scene owns the copy: the pointer is handed out without an owner.
        return std::shared_ptr<Runtime::Object>(std::shared_ptr<void>(), copy);
    }

private:
    void Keep(std::shared_ptr<T> object) {
        alive_ = Ref<T>(object.get());
        reference_ = std::move(object);
    }

    // The reference unless it is none or destroyed.
    std::shared_ptr<T> LiveReference() const {
        return reference_ != nullptr && alive_.Get() == reference_.get() && !reference_->IsDestroying() ? reference_
                                                                                                        : nullptr;
    }

    static Runtime::Object* Copy(const T& source) {
        if constexpr (std::is_base_of_v<Template, T> || std::is_base_of_v<GameObject, T> ||
                      std::is_base_of_v<Component, T>) {
            return Instantiate(&source);
        } else {
            (void)source;
            throw Runtime::InvalidOperationError("An object of this type cannot be copied into the scene.");
        }
    }

    std::string path_;
    std::shared_ptr<T> reference_;
    // The reference's liveness: a scene object reached through a pointer that owns nothing may be gone.
    Ref<T> alive_;
    bool keepReference_ = false;
    bool instantiate_ = true;
};

} // namespace Engine
