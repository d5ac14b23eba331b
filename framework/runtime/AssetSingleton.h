#pragma once
// AssetSingleton<T>: the base of settings assets (data assets made with the content: plug-in settings,
// notification and store settings, the start-up queue's configuration, ...), each with one shared instance.
// T is the deriving data asset type, registered as usual (BRINDLE_OBJECT, BRINDLE_FIELDS, BRINDLE_TYPE,
// BRINDLE_DATA_ASSET):
//
//     class NotificationSettings final : public AssetSingleton<NotificationSettings> { ... };
//
// Instance loads the resource named by T's short name ("NotificationSettings", at the top of the resources) the
// first time, and keeps it. When there is none, it logs the warning "No instance of <name> found, using default
// values" and keeps an in-memory instance with the code's defaults instead, so the warning comes once and every
// later call answers that same instance. DoesInstanceExist loads the same way but makes no default.
//
// Thread: the main thread only (loading resources is the engine's main-thread work).

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "framework/runtime/CustomDebug.h"
#include "framework/runtime/SingletonRegistry.h"
#include "runtime/TypeInfo.h"

#include <memory>
#include <string>

template <class T> class AssetSingleton : public Engine::ScriptableObject {
public:
    // The short name of T (no namespace): the resource path of its asset.
    static std::string FileName() { return InternalSingleton::SingletonRegistryBase::ShortName(Runtime::TypeOf<T>()); }

    // The loaded asset, or the default-valued fallback (see the header). Never null.
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& cached = Cached();
        LoadIfMissing(cached);
        if (!IsAlive(cached)) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cached = Engine::ScriptableObject::CreateInstance<T>();
        }
        return cached;
    }

    // Whether an asset of T is loaded or can be loaded; no default is made.
    static bool DoesInstanceExist() {
        std::shared_ptr<T>& cached = Cached();
        LoadIfMissing(cached);
        return IsAlive(cached);
    }

    // Forgets the kept instance, so that the next call loads again (tests, between engine runs).
    static void ResetInstance() { Cached().reset(); }

protected:
    AssetSingleton() = default;
    AssetSingleton(const AssetSingleton& other) = default;

private:
    static std::shared_ptr<T>& Cached() {
        static std::shared_ptr<T> cached;
        return cached;
    }
    static bool IsAlive(const std::shared_ptr<T>& asset) { return asset != nullptr && !asset->IsDestroying(); }
    static void LoadIfMissing(std::shared_ptr<T>& cached) {
        if (!IsAlive(cached)) {
            cached = Engine::Resources::Load<T>(FileName());
        }
    }
};
