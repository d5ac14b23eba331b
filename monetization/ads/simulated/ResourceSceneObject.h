#pragma once
// ResourceSceneObject<T> (AdvertisingEditorCanvas::ResourceSceneObject<T>): a scene object made on demand from the
// template at a resource path, and its component T. Instantiate makes a new object when none is alive (the last
// one died with its scene, say), from the template loaded once and kept; Instance gives the object's T, null
// while the template cannot be loaded.
//
// Thread: the main thread.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "monetization/ads/simulated/ResourceAsset.h"

#include <string>
#include <utility>

namespace Modules::Advertising {

template <class T> class ResourceSceneObject : public ResourceAsset<Engine::Template> {
public:
    explicit ResourceSceneObject(std::string path) : ResourceAsset<Engine::Template>(std::move(path)) {}

    void Instantiate() {
        if (instance_) {
            return;
        }
        if (const auto original = Value()) {
            instance_ = Engine::Instantiate(original);
        }
    }
    T* Instance() {
        Instantiate();
        Engine::GameObject* object = instance_.Get();
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Forgets the template and the live object (which stays in its scene).
    void Reset() override {
        ResourceAsset<Engine::Template>::Reset();
        instance_ = nullptr;
    }
    // The live object, or null.
    Engine::GameObject* Object() const noexcept { return instance_.Get(); }

private:
    Engine::Ref<Engine::GameObject> instance_;
};

} // namespace Modules::Advertising
